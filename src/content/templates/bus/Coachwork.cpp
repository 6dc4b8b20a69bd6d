/*
 * Fills the mesh builders that make up the outside of one bus. The constructor models the shell
 * first, then lets the design add its trim, for which the fittings below are meant, and then lays
 * on the decals. Surfaces that overlap are kept apart by whole layers: rails and chrome rims lie
 * two out, unlit lenses three, decals and lit lenses four, so a new fitting has to pick a free
 * step. Lamps go through Lens, which puts the unlit glass into the body and the light into a
 * builder for its kind.
 */
#include "content/templates/bus/Coachwork.h"

#include <cmath>

#include "content/templates/bus/BusTextures.h"

namespace kerbside {
namespace {

struct LampColors {
    Color unlit;
    Color light;
};
// The order is that of the `Lamp` enum, whose value is the index both here and in `glows`.
constexpr std::array<LampColors, 4> lampColors{{
    {Color::Hex(0xdfe9f2), Color::Hex(0xfff1c8)},
    {Color::Hex(0xa3161c), Color::Hex(0xff3524)},
    {Color::Hex(0xb9c0c9), Color::Hex(0xffffff)},
    {Color::Hex(0xc9741a), Color::Hex(0xffa51e)},
}};

/// A soft disc of light.
void Halo(MeshBuilder& mesh, Vec3 center, Vec3 facing, float radius, Color color) {
    constexpr std::uint32_t sides = 10;
    const Quat turn = LookRotation(facing);
    std::vector<Vertex> vertices{MeshBuilder::MakeVertex(center, facing, color.WithAlpha(0.75f))};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < sides; ++corner) {
        const float angle = 2 * pi * corner / sides;
        const Vec3 rim = center + turn * Vec3(std::cos(angle), std::sin(angle), 0) * radius;
        vertices.push_back(MeshBuilder::MakeVertex(rim, facing, color.WithAlpha(0)));
        // The rim's vertices are numbered from 1. The remainder closes the fan: the last corner,
        // 9, joins vertex 10 to vertex 1.
        indices.insert(indices.end(), {0, corner + 1, (corner + 1) % sides + 1});
    }
    mesh.Add(vertices, indices);
}

/// A mudguard over the right front wheel that sweeps back to the body.
void Wing(MeshBuilder& mesh, float axle, float inner, Surface surface) {
    constexpr float outer = 1.25f;
    constexpr int steps = 8;
    std::vector<std::vector<Vec3>> rings;
    for (int step = 0; step <= steps; ++step) {
        // The rings run over the wheel from behind the axle, at angle 0, to in front of it, at pi.
        // Half way, the arch stands a full radius above the axle.
        const float angle = pi * step / steps;
        const auto at = [&](float x, float radius) {
            return Vec3(x, Hull::wheelRadius + radius * std::sin(angle), axle - radius * std::cos(angle));
        };
        rings.push_back(
            {at(inner, 0.8f), at(outer - 0.2f, 0.78f), at(outer - 0.04f, 0.71f), at(outer, 0.59f), at(inner, 0.59f)});
    }
    mesh.Loft(rings, surface, true);
}

}  // namespace

Coachwork::Coachwork(const BusDesign& design) : design(design), hull(design.shape) {
    ModelShell(*this);
    design.trim(*this);

    constexpr float rearDecalWidth = 1.4f;
    // The quarter goes with the decal pictures, which are painted 512 by 128.
    const Hull::Area rear{hull.AcrossRear(rearDecalWidth), Span::Around(design.rearDecal, rearDecalWidth / 4)};
    hull.Patch(decals, rear, Color::white, 4 * layer);
    decals.Mirrored([&] { hull.Patch(decals, design.decal, Color::white, 4 * layer); });
}

void Coachwork::Pair(Hull::Area area, Surface surface, int layers) {
    body.Mirrored([&] { hull.Patch(body, area, surface, layers * layer); });
}

