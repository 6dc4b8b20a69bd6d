/*
 * Builds the shared surfaces, badges, dialogs and small read-outs of the interface. Each builder
 * makes its object through `ui`, dresses it with a box style or a picture, and hands back
 * references for the caller to work with. Larger pieces are put together from smaller ones: a
 * dialog is a dimmer that holds a panel, with a title plate and perhaps a round close button on
 * top. Nothing is kept here between calls, so callers hold on to what they want to change later.
 */
#include "content/kit/Theme.h"

#include "engine/animation/Animator.h"

namespace kerbside::theme {
namespace {

constexpr Color rim = Color::Hex(0x7fb4ff).WithAlpha(0.3f);
// Progress tracks and coin chips are built on `AddPill`, so a change here reaches them too.
constexpr BoxStyle pillBox{.radius = BoxStyle::round, .border = 2, .borderColor = rim};

Object& AddBadge(Object& parent, std::string name, Vec2 size, Color color, std::string text, const TextStyle& style) {
    const BoxStyle box{.radius = BoxStyle::round, .border = 2.5f, .borderColor = white, .shadow = 3};
    // The negative offsets push the badge outwards, 8 units past the right edge and 10 above the
    // top, so that it overhangs the corner.
    Object& badge = ui::AddBox(parent, std::move(name), Place::TopRight({-8, -10}, size), color, box).Owner();
    ui::AddLabel(badge, "Label", Place::Fill(), std::move(text), style.Colored(white));
    return badge;
}

}  // namespace

Image& AddBackground(Object& parent, std::string name) {
    Image& background = ui::AddImage(parent, std::move(name), Place::Fill(), BackgroundPicture());
    background.takesTouch = true;
    return background;
}

Image& AddDimmer(Object& parent, std::string name) {
    return ui::AddPanel(parent, std::move(name), Place::Fill(), Color::Hex(0x060b1c).WithAlpha(0.72f), 0);
}

Image& AddPanel(Object& parent, std::string name, const Place& place, Color color) {
    Image& panel = ui::AddPanel(parent, std::move(name), place, color);
    // Replaces the whole style that `ui::AddPanel` gave, so a field left out here falls back to
    // its default.
    panel.box = {.radius = 28, .border = 3, .borderColor = rim, .lip = 8, .shadow = 18, .sheen = 0.04f};
    return panel;
}

Image& AddCard(Object& parent, std::string name, const Place& place, Color color) {
    return ui::AddBox(parent, std::move(name), place, color,
                      {.radius = 18, .border = 2, .borderColor = rim, .lip = 6, .sheen = 0.08f});
}

Image& AddWell(Object& parent, std::string name, const Place& place) {
    return ui::AddBox(parent, std::move(name), place, well, {.radius = 18});
}

Image& AddPill(Object& parent, std::string name, const Place& place, Color color) {
    return ui::AddBox(parent, std::move(name), place, color, pillBox);
}

// The negative margin puts the frame 4 units outside the parent on every side. Its radius of 22 is
// a card's 18 plus those 4, which keeps the two corners concentric.
Image& AddHighlight(Object& parent, std::string name, Color color) {
    return ui::AddBox(parent, std::move(name), Place::Fill(-4), Color::clear,
                      {.radius = 22, .border = 5, .borderColor = color});
}

Dialog AddDialog(Object& parent, std::string name, std::string titleText, Vec2 size, Closable closable, Color plate) {
    // `name` is copied here, not moved, because the close button's name is built from it further
    // down.
    Object& root = AddDimmer(parent, name).Owner();
    Object& panel = AddPanel(root, "Panel", Place::Center(size)).Owner();

    // The plate follows the dialog's width within limits: a dialog 600 wide gets a plate of 400,
    // one of 400 gets the least, 220, and one of 800 the most, 520. Of its height of 80, 32 units
    // stand above the panel.
    const Vec2 plateSize(std::clamp(size.x - 200, 220.0f, 520.0f), 80);
    const BoxStyle plateBox{
        .radius = 24, .border = 3, .borderColor = white.WithAlpha(0.3f), .lip = 7, .shadow = 8, .sheen = 0.2f};
    Object& banner = ui::AddBox(panel, "TitlePlate", Place::Top({0, -32}, plateSize), plate, plateBox).Owner();
    const TextStyle style = title.Sized(38).OnOneLine().Outlined(2, plate.Shaded(0.5f));
    // The bottom margin of 11 is the top's 4 plus the plate's lip of 7, which centres the title on
    // the face above the lip.
    Text& text = ui::AddLabel(banner, "Title", Place::Fill(20, 4, 20, 11), std::move(titleText), style);

    Ref<Button> close;
    if (closable == Closable::Yes) {
        close = AddRoundButton(panel, name + "Close", Place::TopRight({-18, -20}, {64, 68}), Icon::Close, red);
    }
    return {root, panel, text, close};
}

Image& AddProgressBar(Object& parent, std::string name, const Place& place, Color color) {
    // `name` goes to the track. The filling is set in by 3 units, so the track's border of 2 still
    // shows around a full bar.
    Object& track = AddPill(parent, std::move(name), place, night).Owner();
    Image& filling = ui::AddBox(track, "Fill", Place::Fill(3), color, {.radius = BoxStyle::round, .sheen = 0.35f});
    filling.fillAmount = 0;
    return filling;
}

Object& AddAdBadge(Object& parent) {
    return AddBadge(parent, "AdBadge", {44, 28}, purple, "AD", {.size = 16, .weight = FontWeight::Black});
}

Object& AddAlertBadge(Object& parent, std::string name) {
    return AddBadge(parent, std::move(name), {32, 32}, red, "!", {.size = 21, .weight = FontWeight::Black});
}

Image& AddCoin(Object& parent, std::string name, const Place& place) {
    Image& coin = ui::AddImage(parent, std::move(name), place, CoinPicture());
    coin.keepAspect = true;
    return coin;
}

Text& AddCoinChip(Object& parent, std::string name, const Place& place, std::string text) {
    Object& pill = AddPill(parent, std::move(name), place, night.WithAlpha(0.8f)).Owner();
    // The left margin clears the coin, which starts 8 units outside the pill and is 60 wide: it
    // ends at 52, and the text begins at 54.
    Text& balance = ui::AddLabel(pill, "Amount", Place::Fill(54, 2, 16, 2), std::move(text), amount.Colored(white));
    AddCoin(pill, "Coin", Place::Left({-8, 0}, {60, 60}));
    return balance;
}

Text& AddPriceTag(Object& parent, std::string name, const Place& place, std::string price) {
    Object& tag = ui::AddGroup(parent, std::move(name), place);
    Text& text = ui::AddLabel(tag, "Price", Place::Fill(), std::move(price), amount);
    // As an emblem the coin belongs to the text itself, so there is no coin object to move when
    // the price changes.
    text.emblem = CoinPicture();
    return text;
}

Image& AddHand(Object& parent, std::string name, Vec2 offset, float size) {
    Place place = Place::Center(offset, Vec2(size));
    // The pivot is the point that lands on `offset`, and scaling or turning the hand leaves it in
    // place. At size 110 it lies 44 units from the picture's left edge and 104.5 from its bottom.
    place.pivot = handFingertip;
    return ui::AddImage(parent, std::move(name), place, HandPicture());
}

Image& AddRays(Object& parent, const Place& place, Color color) {
    Image& rays = ui::AddImage(parent, "Rays", place, RaysPicture(), color.WithAlpha(0.45f));
    Animator& animator = rays.Owner().Add<Animator>();
    animator.usesRealTime = true;
    // One full turn in 20 seconds is 18 degrees a second. The loop ends in the pose in which it
    // began, and linear easing keeps the speed even across the seam.
    animator.AddLoop("turn", 20s).Turn(rays.Owner(), {{0, Vec3(0)}, {20, {0, 0, -360}}}, Ease::Linear);
    return rays;
}

}  // namespace kerbside::theme
