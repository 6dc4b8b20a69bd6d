/*
 * Builds a made-up advertisement as a tree of UI objects under a parent that the caller supplies.
 * The ad's variant picks the product, which gives the wording, icon and colours. An embedded ad
 * then becomes either a one-row strip or a tile with a picture above a footer, and both measure
 * everything in a unit scaled from a nominal size. The full-screen layout uses fixed canvas sizes
 * and its own colours instead of the native style. The layouts share the backdrop, badge and link
 * helpers, so each ad carries the "Test Ad" label and one button that reports the tap.
 */
#include "platform/ads/TestAd.h"

#include "engine/ui/Painter.h"
#include "engine/ui/Widgets.h"

namespace kerbside {
namespace {

// The two colours are the middle and the rim of the backdrop. The dark one also fills the default
// button and the full-screen background.
struct Product {
    const char* name;
    const char* slogan;
    Icon icon;
    Color light;
    Color dark;
};

// The position in this table is what a variant selects, so inserting or reordering entries changes
// the product that an existing variant shows.
constexpr Product products[] = {
    {"Rocket Post", "Parcels to any planet by noon", Icon::Rocket, Color::Hex(0x8f6bff), Color::Hex(0x2a1a7a)},
    {"Pocket Garden", "Grow something every day", Icon::Leaf, Color::Hex(0x35c98a), Color::Hex(0x0a5250)},
    {"Puzzle Harbour", "A thousand calm puzzles", Icon::Puzzle, Color::Hex(0xff9a4d), Color::Hex(0xa82450)},
    {"Cloud Hopper", "Bounce across the sky", Icon::Cloud, Color::Hex(0x45bdf7), Color::Hex(0x14459c)},
};

// Fixed for every product and not taken from the native style, so a styled ad still shows its test
// label.
constexpr Color badgeColor = Color::Hex(0xffd23f);
constexpr Color noteColor = Color::Hex(0x5c6a88);
/// An ad at least this many times as wide as it is tall is laid out in one row.
constexpr float stripAspect = 3;

// The cast keeps the index in range for negative variants. With four products, 5 gives entry 1,
// and -1 becomes 4294967295, which gives entry 3.
const Product& ProductOf(const TestAd& ad) {
    return products[static_cast<unsigned>(ad.variant) % std::size(products)];
}

// A native style replaces the default as a whole. Fields that the caller left unset are not filled
// in from the product.
NativeTemplateStyle StyleOf(const TestAd& ad) {
    return ad.nativeStyle.value_or(NativeTemplateStyle{.mainBackground = ui::paper,
                                                       .callToAction = {ProductOf(ad).dark, Color::white, true},
                                                       .primary = {Color::clear, ui::ink, true},
                                                       .secondary = {Color::clear, ui::ink},
                                                       .tertiary = {Color::clear, noteColor}});
}

std::string Origin(const TestAd& ad) {
    return ad.network + " · " + ad.format;
}

// The gradient starts off-centre with a radius of 104. The farthest corners are about 105.6 away,
// so the full dark colour is reached only there.
void AddBackdrop(Object& parent, const Product& product) {
    const TexturePtr picture = Painter::Paint(128, 128, [product](Painter& painter) {
        painter.Fill(Brush::Radial({64, 44}, product.light, 104, product.dark));
    });
    ui::AddImage(parent, "Backdrop", {}, picture);
}

/// The product's icon on a white tile, among ripples.
void AddEmblem(Object& parent, Vec2 anchor, float size, const Product& product) {
    // The ripples are added before the tile so that they lie behind it. For a size of 76 they are
    // about 118 and 156 across.
    for (const float reach : {1.55f, 2.05f}) {
        ui::AddBox(parent, "Ripple", Place::At(anchor, {0, 0}, Vec2(size * reach)), Color::white.WithAlpha(0.1f),
                   {.radius = BoxStyle::round});
    }
    Image& tile = ui::AddBox(parent, "Emblem", Place::At(anchor, {0, 0}, Vec2(size)), Color::white,
                             {.radius = size * 0.24f, .shadow = size * 0.08f});
    ui::AddIcon(tile.Owner(), "Icon", Place::Fill(size * 0.2f), product.icon, Lerp(product.light, product.dark, 0.4f));
}

// The place must have a fixed height, because the rounding and lettering are derived from it: a
// height of 20 gives a radius of 5 and letters of 13.2.
void AddBadge(Object& parent, const Place& place) {
    const float height = place.sizeDelta.y;
    Image& badge = ui::AddBox(parent, "Badge", place, badgeColor, {.radius = height * 0.25f});
    ui::AddLabel(badge.Owner(), "Label", {}, "Test Ad",
                 {.size = height * 0.66f, .weight = FontWeight::Black, .color = ui::ink, .wraps = false});
}

// Uses only the colour and weight of the style. The background is painted by the callers, and the
// style's own font size counts only in AddLink.
TextStyle Lettering(const NativeTextStyle& style, float size) {
    return {.size = size,
            .weight = style.isBold ? FontWeight::Bold : FontWeight::Regular,
            .color = style.text,
            .wraps = false};
}

void AddLine(Object& parent, const Place& place, std::string text, const NativeTextStyle& style, float size) {
    Image& line = ui::AddBox(parent, "Line", place, style.background);
    ui::AddLabel(line.Owner(), "Text", {}, std::move(text), Lettering(style, size).Aligned(TextAlign::Left));
}

// The style's font size can enlarge the lettering but not shrink it below 40% of the button's
// height. A button 30 high has letters of at least 12.
void AddLink(Object& parent, const Place& place, const TestAd& ad, const NativeTextStyle& style) {
    const float height = place.sizeDelta.y;
    Object& link = ui::AddBox(parent, "AdLink", place, style.background, {.radius = BoxStyle::round}).Owner();
    const float size = std::max(static_cast<float>(style.fontSize), height * 0.4f);
    Text& label = ui::AddLabel(link, "Label", Place::Fill(4), "Learn more", Lettering(style, size));
    // The handler holds its own copy of the callback, so changing the ad later does not affect a
    // button already drawn. The callback may be empty, and it runs last so that the label is not
    // touched after it.
    link.Add<Button>().clicked.Connect(label, [&label, clicked = ad.clicked] {
        label.text = "Clicked";
        if (clicked) clicked();
    });
}

// The nominal size is 320 by 50, and the smaller ratio is used so that nothing outgrows either
// side. At 728 by 90 the unit is min(1.8, 2.275) = 1.8, so the art is 90 wide and the spare width
// goes to the words.
void DrawStrip(Object& area, Vec2 size, const TestAd& ad, const NativeTemplateStyle& style) {
    const Product& product = ProductOf(ad);
    const float unit = std::min(size.y / 50, size.x / 320);
    Object& art = ui::AddGroup(area, "Art", Place::Left({0, 0}, {50 * unit, size.y}));
    AddBackdrop(art, product);
    ui::AddIcon(art, "Icon", Place::Fill(11 * unit), product.icon);

    Object& words = ui::AddGroup(area, "Words", Place::Fill(58 * unit, 0, 94 * unit, 0));
    // 152 is the sum of the side margins of "Words", 58 and 94, and must change along with them.
    const float width = size.x - 152 * unit;
    AddBadge(words, Place::Left({0, 9 * unit}, Vec2(46, 16) * unit));
    // The name starts at 51, which is 5 units past the badge, and gives up the same 51 from its
    // width.
    AddLine(words, Place::Left(Vec2(51, 9) * unit, {width - 51 * unit, 20 * unit}), product.name, style.primary,
            15 * unit);
    AddLine(words, Place::Left({0, -11 * unit}, {width, 16 * unit}), Origin(ad), style.tertiary, 11 * unit);
    AddLink(area, Place::Right({7 * unit, 0}, Vec2(82, 30) * unit), ad, style.callToAction);
}

// The nominal size is 300 by 250. At 600 by 300 the unit is min(2, 1.2) = 1.2 and the footer is 96
// high. Height beyond the nominal shape goes to the picture, since the footer depends on the unit
// alone.
void DrawTile(Object& area, Vec2 size, const TestAd& ad, const NativeTemplateStyle& style) {
    const Product& product = ProductOf(ad);
    const float unit = std::min(size.x / 300, size.y / 250);
    const float footer = 80 * unit;
    Object& art = ui::AddGroup(area, "Art", Place::Fill(0, 0, 0, footer));
    AddBackdrop(art, product);
    AddEmblem(art, Vec2(0.5f), 76 * unit, product);

    // Indexed by the value of the placement, so the corners must stand in the order of the
    // AdChoicesPlacement enumerators.
    constexpr Place (*corners[])(Vec2, Vec2) = {Place::TopRight, Place::TopLeft, Place::BottomRight, Place::BottomLeft};
    // The requested corner counts only for an ad with a native style. Otherwise the options are
    // ignored.
    const auto corner = ad.nativeStyle ? ad.nativeOptions.adChoicesPlacement : AdChoicesPlacement::TopLeft;
    AddBadge(art, corners[static_cast<int>(corner)](Vec2(8 * unit), Vec2(56, 20) * unit));

    // Leaves room for the 12 units on the left, the 94 of the button and the 10 on its right, plus
    // a gap of 6.
    const float width = size.x - 122 * unit;
    const auto line = [&](float fromBottom, float height) {
        return Place::BottomLeft(Vec2(12, fromBottom) * unit, {width, height * unit});
    };
    // The three lines meet without gaps, at 9 to 27, 27 to 46 and 46 to 72 units from the bottom,
    // and so stay inside the footer of 80.
    AddLine(area, line(46, 26), product.name, style.primary, 20 * unit);
    AddLine(area, line(27, 19), product.slogan, style.secondary, 13 * unit);
    AddLine(area, line(9, 18), Origin(ad), style.tertiary, 11 * unit);
    AddLink(area, Place::BottomRight(Vec2(10, 22) * unit, Vec2(94, 36) * unit), ad, style.callToAction);
}

}  // namespace

// A 320 by 50 area is a strip since 320 is at least 150, while 300 by 250 is a tile. Multiplying
// the height avoids a division by zero. The "small" template forces the strip whatever the shape.
void TestAd::Draw(Object& area, Vec2 size) const {
    const NativeTemplateStyle style = StyleOf(*this);
    ui::AddPanel(area, "Background", {}, style.mainBackground, 0);
    const bool isStrip = size.x >= size.y * stripAspect || style.templateName == "small";
    (isStrip ? DrawStrip : DrawTile)(area, size, *this, style);
}

void TestAd::DrawFullScreen(Object& canvas) const {
    const Product& product = ProductOf(*this);
    ui::AddPanel(canvas, "Background", {}, product.dark, 0);
    AddBackdrop(canvas, product);
    AddBadge(canvas, Place::TopLeft({32, 36}, {124, 44}));
    ui::AddLabel(canvas, "Origin", Place::TopLeft({172, 36}, {520, 44}), Origin(*this), {.align = TextAlign::Left});

    // Inside this group the parts stack upwards from its bottom edge: the button from 20 to 96,
    // the slogan from 122 to 166 and the name from 170 to 254, with the emblem above.
    Object& middle = ui::AddGroup(canvas, "Product", Place::Center({900, 620}));
    AddEmblem(middle, {0.5f, 0.68f}, 170, product);
    ui::AddLabel(middle, "Name", Place::BottomBand(170, 84), product.name,
                 {.size = 68, .weight = FontWeight::Black, .shadow = 3});
    ui::AddLabel(middle, "Slogan", Place::BottomBand(122, 44), product.slogan, {.size = 30});
    AddLink(middle, Place::Bottom({0, 20}, {300, 76}), *this, {Color::white, product.dark, true});
}

}  // namespace kerbside
