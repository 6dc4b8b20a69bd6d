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
const Vec2 middle(size / 2);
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
        painter.Circle(middle, 36, paint.col1.Shaded(0.6f));
        painter.Symbol(Icon::Brush, middle, 38, palette::white);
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
    panel.RoundedBox({0, 0, 0.2f}, {2.2f, 2.2f, 0.38f}, 0.18f, palette::slate.Shaded(1.5f), 3);
    strip.Panel({0, 0.5f, 0}, {2, 1}, facing, Color::white, {{0, 0}, {0.5f, 1}});
    strip.Panel({0, -0.5f, 0}, {2, 1}, facing, Color::white, {{0.5f, 0}, {1, 1}});
    return Portrait({{panel.Build(), materials::Unlit()}, {strip.Build(), Flat(DecalMaterial(index)->texture)}},
                    headOn);
}

TexturePtr CurtainPicture(int index) {
    const Vec3 facing = -axis::forward;
    MeshBuilder window, cloth;
    window.RoundedBox({0, 0, 0.2f}, {2.2f, 2.2f, 0.3f}, 0.14f, palette::slate, 3);
    window.Panel({0, 0, 0.03f}, {1.96f, 1.96f}, facing, Lerp(palette::water, palette::white, 0.55f));

    const Color color = index == 0 ? palette::charcoal : Color::white;
    const auto corner = [&](float x, float y) {
        return MeshBuilder::MakeVertex({x, y, 0}, facing, color, Vec2(x, -y) * 0.6f);
    };
    for (const float side : {-0.98f, 0.98f}) {
        cloth.Add({corner(side, -0.3f), corner(side, 0.98f), corner(0, 0.98f), corner(0, 0.5f),
                   corner(side * 0.62f, -0.3f), corner(side * 0.45f, -0.98f), corner(side, -0.98f)},
                  {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6});
    }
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
