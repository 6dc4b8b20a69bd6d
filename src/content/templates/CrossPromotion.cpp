/*
 * Builds the promotion of other games: a canvas with a full-screen picture and a full-screen
 * video, both closed through one UTM_Handler, and framed icons and banners that other screens can
 * place in their own layout. All of them go through AddPlacement, which makes an object a button
 * and gives its promotion component a link to fall back on. Icons and banners start with a painted
 * picture, while the full-screen ones start with none.
 */
#include "content/templates/CrossPromotion.h"

#include "content/kit/Theme.h"
#include "engine/ui/Painter.h"
#include "engine/video/VideoPlayer.h"
#include "platform/AppSettings.h"
#include "services/cross_promotion/CrossPromitionAD.h"
#include "services/cross_promotion/CrossPromitionGeneric.h"
#include "services/cross_promotion/CrossPromitionVideoAD.h"
#include "services/cross_promotion/UTM_Class.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside {
namespace {

using namespace UTM;

/// Just under the loading-ad overlay.
constexpr int sortOrder = 14900;
constexpr float frameRadius = 20;
constexpr float frameWidth = 4;

// The gradient runs from corner to corner of whatever size is being painted, so the square icon
// and the wide banner can share it.
void PaintBackdrop(Painter& painter) {
    painter.Fill(Brush::Linear({0, 0}, theme::purple, painter.Size(), theme::blue));
}

// Painted anew on each call, so each icon placed has a texture of its own.
TexturePtr DefaultIcon() {
    return Painter::Paint(256, 256, [](Painter& painter) {
        PaintBackdrop(painter);
        painter.Symbol(Icon::Gamepad, {128, 84}, 128, theme::white);
        painter.Write("MORE\nGAMES", {{12, 136}, {244, 244}}, theme::title.Colored(theme::gold));
    });
}

TexturePtr DefaultBanner() {
    return Painter::Paint(728, 152, [](Painter& painter) {
        PaintBackdrop(painter);
        painter.Symbol(Icon::Gamepad, {108, 76}, 112, theme::white);
        const TextStyle left = theme::title.Aligned(TextAlign::Left);
        painter.Write("MORE GAMES", {{196, 18}, {640, 92}}, left.Sized(60).Colored(theme::gold));
        painter.Write("From the makers of Kerbside", {{198, 88}, {690, 132}},
                      left.Sized(32).Weighted(FontWeight::Bold));
        painter.Symbol(Icon::ChevronRight, {672, 80}, 44, theme::white);
    });
}

// Works for any component with a `defaultURL`. The caller still has to set the kind of promotion
// on the result, as the name of that field differs between components.
template <class Kind>
Kind& AddPlacement(Object& object) {
    object.Add<Button>().showsState = false;
    auto& placement = object.Add<Kind>();
    placement.defaultURL = AppSettings::Text("crossPromotion.defaultLink");
    return placement;
}

Object& AddFramedPlacement(Object& parent, const Place& place, Screen_Name screen, UTM_Generic_Type type,
                           TexturePtr defaultPicture) {
    Object& frame =
        ui::AddBox(parent, "PromotionFrame", place, theme::white, {.radius = frameRadius, .shadow = 8}).Owner();
    Image& picture = ui::AddImage(frame, "Promotion", Place::Fill(frameWidth), std::move(defaultPicture));
    // The inner corner is rounded by 20 - 4 = 16, so that the white border keeps an even width
    // around the bend.
    picture.box.radius = frameRadius - frameWidth;
    auto& placement = AddPlacement<CrossPromitionGeneric>(picture.Owner());
    placement.type = type;
    placement.screenName = screen;
    // Added after the picture, so that the badge lies on top of it.
    theme::AddAdBadge(frame);
    // The frame is returned and not the picture, so that hiding or moving it takes the border and
    // the badge along.
    return frame;
}

// Must be called after the creative has been added, or the mark and the cross would lie beneath
// it.
Object& AddControls(Object& screen) {
    Object& area = ui::AddGroup(screen, "interactableArea");
    Object& mark = theme::AddPill(area, "Mark", Place::TopLeft({24, 34}, {76, 44})).Owner();
    ui::AddLabel(mark, "Text", {}, "AD", theme::body.Weighted(FontWeight::Black));
    return area;
}

Button& AddCross(Object& area, std::string name) {
    return theme::AddRoundButton(area, std::move(name), Place::TopRight({24, 18}, theme::roundButtonSize), Icon::Close,
                                 theme::red);
}

void AddPictureScreen(UTM_Handler& handler) {
    Object& screen = ui::AddPanel(handler.Owner(), "interstitialUTM", {}, theme::night, 0).Owner();
    screen.SetActive(false);
    Image& picture = ui::AddImage(screen, "Creative", {}, nullptr);
    // A creative of another shape than the screen is not stretched; the dark panel behind fills
    // what it leaves free.
    picture.keepAspect = true;
    AddPlacement<CrossPromitionAD>(picture.Owner()).type = UTM_Type::interstitial;
    AddCross(AddControls(screen), "CloseAd").clicked.Connect(handler, &UTM_Handler::CloseInterstitial);
}

void AddVideoScreen(UTM_Handler& handler) {
    // Here the screen is itself the image, and carries the player and the placement too, whereas
    // the picture's creative is a child of its screen.
    Object& screen = ui::AddImage(handler.Owner(), "videoUTM", {}, nullptr).Owner();
    screen.SetActive(false);
    screen.Add<VideoPlayer>();
    AddPlacement<CrossPromitionVideoAD>(screen).videoType = UTM_Video_Type::interstitialvideo;

    Object& area = AddControls(screen);
    AddCross(area, "crossBtn").clicked.Connect(handler, &UTM_Handler::CloseVideo);
    // Set 116 in from the right, to leave the corner to the cross, which starts at 24.
    Object& countdown = theme::AddPill(area, "rewardtxtBG", Place::TopRight({116, 28}, {260, 56})).Owner();
    ui::AddLabel(countdown, "rewardWaitingTxt", Place::Fill(8), {}, theme::body.Weighted(FontWeight::Bold).OnOneLine());
}

}  // namespace

void BuildCrossPromotion(Object& root) {
    root.name = "CrossPromotion";
    root.Add<Canvas>(sortOrder);
    // The handler sits on the canvas object, and both screens are added to its owner, so they
    // become children of this canvas.
    auto& handler = root.Add<UTM_Handler>();
    handler.scriptableObject = PreDefineData::Load("cross-promotion.json");
    auto& request = root.Add<UTM_Class>();
    request.userAccount = UTM_Class::User_Account::Brimsel;
    request.debugLog = AppSettings::Bool("crossPromotion.debugLog");
    request.debugAnalytics = AppSettings::Bool("crossPromotion.debugAnalytics");
    AddPictureScreen(handler);
    AddVideoScreen(handler);
}

Object& AddPromotionIcon(Object& parent, const Place& place, Screen_Name screen) {
    return AddFramedPlacement(parent, place, screen, UTM_Generic_Type::icon, DefaultIcon());
}

Object& AddPromotionBanner(Object& parent, const Place& place, Screen_Name screen) {
    return AddFramedPlacement(parent, place, screen, UTM_Generic_Type::banner, DefaultBanner());
}

}  // namespace kerbside
