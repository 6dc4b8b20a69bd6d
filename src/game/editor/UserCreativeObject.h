#pragma once

#include "game/editor/UserCreativeCustomization.h"

namespace kerbside {

/// The button of an item in the editor's shop. Its animator has the triggers "Normal" and "Pressed".
class UserCreativeObject : public Component {
public:
    UserCreativeCustomization::AccessoryType type{};
    int index = 0;
    int cost = 0;
    bool IsBought = false;
    /// Sold for coins rather than for a reward video.
    bool IsSellable = true;
    Ref<Object> Price, Selected;

    void ReadOwnership();
    void ShowFocus(bool focused);

private:
    void OnEnable() override { ReadOwnership(); }
};

}  // namespace kerbside
