#include "content/scenes/shell/AdPanels.h"

#include "content/kit/Theme.h"
#include "content/scenes/shell/WhenShown.h"
#include "game/shell/NoVideoAvailableScript.h"
#include "platform/ads/AdLayout.h"
#include "services/ads/natives/CustomNativeOverlay.h"

namespace kerbside {
namespace {

/// Above every scene's own interface, and below the loading screen.
constexpr int panelSortOrder = 90;

/// The native ad takes the large banner's place, which the screens that show it leave free.
Object& AddNativePanel(Object& bridge) {
    Object& panel = ui::AddCanvas(bridge, "NativePanel", panelSortOrder);
    Object& frame = ui::AddGroup(panel, "NativeFrame");
    frame.Add<WhenShown>([&frame] {
        const Vec2 size = AdSize::MediumRectangle().InPixels() / Canvas::Scale();
        frame.Get<UiRect>()->SetPlace(Place::TopRight({0, 0}, size));
    });
    CustomNativeOverlay& anchor = frame.Add<CustomNativeOverlay>();
    anchor.nativeType = mediation::NativeCustomType::SetAsThisRectObject;
    anchor.buttonBGColor = theme::green;
    panel.SetActive(false);
    return panel;
}

Object& AddNoVideoNotice(Object& parent) {
    const theme::Dialog notice = theme::AddDialog(parent, "NoVideoNotice", "NO VIDEO", {560, 320});
    ui::AddLabel(notice.panel, "Message", Place::Fill(40, 70, 40, 120),
                 "There is no video to show just now. Please try again in a moment.", theme::body);
    theme::AddPrimaryButton(notice.panel, "NoVideoOk", Place::Bottom({0, 28}, theme::buttonSize), "OK")
        .clicked.Connect(notice.root, &Object::SetActive, false);
    notice.root.Add<NoVideoAvailableScript>();
    notice.root.SetActive(false);
    return notice.root;
}

void AddBannerOffer(AdsManager& bridge) {
    Object& panel = ui::AddCanvas(bridge.Owner(), "BannerOffer", panelSortOrder);
    Object& area = ui::AddGroup(panel, "Area");
    // The first child is moved about, so the dimmer under it has to reach far beyond it. The card lies on the dimmer,
    // and the ad mark of its video button on a layer above the card, the dimmer's second child.
    constexpr float reach = 2000;
    Object& dimmer = theme::AddDimmer(area, "Dimmer").Owner();
    dimmer.Get<UiRect>()->SetPlace(Place::Fill(-reach));
    Object& card = theme::AddPanel(dimmer, "Card", Place::Fill(reach)).Owner();
    Object& marks = ui::AddGroup(dimmer, "AdMarks", Place::Fill(reach));
    ui::AddLabel(card, "Title", Place::TopBand(36, 56, 30), "REMOVE THIS BANNER?", theme::title.Sized(40));
    ui::AddLabel(card, "Message", Place::Fill(50, 100, 50, 130),
                 "Watch one short video, and this banner stays away until you next start the game.", theme::body);
    theme::AddSecondaryButton(card, "KeepBanner", Place::Bottom({-140, 36}, theme::buttonSize), "NOT NOW")
        .clicked.Connect(bridge, &AdsManager::BannerBG_PanelClosePanel);
    const Place removePlace = Place::Bottom({140, 36}, theme::buttonSize);
    theme::AddButton(card, "RemoveBanner", removePlace, "REMOVE", theme::orange, Icon::PlayCircle)
        .clicked.Connect(bridge, &AdsManager::BannerBG_PanelWatchAd);
    theme::AddAdBadge(ui::AddGroup(marks, "RemoveBannerMark", removePlace));
    bridge.NoVideoNotice = AddNoVideoNotice(panel);
    bridge.BannerBG_Panel = panel;
    panel.SetActive(false);
}

}  // namespace

void AddAdPanels(AdsManager& bridge) {
    bridge.NativePanel = AddNativePanel(bridge.Owner());
    AddBannerOffer(bridge);
}

}  // namespace kerbside
