/*
 * Makes registered content when it is first loaded and shares it until a sweep finds no other
 * holder.
 */
#include "engine/core/Catalog.h"

namespace kerbside {

void Catalog::UnloadUnused() {
    for (auto& [path, entry] : Get().entries) {
        // A count of one is the catalog's own pointer; `make` stays, ready for the next load.
        if (entry.made.use_count() == 1) entry.made.reset();
    }
}

std::shared_ptr<void> Catalog::Find(const std::string& path, std::type_index type) {
    const auto found = entries.find(path);
    if (found == entries.end() || found->second.type != type) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

}  // namespace kerbside
