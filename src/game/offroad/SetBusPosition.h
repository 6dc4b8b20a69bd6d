#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Stands the bus under the monkey's tree, and makes the monkey its passenger.
class SetBusPosition : public Component {
public:
    /// Has a child for each bus, posed where that one should stand.
    Ref<Object> target;
    /// Its animator is disabled until it jumps.
    Ref<Object> monkeyTransform;

    void ActivateMonkey();

private:
    void OnStart() override;
};

}  // namespace kerbside
