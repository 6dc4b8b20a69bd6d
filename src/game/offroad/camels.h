#pragma once

#include "engine/animation/Animator.h"
#include "game/offroad/DeerMove.h"

namespace kerbside {

/// Sets a caravan, its object's children, walking when it is enabled.
class camels : public Component {
private:
    void OnEnable() override {
        for (const Ref<Object>& camel : Owner().Children()) {
            camel->Get<Animator>()->SetEnabled(true);
            camel->Get<DeerMove>()->SetEnabled(true);
        }
    }
};

}  // namespace kerbside
