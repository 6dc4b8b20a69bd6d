#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Shows another one of its children each time that it is switched on. Despite the name, they take turns.
class ActivateRandomly : public Component {
public:
    /// Shares the turn with every other holder that has this set, across scenes.
    bool isStaticNeeded = false;

    void AdSelect() {
        int& turn = isStaticNeeded ? staticIndex : nonStaticIndex;
        for (int index = 0; index < Owner().ChildCount(); ++index) Owner().Child(index).SetActive(index == turn);
        turn = turn + 1 < Owner().ChildCount() ? turn + 1 : 0;
    }

private:
    void OnEnable() override { AdSelect(); }

    static inline int staticIndex = 0;
    int nonStaticIndex = 0;
};

}  // namespace kerbside
