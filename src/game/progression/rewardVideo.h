#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Animator;

/// The gift box on the free-coins pop-up, whose button it sits beside. It opens once for each time that the menu is
/// built, and then offers as much again for a video.
class rewardVideo : public Component {
public:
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
