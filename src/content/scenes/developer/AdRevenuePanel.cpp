#include "content/scenes/developer/DeveloperPanels.h"

#include "content/scenes/developer/Form.h"
#include "services/ads/TestingAdRevenueAnalytics.h"

namespace kerbside {
namespace {

using developer::AddDeveloperScreen;
using developer::Form;

void AddContextRows(Form& form, TestingAdRevenueAnalytics& panel) {
    using Panel = TestingAdRevenueAnalytics;
    InputField& screen = form.Row("Screen").Field("Pause");
    form.Action("Random", panel, &Panel::GetRandomScreenName, screen);
    InputField& button = form.Row("Button").Field("NotDefine");
    form.Action("Random", panel, &Panel::GetRandomButtonName, button);
    form.Row("Save for")
        .Action("Small", panel, &Panel::SaveScreenName_SmallBanner, screen)
        .Action("Large", panel, &Panel::SaveScreenName_LargeBanner, screen)
        .Action("App open", panel, &Panel::SaveScreenName_AppOpen, screen);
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
    panel.output->style.align = TextAlign::TopLeft;
    Form context(screen, 1, "Context");
    AddContextRows(context, panel);

    Form form(screen, 2, "Ads");
    panel.adNetworkDropDown = form.Row("Network").Choice();
    panel.adNetworkDropDown->changed.Connect(panel, &Panel::NetworkDropDownChange);
    const auto addFormat = [&](const char* caption, const char* adType) -> Form& {
        return form.Row(caption).Action("IDs", panel, &Panel::ShowID, adType);
    };
    addFormat("Small banner", "SmallBanner")
        .Action("Show", panel, &Panel::ShowSmallBanner)
        .Action("Hide", panel, &Panel::HideBanner);
    addFormat("Large banner", "LargeBanner")
        .Action("Show", panel, &Panel::ShowLargeBanner)
        .Action("Hide", panel, &Panel::HideBanner);
    addFormat("Interstitial", "Interstitial")
        .Action("Load", panel, &Panel::LoadInterstitial)
        .Action("Show", panel, &Panel::ShowInterstitial);
    addFormat("Rewarded", "Rewarded")
        .Action("Load", panel, &Panel::LoadRewarded)
        .Action("Show", panel, &Panel::ShowRewarded);
    addFormat("App open", "AppOpen")
        .Action("Load", panel, &Panel::LoadAppOpen)
        .Action("Show", panel, &Panel::ShowAppOpen);
}

}  // namespace kerbside
