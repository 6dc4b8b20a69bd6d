#pragma once

#include "game/camera/Orbit.h"
#include "game/offroad/OffRoadClassicManager.h"

namespace kerbside {

/// Has the camera carry a level's lightning along.
class ParentToCam : public Component {
public:
    /// Its local pose becomes its pose on the camera rig.
    Ref<Object> obj;

private:
    void OnStart() override {
        OffRoadClassicManager::instance->lightning = obj;
        obj->SetParent(Orbit::instance->Owner(), false);
    }
};

}  // namespace kerbside
