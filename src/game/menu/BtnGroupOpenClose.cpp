/*
 * A press stores its own action's name, shows the opposite button, sets the group to match and
 * hides its own button. At start the close button repeats a stored "close", while any other stored
 * value leaves the scene as it was built.
 */
#include "game/menu/BtnGroupOpenClose.h"

#include "engine/core/EnumName.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"

namespace kerbside {

void BtnGroupOpenClose::OnStart() {
    Owner().Get<Button>()->clicked.Connect(*this, &BtnGroupOpenClose::GroupActionFunc);
    if (groupAction == GroupAction::close && Preferences::GetString(saveName) == EnumName(groupAction)) {
        GroupActionFunc();
    }
}

void BtnGroupOpenClose::GroupActionFunc() {
    const bool opens = groupAction == GroupAction::open;
    Preferences::SetString(saveName, std::string(EnumName(groupAction)));
    (opens ? closeBtn : openBtn)->SetActive(true);
    btnGroup->SetActive(opens);
    Owner().SetActive(false);
}

}  // namespace kerbside
