#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Drives the bus straight to a place in a cloud of dust, for a cut-scene.
class TwentyNinthLevel : public Component {
public:
    Ref<Object> target;
    Template dustTemplate;

private:
    void OnStart() override;
    void OnDisable() override;

    Routine DriveToTarget();

    Ref<Object> dustObj;
};

}  // namespace kerbside
