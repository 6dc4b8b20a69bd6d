/*
 * Builds the canvas that holds the second ad network's manager and the panels behind its two sizes
 * of ad. The panels share one parent, whose size and scale are worked out again when a panel is
 * shown, so that one unit inside it is one dp.
 */
#include "content/templates/SecondNetwork.h"

#include "content/kit/Theme.h"
#include "content/scenes/shell/WhenShown.h"
#include "engine/core/Screen.h"
#include "platform/AppSettings.h"
#include "platform/ads/TestAd.h"
#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside {
namespace {

/// The manager places the panels in the units that ads are measured in, so their parent is scaled to those.
void MeasureInDp(Object& parent) {
    // At 3 pixels per dp, a screen 1080 pixels wide makes the parent 360 units wide. With a canvas
    // scale of 1.5 it is then scaled by 2, to 720 canvas units, which are the full 1080 pixels.
    parent.Get<UiRect>()->SetPlace(Place::Center(Screen::Size() / PixelsPerDp()));
    parent.SetLocalScale(Vec3(PixelsPerDp() / Canvas::Scale()));
}

void AddBackground(Object& parent, std::string name, AdSize adSize) {
    constexpr float labelHeight = 10;
    // Taller than the ad by the label's height, so an ad 50 high gets a panel 60 high.
    const Place place{.pivot = {0.5f, 1}, .sizeDelta = Vec2(adSize.width, adSize.height + labelHeight)};
    Object& panel = ui::AddBox(parent, std::move(name), place, theme::night).Owner();
    ui::AddLabel(panel, "AdTxt", {.pivot = {0, 0}, .sizeDelta = {24, labelHeight}}, "AD", theme::caption.Sized(8));
    panel.Add<WhenShown>([&parent] { MeasureInDp(parent); });
    panel.SetActive(false);
}

}  // namespace

void AddSecondNetwork() {
    Object& canvas = ui::AddCanvas({}, "SecondNetwork", TestAd::bannerSortOrder - 1);
    AdsManager_Bigo& manager = canvas.Add<AdsManager_Bigo>();
    manager.LoadSettings("second-network.json");
    manager.isTestMode = AppSettings::Bool("secondNetwork.testMode");
    manager.isDebugLog = AppSettings::Bool("secondNetwork.debugLog");

    Object& parent = ui::AddGroup(canvas, "BannerBGParent");
    AddBackground(parent, "BannerBG", AdSize::Banner());
    AddBackground(parent, "MRecBG", AdSize::MediumRectangle());
}

}  // namespace kerbside
