#pragma once

#include "engine/core/Component.h"
#include "game/garage/AccessoryType.h"

namespace kerbside {

/// One item's button on the customisation screen. Its object has an `Animator` that takes "Pressed" and "Normal".
class CustomizableObject : public Component {
public:
    AccessoryType type = AccessoryType::Paint;
    int index = 0;
    int cost = 0;
    /// Sold for coins; otherwise a reward video unlocks it.
    bool IsSellable = true;
    bool IsBought = false;
    Ref<Object> Price;
    /// Marks the item that the bus has fitted.
    Ref<Object> Selected;

    /// Whether this is what is stored for the shown bus. A bus has no flag and no decal until one is chosen.
    bool IsChosen() const;

private:
    void OnEnable() override;
};

}  // namespace kerbside
