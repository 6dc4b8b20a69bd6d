#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace kerbside {

/// Raises an event whenever the bus enters its trigger.
class PerformSceneEventOnTrigger : public Component {
public:
    Event<> funcToDo;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) funcToDo.Raise();
    }
};

}  // namespace kerbside
