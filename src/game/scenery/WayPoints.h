#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// The points between which a scene's wanderers roam.
class WayPoints : public Component {
public:
    static inline Ref<WayPoints> instance;

    /// Its object and everything below it.
    std::vector<Ref<Object>> wayPoints;

private:
    void OnCreate() override {
        if (instance) {
            instance->Destroy();
        } else {
            instance = this;
        }
        Owner().Walk([this](Object& point) { wayPoints.emplace_back(point); });
    }
};

}  // namespace kerbside
