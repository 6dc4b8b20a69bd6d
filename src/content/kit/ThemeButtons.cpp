/*
 * Builds buttons, tabs and switches, each a styled box with a `Button` on the same object and its
 * parts as named children. The body is made first, because many letterings, margins and icons are
 * sized from its rectangle; those sizes are worked out once and don't follow a later resize. The
 * coloured variants go through `AddButton` and differ in what they pass or add. Parts are found
 * again by the child names "Label" and "Icon", so these names must stay as they are. Tabs and
 * switches also carry an "On" object for the caller to show or hide.
 */
#include "content/kit/Theme.h"
#include "game/progression/Store.h"

namespace kerbside::theme {
namespace {

// The raised edge along the bottom of a button. Contents are centred on the face above it, so they
// sit half a lip higher than the middle of the whole box.
constexpr float lip = 7;
constexpr Color gleam = white.WithAlpha(0.28f);
constexpr BoxStyle chunky{.radius = 20, .border = 2, .borderColor = gleam, .lip = lip, .sheen = 0.24f};

// The object must have a `UiRect`, and its place must already be set, since the builders below use
// the result at once.
Vec2 SizeOf(const Object& object) {
    return object.Get<UiRect>()->Size();
}

/// White, edged with a deep shade of what it stands on.
TextStyle LetteringOn(Color color, float size) {
    // The outline grows with the letters, a sixteenth of their size: 2 units at size 32.
    return heading.Sized(size).Outlined(size / 16, color.Shaded(0.52f));
}

Button& AddBody(Object& parent, std::string name, const Place& place, Color color, const BoxStyle& box) {
    return ui::AddBox(parent, std::move(name), place, color, box).Owner().Add<Button>();
}

// A centred area that covers `part` of the parent each way and scales with it: 0.5 gives anchors
// from 0.25 to 0.75.
Place Middle(float part) {
    return Place::Anchors(Vec2(0.5f - part / 2), Vec2(0.5f + part / 2));
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Place& place, std::string label, Color color,
                  std::optional<Icon> icon) {
    Button& button = AddBody(parent, std::move(name), place, color, chunky);
    // For a button of 240 by 76 the face is 69 high, which gives an icon of about 33, a side
    // margin of 18, a pad of 9 and letters of size 30. The upper limits stop these from growing
    // further on very tall buttons.
    const Vec2 face = SizeOf(button.Owner()) - Vec2(0, lip);
    const float iconSize = std::min(face.y * 0.48f, 44.0f);
    const float margin = std::min(face.y * 0.26f, 22.0f);
    const float pad = face.y * 0.13f;
    // Room for the icon and a gap of half a margin, needed only when both an icon and a label are
    // there.
    const float indent = icon && !label.empty() ? iconSize + margin / 2 : 0;
    Text& text = ui::AddLabel(button.Owner(), "Label", Place::Fill(margin + indent, pad, margin, lip + pad), label,
                              LetteringOn(color, std::clamp(face.y * 0.44f, 18.0f, 42.0f)));
    if (!icon) return button;

    // A short label is centred together with its icon, and grows away from it if it is changed later.
    const Vec2 needed = text.PreferredSize();
    // Less than two lines' height means that the text fits on one line. A longer label keeps its
    // wrapping and its place, with the icon at the left margin.
    const bool isShort = !label.empty() && needed.y < 2 * text.style.size;
    // Half of the width left over goes before the icon. If 162 units are free and the text needs
    // 100, icon and label both move right by 30.5. The lower limit of 0 keeps them inside the
    // margin when the text fills its space.
    const float spare = isShort ? std::max(0.0f, SizeOf(text.Owner()).x - needed.x - 1) / 2 : 0;
    if (isShort) {
        text.style = text.style.Aligned(TextAlign::Left).OnOneLine();
        text.Owner().Get<UiRect>()->SetPlace(Place::Fill(margin + indent + spare, pad, margin, lip + pad));
    }
    const Place beside = Place::Left({margin + spare, lip / 2}, Vec2(iconSize));
    ui::AddIcon(button.Owner(), "Icon", label.empty() ? Place::Center({0, lip / 2}, Vec2(iconSize)) : beside, *icon);
    return button;
}

Button& AddPrimaryButton(Object& parent, std::string name, const Place& place, std::string label,
                         std::optional<Icon> icon) {
    return AddButton(parent, std::move(name), place, std::move(label), green, icon);
}

Button& AddSecondaryButton(Object& parent, std::string name, const Place& place, std::string label,
                           std::optional<Icon> icon) {
    return AddButton(parent, std::move(name), place, std::move(label), blue, icon);
}

Button& AddDangerButton(Object& parent, std::string name, const Place& place, std::string label,
                        std::optional<Icon> icon) {
    return AddButton(parent, std::move(name), place, std::move(label), red, icon);
}

Button& AddVideoButton(Object& parent, std::string name, const Place& place, std::string label) {
    Button& button = AddButton(parent, std::move(name), place, std::move(label), orange, Icon::PlayCircle);
    // `AddAdBadge` sets no tag itself, so a badge that is to be found by the store's tag needs
    // this step.
    AddAdBadge(button.Owner()).tag = Store::adTag;
    return button;
}

Button& AddPriceButton(Object& parent, std::string name, const Place& place, std::string price) {
    // No icon is passed, so `AddButton` returns early and the label keeps its full width; the coin
    // is added to the text as an emblem.
    Button& button = AddButton(parent, std::move(name), place, std::move(price), green.Shaded(0.82f));
    LabelOf(button).emblem = CoinPicture();
    return button;
}

Button& AddRoundButton(Object& parent, std::string name, const Place& place, Icon icon, Color color) {
    BoxStyle box = chunky;
    box.radius = BoxStyle::round;
    // Shallower than the other buttons' lip. The icon's shift below is taken from this value, not
    // from `lip`.
    box.lip = 4;
    Button& button = AddBody(parent, std::move(name), place, color, box);
    ui::AddIcon(button.Owner(), "Icon", Middle(0.5f).Moved({0, box.lip / 2}), icon);
    return button;
}

Button& AddTileButton(Object& parent, std::string name, const Place& place, std::string label, Icon icon, Color color) {
    Button& button = AddBody(parent, std::move(name), place, color, chunky);
    const float height = SizeOf(button.Owner()).y;
    // At a height of 150 the label's band runs from 13 to 55 units above the bottom, and the icon
    // starts at 66. They stay apart as long as the tile is at least 59 high.
    ui::AddLabel(button.Owner(), "Label", Place::BottomBand(lip + height * 0.04f, height * 0.28f, 7), std::move(label),
                 LetteringOn(color, std::clamp(height * 0.17f, 14.0f, 28.0f)));
    ui::AddIcon(button.Owner(), "Icon", Place::Anchors({0.2f, 0.44f}, {0.8f, 0.86f}), icon);
    return button;
}

Button& AddHudButton(Object& parent, std::string name, const Place& place, Icon icon) {
    Button& button = AddBody(parent, std::move(name), place, glass,
                             {.radius = BoxStyle::round, .border = 2.5f, .borderColor = white.WithAlpha(0.85f)});
    ui::AddIcon(button.Owner(), "Icon", Middle(0.5f), icon);
    return button;
}

Button& AddHudButton(Object& parent, std::string name, const Place& place, TexturePtr picture) {
    // `Icon::Circle` only fills the place until the lines below put in the picture and enlarge its
    // area from 0.5 to 0.64 of the button.
    Button& button = AddHudButton(parent, std::move(name), place, Icon::Circle);
    Object& symbol = button.Owner().Child("Icon");
    symbol.Get<Image>()->texture = std::move(picture);
    symbol.Get<UiRect>()->SetPlace(Middle(0.64f));
    return button;
}

Text& LabelOf(const Button& button) {
    // The button must have a "Label" child: the result is dereferenced unchecked, so this can't be
    // used on round or HUD buttons.
    return *button.Owner().Child("Label").Get<Text>();
}

Choice AddTab(Object& parent, std::string name, const Place& place, std::string label) {
    Button& button = AddBody(parent, std::move(name), place, well, {.radius = 16});
    // Added before the label so that it lies beneath it, and one label serves both looks.
    Object& onLook = ui::AddBox(button.Owner(), "On", Place::Fill(), blue,
                                {.radius = 16, .border = 2, .borderColor = gleam, .sheen = 0.24f})
                         .Owner();
    onLook.SetActive(false);
    ui::AddLabel(button.Owner(), "Label", Place::Fill(12, 2, 12, 3), std::move(label), heading.Sized(24));
    return {button, onLook};
}

Choice AddSwitch(Object& parent, std::string name, const Place& place) {
    const BoxStyle track{.radius = BoxStyle::round, .border = 2, .borderColor = gleam};
    Button& button = AddBody(parent, std::move(name), place, night, track);
    const float height = SizeOf(button.Owner()).y;
    // Leaves 6 units above and below the knob, the same as its distance from the end of the track.
    const Vec2 knob(height - 12);
    const TextStyle lettering = heading.Sized(height * 0.38f).OnOneLine();

    // The "on" look covers the "off" look whole.
    ui::AddBox(button.Owner(), "Knob", Place::Left({6, 0}, knob), grey, {.radius = BoxStyle::round, .sheen = 0.25f});
    ui::AddIcon(button.Owner(), "Off", Place::Right({height * 0.36f, 0}, Vec2(lettering.size * 1.2f)), Icon::Close,
                grey);
    Image& onLook = ui::AddBox(button.Owner(), "On", Place::Fill(), green, track);
    onLook.box.sheen = 0.2f;
    // The right margin keeps "ON" clear of the knob: at a height of 52 the knob and its gap take
    // 46 units, and the margin is 48.
    ui::AddLabel(onLook.Owner(), "Label", Place::Fill(10, 0, height - 4, 1), "ON", lettering);
    ui::AddBox(onLook.Owner(), "Knob", Place::Right({6, 0}, knob), white, {.radius = BoxStyle::round, .shadow = 3});
    onLook.Owner().SetActive(false);
    return {button, onLook.Owner()};
}

}  // namespace kerbside::theme
