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
    AddDebugLog(screen, AdsManager_Bigo::Instance()->isDebugLog);

    Form banners(screen, 1, "Banners");
    banners.Row("Banner").Action("Show", panel, &Panel::ShowBanner).Action("Hide", panel, &Panel::HideBanner);
    banners.Row("Rectangle").Action("Show", panel, &Panel::ShowMRec).Action("Hide", panel, &Panel::HideMRec);

    Form form(screen, 2, "Full-screen ads");
    form.Row("Interstitial")
        .Action("Load", panel, &Panel::LoadInterstitial)
        .Action("Show", panel, &Panel::ShowInterstitial);
    form.Row("Rewarded")
        .Action("Load", panel, &Panel::LoadRewardedVideo)
        .Action("Show", panel, &Panel::ShowRewardedVideo);
    form.Row("App open").Action("Load", panel, &Panel::LoadAppOpen).Action("Show", panel, &Panel::ShowAppOpen);
}

}  // namespace kerbside
