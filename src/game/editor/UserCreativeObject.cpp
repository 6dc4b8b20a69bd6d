/*
 * Turns an item's stored ownership into its price tag, and its focus into a mark and an animation.
 */
#include "game/editor/UserCreativeObject.h"

#include "engine/animation/Animator.h"
#include "platform/Preferences.h"

namespace kerbside {

void UserCreativeObject::ReadOwnership() {
    // Never clears the flag, so an item set as bought beforehand needs no key.
    if (Preferences::GetInt(UserCreativeCustomization::OwnedKey(type, index)) == 1) IsBought = true;
    Price->SetActive(!IsBought);
}

void UserCreativeObject::ShowFocus(bool focused) {
    Selected->SetActive(focused && IsBought);
    Animator& look = *Owner().Get<Animator>();
    // A trigger still pending from before could otherwise undo the new look.
    look.ResetTrigger(focused ? "Normal" : "Pressed");
    look.Trigger(focused ? "Pressed" : "Normal");
}

}  // namespace kerbside
