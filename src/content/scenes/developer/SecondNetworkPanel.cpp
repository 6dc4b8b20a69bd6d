/*
 * Builds a developer screen with a pair of buttons for each ad format, all calling one tester
 * component on the screen. Banners are shown and hidden, while full-screen ads are loaded and
 * shown.
 */
#include "content/scenes/developer/DeveloperPanels.h"

#include "content/scenes/developer/Form.h"
#include "services/second_network/Testing_Bigo.h"

namespace kerbside {

using developer::AddDebugLog;
using developer::AddDeveloperScreen;
using developer::Form;

void BuildSecondNetworkPanel() {
    using Panel = Testing_Bigo;
    Object& screen = AddDeveloperScreen("Second network");
    Panel& panel = screen.Add<Panel>();
    // Reads the debug flag through the ads manager's instance, which therefore has to exist before
    // this panel is built.
    AddDebugLog(screen, AdsManager_Bigo::Instance()->isDebugLog);

    Form(screen, 1, "Banners")
        .Pairs(panel, "Show", "Hide",
               {{"Banner", &Panel::ShowBanner, &Panel::HideBanner}, {"Rectangle", &Panel::ShowMRec, &Panel::HideMRec}});
    Form(screen, 2, "Full-screen ads")
        .Pairs(panel, "Load", "Show",
               {{"Interstitial", &Panel::LoadInterstitial, &Panel::ShowInterstitial},
                {"Rewarded", &Panel::LoadRewardedVideo, &Panel::ShowRewardedVideo},
                {"App open", &Panel::LoadAppOpen, &Panel::ShowAppOpen}});
}

}  // namespace kerbside
