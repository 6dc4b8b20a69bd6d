/*
 * Makes the square pictures for the editor's buttons, in two ways. End pieces and props are
 * rendered as portraits of a model on a slab, while weathers and road pieces are painted flat.
 * Item pictures are made on first request and then shared, but a road button is painted anew on
 * each call. In the painted ones later shapes cover earlier ones, so the order of the calls
 * matters.
 */
#include "content/scenes/editor/EditorPictures.h"

#include <map>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/Skies.h"
#include "content/scenes/editor/Props.h"
#include "content/scenes/editor/Termini.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/ui/Painter.h"
#include "game/editor/CreativeWeather.h"

namespace kerbside::editorPictures {
namespace {

using ItemType = UserCreativeCustomization::AccessoryType;

/// In pixels, of every picture's sides.
constexpr int side = 192;

/// A model on a slab of grass, with a road along its front.
TexturePtr OnSlab(Vec2 size, Model model) {
    // Size and model are captured by value, so the template holds what it needs without relying on
    // this function's arguments.
    const Template subject = [size, model = std::move(model)](Object& object) {
        const MeshPtr mesh = MeshOf([&](Sketch& sketch) {
            constexpr float road = 5;
            sketch.mesh.Box({0, -0.8f, 0}, {size.x, 1.5f, size.y}, palette::grass);
            // The road's middle lies half its width beyond the front edge. A slab 15 deep ends at
            // z = 7.5, and the road runs from there to 12.5.
            sketch.mesh.Box({0, -0.8f, (size.y + road) / 2}, {size.x, 1.5f, road}, palette::asphalt);
            for (float x = 3 - size.x / 2; x < size.x / 2; x += 5) {
                sketch.mesh.Panel({x, 0, (size.y + road) / 2}, {2.6f, 0.5f}, axis::up, palette::marking);
            }
            model(sketch);
        });
        object.Add<MeshRenderer>(mesh, materials::Lit());
    };
    return Portrait(subject, {.width = side, .height = side, .yaw = 205, .pitch = 27, .zoom = 1.08f});
}

TexturePtr EndsPicture(int index) {
    return OnSlab(termini::landmarkSize, [index](Sketch& sketch) { termini::Landmark(sketch, index); });
}

TexturePtr PropsPicture(int index) {
    const std::vector<Plot>& sample = props::SetOf(index).sample;
    Vec2 size(0);
    // Plots stand side by side, so widths add up and the deepest one sets the depth. Plots of 10
    // by 8 and 14 by 12 need a slab of 24 by 12, with their middles at x = -7 and 5.
    for (const Plot& plot : sample) size = {size.x + plot.size.x, std::max(size.y, plot.size.y)};
    return OnSlab(size, [size, &sample](Sketch& sketch) {
        float x = -size.x / 2;
        for (const Plot& plot : sample) {
            sketch.Put({x + plot.size.x / 2, 0, 0}, 0, [&](Sketch& part) { plot.model(part, plot.size); });
            x += plot.size.x;
        }
    });
}

void PaintCloud(Painter& painter, Vec2 middle, Color color) {
    painter.Box({middle + Vec2(-52, -4), middle + Vec2(52, 26)}, color, 15);
    painter.Circle(middle + Vec2(-16, -6), 24, color);
    painter.Circle(middle + Vec2(18, 0), 19, color);
}

// Paints the sky as a gradient, then a moon with stars or a sun. A stormy sky gets neither. The
// game's own sky colours are used, brightened for storm and, at the horizon, for night.
void PaintHeavens(Painter& painter, const CreativeWeather& weather) {
    const bool isNight = weather.sky == CreativeWeather::Sky::night;
    const bool isStormy = weather.sky == CreativeWeather::Sky::stormy;
    const Sky& sky = *(isNight ? skies::Night() : isStormy ? skies::Stormy() : skies::Day());
    const Color zenith = sky.zenith.Shaded(isStormy ? 2 : 1),
                horizon = sky.horizon.Shaded(isNight || isStormy ? 1.6f : 1);
    painter.Fill(Brush::Linear({0, 0}, zenith, {0, 150}, horizon));

    // The sun or moon sits in the middle of a clear sky. When something falls it moves up and to
    // the right, where it shows from behind the cloud painted later.
    const Vec2 disc = weather.fall == CreativeWeather::Fall::none ? Vec2(96, 66) : Vec2(140, 40);
    if (isNight) {
        for (const Vec2 star : {Vec2(24, 24), Vec2(62, 14), Vec2(172, 86), Vec2(20, 96), Vec2(150, 30)}) {
            painter.Circle(star, 2.5f, Color::white);
        }
        painter.Symbol(Icon::Moon, disc, 62, palette::lamplight);
    } else if (!isStormy) {
        painter.Circle(disc, 40, palette::yellow.WithAlpha(0.35f));
        painter.Circle(disc, 29, palette::yellow);
    }
}

// Paints two hills and a road that narrows from 88 at the bottom edge to 16 at the horizon. Ground
// and asphalt are dimmed to 0.8 in a storm and 0.55 at night, but the centre line keeps its full
// brightness.
void PaintLand(Painter& painter, const CreativeWeather& weather) {
    const float light = weather.sky == CreativeWeather::Sky::day      ? 1
                        : weather.sky == CreativeWeather::Sky::stormy ? 0.8f
                                                                      : 0.55f;
    const Color ground = (weather.fall == CreativeWeather::Fall::snow ? palette::snow : palette::grass).Shaded(light);
    painter.Ellipse({30, 190}, {120, 56}, ground.Shaded(0.88f));
    painter.Ellipse({160, 196}, {130, 56}, ground);
    painter.Polygon({{88, 146}, {104, 146}, {140, side}, {52, side}}, palette::asphalt.Shaded(light));
    painter.Line({96, 168}, {96, 186}, 4, palette::marking);
}

void PaintWeather(Painter& painter, const CreativeWeather& weather) {
    PaintHeavens(painter, weather);
    PaintLand(painter, weather);
    // The cloud, thunder and fog below are painted only for a weather in which something falls.
    if (weather.fall == CreativeWeather::Fall::none) return;
    for (int drop = 0; drop < 7; ++drop) {
        // Seven drops run from x = 40 to 142, alternating between two heights so that they don't
        // form a straight row.
        const Vec2 place{40 + 17 * drop, drop % 2 ? 122 : 98};
        if (weather.fall == CreativeWeather::Fall::snow) {
            painter.Symbol(Icon::Snowflake, place, 22, Color::white);
        } else {
            painter.Line(place + Vec2(4, -9), place + Vec2(-4, 9), 5, Color::Hex(0x9fdcff));
        }
    }
    PaintCloud(painter, {90, 52}, weather.thunder ? palette::rock : palette::kerb);
    // The bolt comes after the cloud and the drops so that it lies on top of both.
    if (weather.thunder) painter.Symbol(Icon::Bolt, {92, 100}, 84, palette::yellow);
    if (!weather.fog) return;
    // A thin veil dulls all that has been painted so far, and the bright bands then go over it.
    painter.Fill(palette::kerb.WithAlpha(0.3f));
    for (int band = 0; band < 3; ++band) {
        const Vec2 from{band % 2 ? 44 : 20, 136 + 19 * band};
        painter.Line(from, from + Vec2(128, 0), 10, Color::white.WithAlpha(0.85f));
    }
}

TexturePtr WeatherPicture(int index) {
    return Painter::Paint(side, side, [index](Painter& painter) { PaintWeather(painter, CreativeWeather::Of(index)); });
}

/// Paints a line of that width along the piece, between two fractions of its length.
void PaintAlongPiece(Painter& painter, int button, Vec2 stretch, float width, Color color) {
    constexpr float radius = 124;
    constexpr int steps = 16;
    // For each curve, the corner that it bends around and the angle at which it begins.
    constexpr std::array<std::pair<Vec2, float>, 4> curves{
        {{{0, side}, 0}, {{side, 0}, 180}, {{0, 0}, 90}, {{side, side}, 270}}};
    // Gives the point at a fraction of the piece's length, moved sideways by `across`. For button
    // 1 the corner is the bottom left, so the line runs from (0, 68) on the left edge to (124,
    // 192) on the bottom one. On a curve, a positive `across` lies further from the corner.
    const auto point = [&](float along, float across) {
        if (button == 0) return Vec2(along * side, side / 2.0f + across);
        const auto [corner, start] = curves.at(button - 1);
        const float angle = Radians(start + 90 * along);
        return corner + Vec2(std::sin(angle), -std::cos(angle)) * (radius + across);
    };
    std::vector<Vec2> outline(2 * (steps + 1));
    for (int step = 0; step <= steps; ++step) {
        const float along = Lerp(stretch.x, stretch.y, static_cast<float>(step) / steps);
        outline[step] = point(along, width / 2);
        // One edge is filled from the front and the other from the back, so the outline goes out
        // along one side and returns along the other without crossing itself. Step 0 sets points 0
        // and 33, and step 16 sets 16 and 17.
        outline[outline.size() - 1 - step] = point(along, -width / 2);
    }
    painter.Polygon(outline, color);
}

}  // namespace

TexturePtr Item(ItemType type, int index) {
    static std::map<std::pair<ItemType, int>, TexturePtr> pictures;
    TexturePtr& picture = pictures[{type, index}];
    // The enum's value picks the function, so this array has to keep the order of the accessory
    // types. A value beyond the three throws.
    if (!picture) picture = std::array{EndsPicture, PropsPicture, WeatherPicture}.at(static_cast<int>(type))(index);
    return picture;
}

TexturePtr RoadButton(int button) {
    return Painter::Paint(side, side, [button](Painter& painter) {
        painter.Fill(palette::grass);
        PaintAlongPiece(painter, button, {0, 1}, 92, palette::kerb);
        // The asphalt is 22 narrower than the kerb colour beneath it, which leaves a border of 11
        // on each side.
        PaintAlongPiece(painter, button, {0, 1}, 70, palette::asphalt);
        // Four dashes start at 0.06, 0.31, 0.56 and 0.81. The ends keep 0.06 free, half the gap of
        // 0.12 between dashes, so the spacing stays even where two pieces meet.
        for (float from = 0.06f; from < 1; from += 0.25f) {
            PaintAlongPiece(painter, button, {from, from + 0.13f}, 6, palette::marking);
        }
    });
}

}  // namespace kerbside::editorPictures
