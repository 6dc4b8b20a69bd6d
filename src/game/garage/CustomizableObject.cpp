#include "game/garage/CustomizableObject.h"

#include "game/menu/MainMenu.h"

namespace kerbside {

bool CustomizableObject::IsChosen() const {
    const AccessoryKind& kind = KindOf(type);
    const bool isOptional = type == AccessoryType::Flag || type == AccessoryType::Personalize;
    return kind.Choice(MainMenu::busNum) == index && (!isOptional || kind.HasChoice(MainMenu::busNum));
}

void CustomizableObject::OnEnable() {
    IsBought = KindOf(type).IsOwned(index);
    Price->SetActive(!IsBought);
    // A bus may wear the paint that it is sold in without the player owning that paint.
    Selected->SetActive(IsChosen() && (IsBought || type != AccessoryType::Paint));
}

}  // namespace kerbside
