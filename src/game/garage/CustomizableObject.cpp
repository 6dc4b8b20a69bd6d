#include "game/garage/CustomizableObject.h"

#include "game/garage/Customization.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

bool CustomizableObject::IsChosen() const {
    const AccessoryKind& kind = KindOf(type);
    const bool isOptional = type == AccessoryType::Flag || type == AccessoryType::Personalize;
    return kind.Choice(MainMenu::busNum) == index && (!isOptional || kind.HasChoice(MainMenu::busNum));
}

void CustomizableObject::OnEnable() {
    // Items are never taken back, so a tag once hidden stays hidden.
    if (KindOf(type).IsOwned(index)) IsBought = true;
    if (IsBought) Price->SetActive(false);
    if (!IsChosen()) return;
    // A bus may wear the paint that it is sold in without the player owning that paint.
    if (IsBought || type != AccessoryType::Paint) Selected->SetActive(true);
    if (Customization::instance) Customization::instance->currentObject = *this;
}

}  // namespace kerbside
