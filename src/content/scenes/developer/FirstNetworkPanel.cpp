/*
 * Builds the screen for trying the first ad network by hand: a debug log, a card for banners and
 * native ads, and a card for full-screen ads and tools. The buttons go through one testing
 * component, which needs its ads manager before the log is attached. Helpers add rows to a form
 * they are given, so the order of the calls is the order on the card. Frames and anchors for the
 * ads are placed on the screen beside the cards, and a button on a canvas of its own clears ads
 * that cover the panel.
 */
#include "content/scenes/developer/DeveloperPanels.h"

#include "content/kit/Theme.h"
#include "content/scenes/developer/Form.h"
#include "platform/ads/TestAd.h"
#include "services/ads/TestingAdmobMediation.h"
#include "services/ads/banners/CustomBanner.h"
#include "services/ads/natives/CustomNativeOverlay.h"

namespace kerbside {
namespace {

using developer::AddDebugLog;
using developer::AddDeveloperScreen;
using developer::Form;

// Lists the names from first to last, both included, counting up or down as needed. From 3 to 1
// the step is -1 and the loop stops at 0, giving 3, 2, 1; equal ends give one name. The values
// between the two must have no gaps, since each integer is cast back to the enum.
template <class Enum>
std::vector<std::string> NamesFrom(Enum first, Enum last) {
    std::vector<std::string> names;
    const int step = first < last ? 1 : -1;
    for (int value = static_cast<int>(first); value != static_cast<int>(last) + step; value += step) {
        names.emplace_back(EnumName(static_cast<Enum>(value)));
    }
    return names;
}

void AddNativeRows(Form& form, Object& screen, TestingAdmobMediation& panel) {
    using Panel = TestingAdmobMediation;
    using mediation::NativeAdPosition;
    using mediation::NativePreDefineSize;
    Object& anchor = ui::AddGroup(screen, "NativeAnchor");
    panel.nativeAnchor = anchor.Add<CustomNativeOverlay>();
    // Starts inactive; the Anchor row below switches it on and off by hand.
    anchor.SetActive(false);

    // Loading is given the anchor's rectangle, which can be fetched although the anchor is
    // inactive.
    form.Row("Native")
        .Action("Load", panel, &Panel::LoadNative, anchor.Get<UiRect>())
        .Action("Ready?", panel, &Panel::IsNativeLoaded)
        .Action("Page", panel, &Panel::ShowNativeFullScreen);
    form.Row("Overlay")
        .Action("Show", panel, &Panel::ShowNative)
        .Action("Hide", panel, &Panel::HideNative)
        .Action("Destroy", panel, &Panel::HideNativeAndDestroy);
    form.Row("Anchor").Action("On", anchor, &Object::SetActive, true).Action("Off", anchor, &Object::SetActive, false);
    // Listed from the largest size down, so the first option is 100 percent. Width and height
    // share the list.
    const auto sizes = NamesFrom(NativePreDefineSize::_100_Percent, NativePreDefineSize::_10_Percent);
    form.Row("Position")
        .Choice(NamesFrom(NativeAdPosition::Top, NativeAdPosition::FullScreen))
        .changed.Connect(panel, &Panel::NativeCustomAdPosition);
    form.Row("Width").Choice(sizes).changed.Connect(panel, &Panel::NativeCustomAdWidth);
    form.Row("Height").Choice(sizes).changed.Connect(panel, &Panel::NativeCustomAdHight);
}

/// Asks for a standard banner over a frame, to try the manager's refusal: only the custom banner goes into one.
void AddFramedBannerRows(Form& form, Object& screen, TestingAdmobMediation& panel) {
    using Panel = TestingAdmobMediation;
    using Operation = void (Panel::*)(Ref<UiRect>);
    // These arrays and the options of the dropdown below must keep the same order, since the
    // chosen index selects the member. They are static, so the click handlers can use them after
    // this function has returned.
    static constexpr Operation shows[] = {&Panel::ShowSmallBanner, &Panel::ShowLargeBanner, &Panel::ShowAdaptiveBanner,
                                          &Panel::ShowSmartBanner};
    static constexpr Operation hides[] = {&Panel::HideSmallBanner, &Panel::HideLargeBanner, &Panel::HideAdaptiveBanner,
                                          &Panel::HideSmartBanner};

    Object& frame = ui::AddBox(screen, "BannerFrame", Place::Top({0, 2}, {440, 72}), theme::card).Owner();
    // The frame stays inactive here; the buttons just pass on its rectangle.
    frame.SetActive(false);
    const Dropdown& kind = form.Row("Framed kind").Choice({"Small", "Large", "Adaptive", "Smart"});
    // The kind is read at the click, not when the row is built: with "Large" chosen, index 1 calls
    // ShowLargeBanner. If the choice changes between the two clicks, Hide goes to the newly chosen
    // kind. The captured references lead to the panel and to objects of the scene, not to locals.
    form.Row("Framed").Action("Show", [&] { (panel.*shows[kind.Value()])(frame.Get<UiRect>()); }).Action("Hide", [&] {
        (panel.*hides[kind.Value()])(frame.Get<UiRect>());
    });
}

/// An overlay may cover the whole panel, so the way to hide it lies above the ads.
void AddNativeEscape(TestingAdmobMediation& panel) {
    // One step above the test banners' sort order, so the button is drawn over them.
    Object& canvas = ui::AddCanvas({}, "AboveAds", TestAd::bannerSortOrder + 1);
    Button& button = theme::AddDangerButton(canvas, "ClearAds", Place::TopRight({14, 8}, {190, 54}), "CLEAR ADS");
    button.clicked.Connect(panel, [&panel] {
        panel.HideNativeAndDestroy();
        panel.HideSmallBanner();
    });
}

}  // namespace

void BuildFirstNetworkPanel() {
    using Panel = TestingAdmobMediation;
    Object& screen = AddDeveloperScreen("First network");
    Panel& panel = screen.Add<Panel>();
    // Must follow AddDeveloperScreen, which creates the services, and precede the debug log, which
    // takes its flag from this manager.
    panel.adsManager = AdsManager_AdmobMediation::Instance();
    AddDebugLog(screen, panel.adsManager->isDebugLog);

    Form inlineAds(screen, 1, "Banners and natives");
    inlineAds.Pairs(panel, "Show", "Hide",
                    {{"Small", &Panel::ShowSmallBanner, &Panel::HideSmallBanner},
                     {"Large", &Panel::ShowLargeBanner, &Panel::HideLargeBanner},
                     {"Adaptive", &Panel::ShowAdaptiveBanner, &Panel::HideAdaptiveBanner},
                     {"Smart", &Panel::ShowSmartBanner, &Panel::HideSmartBanner}});
    // Six more rows under the four banner rows make ten, which is as many as a card holds: the
    // tenth ends at 544 of 560, and an eleventh would run over the edge.
    AddNativeRows(inlineAds, screen, panel);

    Form fullScreen(screen, 2, "Full-screen ads and tools");
    fullScreen.Pairs(panel, "Load", "Show",
                     {{"Interstitial", &Panel::LoadInterstitial, &Panel::ShowInterstitial},
                      {"Static", &Panel::LoadInterstitialStatic, &Panel::ShowInterstitialStatic},
                      {"Rewarded", &Panel::LoadRewarded, &Panel::ShowRewarded},
                      {"Rewarded interstitial", &Panel::LoadRewardedInterstitial, &Panel::ShowRewardedInterstitial},
                      {"App open", &Panel::LoadAppOpenAd, &Panel::ShowAppOpenAd}});

    Image& frame = ui::AddBox(screen, "CustomFrame", Place::Bottom({0, 4}, {440, 72}), theme::card);
    Object& custom = frame.Owner();
    custom.Add<CustomBanner>();
    // The banner component is added first and the object then switched off, so the row below
    // starts from a hidden banner. Show and Hide work by activating the object rather than through
    // the panel.
    custom.SetActive(false);
    fullScreen.Row("Custom banner")
        .Action("Show", custom, &Object::SetActive, true)
        .Action("Hide", custom, &Object::SetActive, false)
        .Action("Colour", panel, &Panel::ChangeColor, frame);
    AddFramedBannerRows(fullScreen, screen, panel);
    fullScreen.Row("Tools")
        .Action("Inspect", panel, &Panel::ShowAdInspector)
        .Action("Mark log", panel, &Panel::DebugSomething, "----------");
    AddNativeEscape(panel);
}

}  // namespace kerbside
