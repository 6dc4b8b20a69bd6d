#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Base of a manager that lives for the whole run: the first one created holds the place and outlives its scene.
template <class T>
class Singleton : public Component {
public:
    /// Looks for the manager when none has claimed the place yet. Empty when there is none.
    static Ref<T> Instance() {
        if (!_instance) {
            if (const Ref<T> found = FindComponent<T>()) found->ClaimInstance();
        }
        return _instance;
    }

protected:
    /// For `OnCreate`. True when this is the one that `Instance` gives.
    bool ClaimInstance() {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            Owner().OutliveScene();
        }
        return &*_instance == this;
    }

private:
    static inline Ref<T> _instance;
};

/// How a scene's controller takes its static `instance`: if a live one holds it, that one is destroyed instead.
template <class T>
void ClaimOrEvict(Ref<T>& instance, T& newcomer) {
    if (instance) {
        instance->Destroy();
    } else {
        instance = newcomer;
    }
}

}  // namespace kerbside