// The side opposite the doors gets one unbroken patch. On the door side the rail is laid from the
// front backwards, and `length.to` moves back to the rear edge of each door passed. This needs the
// doors listed from front to rear: for a rail from 0 to 10 with doors at 7 to 8 and 2 to 3, it
// lays 8 to 10, 3 to 7 and 0 to 2. In the opposite order the first patch, 3 to 10, would run
// across a door.
void Coachwork::Rail(Span length, Span height, Surface surface) {
    hull.Patch(body, {hull.Opposite(length), height}, surface, 2 * layer);
    for (const Span door : design.doors) {
        if (door.to < length.to) hull.Patch(body, {{door.to, length.to}, height}, surface, 2 * layer);
        length.to = std::min(length.to, door.from);
    }
    if (length.Length() > 0) hull.Patch(body, {length, height}, surface, 2 * layer);
}

void Coachwork::SideShape(const std::vector<Vec2>& corners, Surface surface) {
    std::vector<Vec3> outline;
    for (const Vec2 corner : corners) outline.emplace_back(design.shape.halfWidth + layer, corner.y, corner.x);
    body.Mirrored([&] { body.Polygon(outline, surface); });
}

void Coachwork::Grille(const Hull& on, Hull::Area area, int bars, Surface barSurface) {
    on.Patch(body, area, finish::black, layer);
    const float pitch = area.height.Length() / bars;
    for (int bar = 0; bar < bars; ++bar) {
        const Span height = Span::Around(area.height.from + pitch * (bar + 0.5f), pitch * 0.4f);
        on.Patch(body, {area.girth.Grown(-0.03f), height}, barSurface, 2 * layer);
    }
}

void Coachwork::FrontBumper(float width, Span height, Surface surface) {
    hull.Slab(body, {hull.AcrossFront(width), height}, surface, 0.07f);
    Plate(hull.Point(hull.Front(0), height.Middle(), 0.08f), axis::forward);
}

void Coachwork::RearBumper(float width, Span height, Surface surface) {
    hull.Slab(body, {hull.AcrossRear(width), height}, surface, 0.08f);
    Plate(hull.Point(hull.Rear(0), height.Middle(), 0.09f), -axis::forward);
}

// `draw` is called for each mesh that the lamp belongs to, with that mesh, a surface and a
// distance from the skin. It must draw into the builder it is handed, which is also the one that
// Mirrored is called on.
void Coachwork::Lens(Lamp kind, Vec3 center, Vec3 facing, float size,
                     const std::function<void(MeshBuilder&, Surface, float)>& draw) {
    const LampColors& colors = lampColors[static_cast<int>(kind)];
    body.Mirrored([&] { draw(body, finish::Plain(colors.unlit).Glossy(0.6f), 3 * layer); });

    MeshBuilder& glow = glows[static_cast<int>(kind)];
    const auto light = [&] {
        draw(glow, colors.light, 4 * layer);
        Halo(glow, center + facing * 0.11f, facing, 0.22f + size * 1.5f, colors.light);
    };
    if (kind == Lamp::Brake) {
        // They double as tail lights, which come on dimly with the head lights.
        MeshBuilder& tail = glows[static_cast<int>(Lamp::Head)];
        tail.Mirrored([&] { draw(tail, colors.light.WithAlpha(0.55f), 4 * layer); });
    }
    if (kind == Lamp::Indicator) {
        light();
    } else {
        glow.Mirrored(light);
    }
}

void Coachwork::StripLamp(Lamp kind, Hull::Area area) {
    const float girth = area.girth.Middle();
    const float y = area.height.Middle();
    // Half the side of a square with the strip's area, in place of a radius: 0.4 by 0.1 m gives
    // 0.1, and so a halo of 0.37 m.
    const float size = std::sqrt(area.girth.Length() * area.height.Length()) / 2;
    Lens(kind, hull.Point(girth, y), hull.Normal(girth, y), size,
         [&](MeshBuilder& mesh, Surface surface, float lift) { hull.Patch(mesh, area, surface, lift); });
}

