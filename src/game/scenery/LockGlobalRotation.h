#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Keeps its object facing the way it did at the start, however its parent turns.
class LockGlobalRotation : public Component {
private:
    void OnStart() override { rot = Owner().Rotation(); }
    void OnUpdate() override { Owner().SetRotation(rot); }

    Quat rot = noRotation;
};

}  // namespace kerbside
