#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Animator;

/// The gift box on the free-coins pop-up, whose button it sits beside. Once opened, it offers as much again for a
/// video.
class rewardVideo : public Component {
public:
    /// There is one gift each time that the game is launched.
    static inline bool isOpened = false;

    /// Takes the trigger "open".
    Ref<Animator> openBox;
    /// What the pop-up says before and after the box is opened.
    Ref<Object> NormalTxt, DoubleTxt;
    /// The pop-up.
    Ref<Object> mainParent;

    void OpenBox();
    void WatchAD();
    void CLoseBtn();
};

}  // namespace kerbside
