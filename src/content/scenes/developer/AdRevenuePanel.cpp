/*
 * Builds a developer screen of three cards: an output for identifiers, the context saved for ad
 * revenue, and controls for the ads. The buttons call members of one testing component, which also
 * holds the output and the network dropdown. The forms are locals that lay out the controls; the
 * controls themselves belong to the screen and outlive them.
 */
#include "content/scenes/developer/DeveloperPanels.h"

#include <utility>

#include "content/scenes/developer/Form.h"
#include "services/ads/TestingAdRevenueAnalytics.h"

namespace kerbside {
namespace {

using developer::AddDeveloperScreen;
using developer::Form;

// A field is created before the buttons that take it. Those buttons are bound to the field, not to
// its text, so the panel's members can work with the value it has at the time of the click.
void AddContextRows(Form& form, TestingAdRevenueAnalytics& panel) {
    using Panel = TestingAdRevenueAnalytics;
    InputField& screen = form.Row("Screen").Field("Pause");
    // Continues the field's row: a field is as wide as two buttons and their gap, which leaves
    // space for one more.
    form.Action("Random", panel, &Panel::GetRandomScreenName, screen);
    InputField& button = form.Row("Button").Field("NotDefine");
    form.Action("Random", panel, &Panel::GetRandomButtonName, button);
    form.Row("Save for")
        .Action("Small", panel, &Panel::SaveScreenName_SmallBanner, screen)
        .Action("Large", panel, &Panel::SaveScreenName_LargeBanner, screen)
        .Action("App open", panel, &Panel::SaveScreenName_AppOpen, screen);
    // Three buttons fill a row, so the remaining formats go on a second one. With an empty
    // caption, the controls are named by their labels alone.
    form.Row("")
        .Action("Interstitial", panel, &Panel::SaveScreenName_Interstitial, screen)
        .Action("Rewarded", panel, &Panel::SaveScreenName_Rewarded, screen);
    InputField& mode = form.Row("Mode").Field("Easy");
    form.Action("Random", panel, &Panel::GetRandomModeName, mode);
    InputField& level = form.Row("Level").Field("0");
    form.Row("Step level")
        .Action("Down", panel, &Panel::SubtractLevelNumber, level)
        .Action("Up", panel, &Panel::AddLevelNumber, level);
    form.Row("Save")
        .Action("Mode", panel, &Panel::SaveModeName, mode)
        .Action("Level", panel, &Panel::SaveLevelNumber, level)
        .Action("Reset", panel, &Panel::ResetModeAndLevel, mode);
}

}  // namespace

void BuildAdRevenuePanel() {
    using Panel = TestingAdRevenueAnalytics;
    Object& screen = AddDeveloperScreen("Ad revenue");
    Panel& panel = screen.Add<Panel>();
    panel.output = Form(screen, 0, "Identifiers").Output();
    // Overrides the form's bottom alignment, which suits a growing log.
    panel.output->style.align = TextAlign::TopLeft;
    Form context(screen, 1, "Context");
    AddContextRows(context, panel);

    Form form(screen, 2, "Ads");
    // Starts with no options of its own; the panel gets hold of the dropdown here and hears of its
    // changes.
    panel.adNetworkDropDown = form.Row("Network").Choice();
    panel.adNetworkDropDown->changed.Connect(panel, &Panel::NetworkDropDownChange);
    using Operation = void (Panel::*)();
    // One row of the card. The ad type is the text that ShowID receives, while the caption is just
    // for display.
    struct Format {
        const char* caption;
        const char* adType;
        // Banners are shown and hidden; full-screen ads are loaded and shown.
        std::pair<const char*, Operation> first, second;
    };
    // Both banner rows share HideBanner, as the panel has one way to hide either size.
    const Format formats[] = {
        {"Small banner", "SmallBanner", {"Show", &Panel::ShowSmallBanner}, {"Hide", &Panel::HideBanner}},
        {"Large banner", "LargeBanner", {"Show", &Panel::ShowLargeBanner}, {"Hide", &Panel::HideBanner}},
        {"Interstitial", "Interstitial", {"Load", &Panel::LoadInterstitial}, {"Show", &Panel::ShowInterstitial}},
        {"Rewarded", "Rewarded", {"Load", &Panel::LoadRewarded}, {"Show", &Panel::ShowRewarded}},
        {"App open", "AppOpen", {"Load", &Panel::LoadAppOpen}, {"Show", &Panel::ShowAppOpen}},
    };
    for (const Format& format : formats) {
        // Three buttons to a row, the most that fit: the first row's are named SmallBannerIDs,
        // SmallBannerShow and SmallBannerHide.
        form.Row(format.caption)
            .Action("IDs", panel, &Panel::ShowID, format.adType)
            .Action(format.first.first, panel, format.first.second)
            .Action(format.second.first, panel, format.second.second);
    }
}

}  // namespace kerbside
