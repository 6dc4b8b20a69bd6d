#include <cmath>
#include <map>

#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/bus/ItemArt.h"
#include "content/templates/bus/Wheels.h"
#include "engine/render/Portrait.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

constexpr int size = 192;
const Vec2 middle(size / 2.0f);
constexpr PortraitView headOn{.width = size, .height = size, .yaw = 0, .pitch = 0};

MaterialPtr Flat(TexturePtr texture) {
    return materials::Copy(materials::Ghost(), std::move(texture));
}

TexturePtr PaintPicture(int index) {
    return Painter::Paint(size, size, [paint = PaintTable().at(index)](Painter& painter) {
        painter.Circle(middle, 88, palette::charcoal);
        painter.Circle(middle, 83, paint.col1);
        painter.Sector(middle, 83, 90, 150, paint.col2);
        painter.Sector(middle, 83, 150, 195, paint.col3);
        // A drop of the paint, which reads the same at any angle, as it must on the wheel of prizes.
        painter.Circle(middle, 46, paint.col1.Shaded(0.6f));
        painter.Symbol(Icon::Drop, middle, 88, palette::white);
        painter.softness = 5;
        painter.Arc(middle, 66, 11, -70, -20, Color::white.WithAlpha(0.45f));
    });
}

TexturePtr HornPicture(int index) {
    return Painter::Paint(size, size, [index](Painter& painter) {
        const Color color = palette::accents.at(index);
        painter.Circle(middle, 88, color.Shaded(0.7f));
        painter.Circle(middle, 82, color);
        painter.Symbol(Icon::Horn, middle - Vec2(0, 16), 84, palette::white);
        painter.Write(std::to_string(index + 1), {{0, 122}, {size, 172}},
                      {.size = 44, .weight = FontWeight::Black, .color = palette::white});
    });
}

/// The two halves of the strip, one above the other on a piece of bodywork.
TexturePtr DecalPicture(int index) {
    const Vec3 facing = -axis::forward;
    MeshBuilder panel, strip;
    panel.RoundedBox({0, 0, 0.2f}, {2.2f, 2.2f, 0.38f}, 0.18f, palette::white.Shaded(0.9f), 3);
    strip.Panel({0, 0.5f, 0}, {2, 1}, facing, Color::white, {{0, 0}, {0.5f, 1}});
    strip.Panel({0, -0.5f, 0}, {2, 1}, facing, Color::white, {{0.5f, 0}, {1, 1}});
    return Portrait({{panel.Build(), materials::Unlit()}, {strip.Build(), Flat(DecalMaterial(index)->texture)}},
                    headOn);
}

/// How far in from the frame the drape on either side reaches, from the top (0) to the sill (1): it hangs close to
/// the other at the top, is gathered at the tie-back and spreads again below.
float DrapeEdge(float down) {
    constexpr float tie = 0.5f;
    if (down < tie) return 0.12f + 0.5f * std::sin(down / tie * glm::half_pi<float>());
    return 0.62f - 0.2f * std::pow((down - tie) / (1 - tie), 0.7f);
}

/// A window with the curtains drawn back and tied under a pelmet, and the sky and a hill beyond.
TexturePtr CurtainPicture(int index) {
    const Vec3 facing = -axis::forward;
    MeshBuilder window, cloth;
    window.RoundedBox({0, 0, 0.2f}, {2.2f, 2.2f, 0.3f}, 0.14f, palette::slate, 3);
    window.Panel({0, 0, 0.03f}, {1.96f, 1.96f}, facing, Lerp(palette::water, palette::white, 0.25f));
    window.Panel({0, -0.72f, 0.025f}, {1.96f, 0.52f}, facing, Lerp(palette::grass, palette::white, 0.1f));

    const Color color = index == 0 ? palette::charcoal : Color::white;
    const auto corner = [&](float x, float y) {
        return MeshBuilder::MakeVertex({x, y, 0}, facing, color, Vec2(x, -y) * 0.6f);
    };
    // Both ways round, so that the mirrored drape shows as well.
    const auto addQuad = [&](Vertex a, Vertex b, Vertex c, Vertex d) {
        cloth.Add({a, b, c, d}, {0, 1, 2, 1, 3, 2, 0, 2, 1, 1, 2, 3});
    };
    constexpr int steps = 16;
    constexpr float top = 0.98f, tieDown = 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step < steps; ++step) {
            const float above = static_cast<float>(step) / steps, below = static_cast<float>(step + 1) / steps;
            const float yAbove = top - 2 * top * above, yBelow = top - 2 * top * below;
            addQuad(corner(side * top, yAbove), corner(side * DrapeEdge(above), yAbove), corner(side * top, yBelow),
                    corner(side * DrapeEdge(below), yBelow));
        }
        window.Panel({side * 0.8f, top - 2 * top * tieDown, -0.02f}, {0.36f, 0.1f}, facing, palette::yellow);
    }
    const float pelmet = 0.72f;
    addQuad(corner(-top, top), corner(top, top), corner(-top, pelmet), corner(top, pelmet));

    const TexturePtr pattern = index == 0 ? nullptr : CurtainTextures().at(index - 1);
    return Portrait({{window.Build(), materials::Unlit()}, {cloth.Build(), Flat(pattern)}}, headOn);
}

TexturePtr Draw(AccessoryType type, int index) {
    switch (type) {
        case AccessoryType::Paint: return PaintPicture(index);
        case AccessoryType::Steering: return SteeringPictures().at(index);
        case AccessoryType::Tyre:
            return Portrait({{WheelMesh(index), materials::Lit()}},
                            {.width = size, .height = size, .yaw = 248, .pitch = 6});
        case AccessoryType::Flag:
            return Portrait({{FlagMesh(), Flat(FlagMaterial(index)->texture)}},
                            {.width = size, .height = size, .yaw = 95, .pitch = 5});
        case AccessoryType::Personalize: return DecalPicture(index);
        case AccessoryType::Horn: return HornPicture(index);
        case AccessoryType::Curtain: return CurtainPicture(index);
    }
    return nullptr;
}

}  // namespace

TexturePtr ItemPicture(AccessoryType type, int index) {
    static std::map<std::pair<AccessoryType, int>, TexturePtr> pictures;
    TexturePtr& picture = pictures[{type, index}];
    if (!picture) picture = Draw(type, index);
    return picture;
}

}  // namespace kerbside
