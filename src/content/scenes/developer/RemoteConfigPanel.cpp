/*
 * Builds a developer screen for reading remote settings by hand. One tester component sits on the
 * screen, and each row gives it an input field plus a button that calls one of its read methods.
 * The rows share a single text for the answers.
 */
#include "content/scenes/developer/DeveloperPanels.h"

#include "content/scenes/developer/Form.h"
#include "services/remote_config/RemoteConfig_Testing.h"

namespace kerbside {

using developer::AddDeveloperScreen;
using developer::Form;

void BuildRemoteConfigPanel() {
    using Panel = RemoteConfig_Testing;
    Object& screen = AddDeveloperScreen("Remote configuration");
    Panel& panel = screen.Add<Panel>();
    panel.infoTxt = Form(screen, 0, "Answers").Output();
    panel.infoTxt->readsTags = false;

    Form typed(screen, 1, "Typed reads");
    Form others(screen, 2, "Other reads");
    // The button is tied to its method before the caller stores the returned field, so each line
    // below has to name the panel member that belongs to the method it passes.
    const auto addRead = [&](Form& form, const char* caption, const char* key, void (Panel::*read)()) -> InputField& {
        InputField& field = form.Row(caption).Field(key);
        form.Action("Read", panel, read);
        return field;
    };
    panel.inputString = addRead(typed, "Text", "FlowInterAds", &Panel::Get_RemoteConfig_String);
    panel.inputBoolean = addRead(typed, "Switch", "Bus_Repair", &Panel::Get_RemoteConfig_Boolean);
    panel.inputLong = addRead(typed, "Integer", "BackClickAd", &Panel::Get_RemoteConfig_Long);
    panel.inputDouble = addRead(typed, "Decimal", "BackClickAd", &Panel::Get_RemoteConfig_Double);
    panel.inputStringAll = addRead(others, "Raw text", "AppOpen", &Panel::Get_RemoteConfig_StringAll);
    panel.inputHasvalue = addRead(others, "Has value", "AppOpen", &Panel::Check_Has_Values);
    panel.dropdown = others.Row("Known key").Choice();
    others.Action("Read", panel, &Panel::CheckDropDownValue);
}

}  // namespace kerbside