void Coachwork::RoundLamp(Lamp kind, Vec3 center, Vec3 facing, float radius) {
    constexpr int sides = 10;
    body.Mirrored([&] { body.Disc(center + facing * 2.0f * layer, radius * 1.22f, facing, finish::chrome, sides); });
    Lens(kind, center, facing, radius, [&](MeshBuilder& mesh, Surface surface, float lift) {
        mesh.Disc(center + facing * lift, radius, facing, surface, sides);
    });
}

void Coachwork::RoundLamp(Lamp kind, float girth, float y, float radius) {
    RoundLamp(kind, hull.Point(girth, y), hull.Normal(girth, y), radius);
}

void Coachwork::TailLamps(float offset, float top, float radius) {
    for (const Lamp kind : {Lamp::Brake, Lamp::Indicator, Lamp::Reverse}) {
        RoundLamp(kind, hull.Rear(offset), top, kind == Lamp::Reverse ? radius * 0.75f : radius);
        // `top` is the centre of the next lamp. Steps of 2.5 radii leave a sliver between the
        // chrome rims of the first two, which are 2 x 1.22 = 2.44 radii across.
        top -= radius * 2.5f;
    }
}

void Coachwork::Sign(Hull::Area area) {
    hull.Patch(body, {area.girth.Grown(0.05f), area.height.Grown(0.025f)}, finish::black, layer);
    // The share of the texture's width that keeps the letters in proportion: a sign eight times as
    // wide as high shows 8 / 16 = 0.5 of it.
    const float shown = area.girth.Length() / area.height.Length() / signAspect;
    hull.Patch(signs, area, Color::white, 2 * layer, {{0, 0}, {shown, 1}});
}

void Coachwork::Plate(Vec3 center, Vec3 facing) {
    plates.Panel(center, {0.56f, 0.14f}, facing, Color::white);
}

void Coachwork::Mirrors(float girth, float y, Vec3 head, Surface shell) {
    const Vec3 mount = hull.Point(girth, y, 0.025f);
    const Vec3 size{0.2f, 0.4f, 0.1f};
    const Vec3 elbow = head + axis::up * (mount.y > head.y ? 0.3f : -0.3f);
    body.Mirrored([&] {
        body.Beam(mount, elbow, 0.045f, shell).Beam(elbow, head, 0.045f, shell).RoundedBox(head, size, 0.04f, shell);
        body.Panel(head - axis::forward * (size.z / 2 + layer), {0.14f, 0.32f}, -axis::forward, finish::chrome);
    });
}

void Coachwork::RoofHatch(float z) {
    const Vec3 base{0, design.shape.height.to, z};
    body.Block(base, {0.82f, 0.03f, 0.82f}, finish::plastic).Block(base, {0.7f, 0.07f, 0.7f}, finish::stripe);
}

void Coachwork::RoofPod(Span length, float height, Surface surface) {
    const float top = design.shape.height.to + height;
    // The centre is at roof height, so the lower half sinks into the roof and only `height` shows.
    // On a 3 m roof, a height of 0.25 gives a box from 2.75 to 3.25.
    body.RoundedBox({0, top - height, length.Middle()}, {1.65f, 2 * height, length.Length()}, height * 0.7f, surface,
                    2);
    for (const float share : {0.3f, 0.7f}) {
        const Vec3 fan{0, top + layer, Lerp(length.from, length.to, share)};
        body.Disc(fan, 0.32f, axis::up, finish::rubber).Disc(fan + axis::up * layer, 0.1f, axis::up, finish::steel, 6);
    }
}

Hull Coachwork::Bonnet(HullShape shape, Surface top, Surface wings) {
    const Hull bonnet(std::move(shape));
    const HullShape& made = bonnet.Shape();
    bonnet.Patch(body, {bonnet.AllRound(), made.height}, finish::body);
    bonnet.Roof(body, top);
    // The wing starts 5 cm inside the bonnet's side, so that no gap opens between them.
    body.Mirrored([&] { Wing(body, design.wheelbase / 2, made.halfWidth - 0.05f, wings); });
    return bonnet;
}

}  // namespace kerbside
