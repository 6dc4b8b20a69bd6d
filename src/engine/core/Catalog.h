#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Current.h"

namespace kerbside {

/// Content that code asks for by path, such as a `Template` or a table. The content layer registers how each is made;
/// it is made when first loaded and then shared. The engine owns the catalog.
class Catalog : public Current<Catalog> {
public:
    template <class T>
    static void Register(const std::string& path, std::function<T()> make) {
        Get().entries.insert_or_assign(path, Entry{typeid(T), [make] { return std::make_shared<T>(make()); }});
    }

    /// Null when nothing of that type has the path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Get().Find(path, typeid(T)));
    }

    /// Lets go of whatever nobody else holds; it is made anew when next loaded.
    static void UnloadUnused();

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    std::shared_ptr<void> Find(const std::string& path, std::type_index type);

    std::map<std::string, Entry> entries;
};

}  // namespace kerbside
