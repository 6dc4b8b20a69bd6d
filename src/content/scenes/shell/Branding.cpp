/*
 * Draws the game's logo from plain boxes and labels, with its measures multiplied by one scale
 * taken from the width of its place, and marks off the part of a screen beside the large banner.
 */
#include "content/scenes/shell/Branding.h"

#include "content/kit/Theme.h"
#include "game/menu/myGradient.h"

namespace kerbside {
namespace {

/// The banner's width on the squarest screen, where it is widest in canvas units.
constexpr float largeBannerWidth = 540;

void AddKerbstones(Object& plate, float scale) {
    constexpr int stones = 13;
    for (int stone = 0; stone < stones; ++stone) {
        // The middle stone is 6, so stones 3 to 9 are left out for the subtitle, and three remain
        // at each end, coloured red, white, red.
        const bool isUnderText = std::abs(stone - stones / 2) <= 3;
        if (isUnderText) continue;
        ui::AddBox(plate, "Stone", Place::Row(stone, stones, Vec2(26, 12) * scale, 3 * scale),
                   stone % 2 == 0 ? theme::red : theme::white, {.radius = 3 * scale});
    }
}

}  // namespace

Object& AddLogo(Object& parent, const Place& place) {
    Object& logo = ui::AddGroup(parent, "Logo", place);
    // Only the width counts: at 576 wide the scale is 1.2, and the logo is laid out for a height
    // of 180 whatever height the place has.
    const float scale = place.sizeDelta.x / logoSize.x;

    const Place platePlace = Place::Bottom({0, 4 * scale}, Vec2(410, 40) * scale);
    Object& plate = ui::AddBox(logo, "Plate", platePlace, theme::night, {.radius = BoxStyle::round}).Owner();
    AddKerbstones(plate, scale);
    ui::AddLabel(plate, "Subtitle", Place::Fill(), "BUS DRIVER", theme::heading.Sized(27 * scale));

    // The gradient colours every corner of its text, so the outline is a text of its own beneath.
    const Place namePlace = Place::Top({0, 0}, Vec2(logoSize.x, 116) * scale);
    // Wrapping and shrinking are off so that the two copies of the name keep the same size and
    // stay in line.
    const TextStyle face{.size = 96 * scale, .weight = FontWeight::Black, .wraps = false, .shrinksToFit = false};
    TextStyle edge = face.Colored(theme::night).Outlined(8 * scale, theme::night);
    edge.shadow = 6 * scale;
    ui::AddLabel(logo, "Edge", namePlace, "KERBSIDE", edge);
    myGradient& gradient = ui::AddLabel(logo, "Name", namePlace, "KERBSIDE", face).Owner().Add<myGradient>();
    gradient.topColor = Color::Hex(0xfff27a);
    gradient.bottomColor = Color::Hex(0xff9a14);
    return logo;
}

Object& AddAreaBesideLargeBanner(Object& screen) {
    return ui::AddGroup(screen, "BesideBanner", Place::Fill(0, 0, largeBannerWidth, 0));
}

}  // namespace kerbside
