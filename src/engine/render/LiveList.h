#pragma once

#include <vector>

namespace kerbside {

/// Base of a component that the renderer must find without walking the tree. It joins in `OnEnable` and leaves in
/// `OnDisable`.
template <class T>
class LiveList {
public:
    /// In no particular order.
    static const std::vector<T*>& AllLive() { return members; }

protected:
    ~LiveList() { Leave(); }

    void Join() {
        if (place != absent) return;
        place = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void Leave() {
        if (place == absent) return;
        if (place + 1 < members.size()) {
            members[place] = members.back();
            static_cast<LiveList*>(members[place])->place = place;
        }
        members.pop_back();
        place = absent;
    }

private:
    static constexpr std::size_t absent = ~std::size_t(0);
    static inline std::vector<T*> members;

    std::size_t place = absent;
};

}  // namespace kerbside
