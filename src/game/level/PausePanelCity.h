#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Readies the pause panel each time that it is shown, and answers its choice of the side that steers.
class PausePanelCity : public Component {
public:
    static inline bool SideChanged = false;

    /// The marks on the chosen side's button.
    Ref<Object> isLeftBtnRed, isRightBtnRed;
    Ref<Object> BG;
    /// May be empty.
    Ref<Object> SkipBtn;

    void SideSelect(bool isLeft);

private:
    void OnEnable() override;

    void MarkSide(bool isLeft);
};

}  // namespace kerbside
