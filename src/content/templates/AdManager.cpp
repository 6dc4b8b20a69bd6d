#include "content/templates/AdManager.h"

#include "content/kit/Theme.h"
#include "platform/AppSettings.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/ads/natives/CustomNativeOverlay.h"
#include "services/ads/natives/NativeFullScreenAdCustom.h"

namespace kerbside {
namespace {

/// Above the game and its loading screen, and below the ads themselves.
constexpr int sortOrder = 15000;
constexpr float pageBarHeight = 104;

void AddOverlay(Object& root) {
    // Opaque, so that nothing of the screen shows through while an ad is awaited. The manager takes this colour as the
    // one in which to announce each ad.
    Object& overlay = ui::AddPanel(root, "loadingAdBG", {}, Color::black, 0).Owner();
    // The emblem hangs on the label, so that it goes with it when the overlay becomes a plain backdrop.
    Text& label = ui::AddLabel(overlay, "LoadingText", Place::Center({0, -70}, {800, 70}), {}, theme::title);
    Image& disc = ui::AddBox(label.Owner(), "Emblem", Place::Center({0, 130}, {132, 132}), theme::orange,
                             {.radius = BoxStyle::round, .sheen = 0.2f});
    ui::AddIcon(disc.Owner(), "Icon", Place::Fill(32), Icon::Television);
    overlay.SetActive(false);
}

void AddPageContent(Object& page) {
    auto& anchor = ui::AddGroup(page, "Content", Place::Fill(0, pageBarHeight, 0, 0)).Add<CustomNativeOverlay>();
    anchor.nativeType = mediation::NativeCustomType::SetAsThisRectObject;
    anchor.isFullScreenNative = true;
    anchor.buttonBGColor = theme::green;
    anchor.headingTextColor = anchor.descriptionTextColor = theme::navy;
    anchor.additionalTextColor = theme::grey;
}

void AddPageCloseButton(Object& page, NativeFullScreenAdCustom& script) {
    constexpr BoxStyle pill{.radius = BoxStyle::round};
    Object& close = ui::AddBox(page, "CloseAd", Place::TopRight({24, 18}, {280, 68}), theme::card, pill).Owner();
    script.Filler = ui::AddBox(close, "Filler", {}, theme::blue, pill);
    script.timerTxt = ui::AddLabel(close, "Timer", Place::Fill(12), {}, theme::heading.OnOneLine());
    script.closeButton = close.Add<Button>();
    script.closeButton->showsState = false;
    script.closeButton->clicked.Connect(script, &NativeFullScreenAdCustom::OnCloseBtn);
}

void AddNativePage(Object& root) {
    Object& page = ui::AddPanel(root, "NativeFullScreen", {}, theme::night, 0).Owner();
    ui::AddLabel(page, "Heading", Place::TopLeft({32, 18}, {500, 68}), "Sponsored",
                 theme::heading.Colored(theme::mist).Aligned(TextAlign::Left));
    AddPageContent(page);
    AddPageCloseButton(page, page.Add<NativeFullScreenAdCustom>());
    page.SetActive(false);
}

}  // namespace

void BuildAdManager(Object& root) {
    root.name = "AdManager";
    root.Add<Canvas>(sortOrder);
    auto& manager = root.Add<AdsManager_AdmobMediation>();
    manager.LoadSettings("ads.json");
    manager.isTestMode = AppSettings::Bool("ads.testMode");
    manager.isDebugLog = AppSettings::Bool("ads.debugLog");
    AddOverlay(root);
    AddNativePage(root);
}

}  // namespace kerbside
