#pragma once

#include "engine/core/Log.h"

namespace kerbside {

/// Base of a system of which one exists at a time. Its owner keeps it as an ordinary member; others reach it by `Get`.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return current != nullptr; }
    static T& Get() {
        if (!current) Fail("{} is used while none exists", __PRETTY_FUNCTION__);
        return static_cast<T&>(*current);
    }

protected:
    Current() {
        if (current) Fail("{} is made while another exists", __PRETTY_FUNCTION__);
        current = this;
    }
    ~Current() { current = nullptr; }

private:
    static inline Current* current = nullptr;
};

}  // namespace kerbside
