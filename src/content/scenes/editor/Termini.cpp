/*
 * Models the landmarks at the two ends of a route and the gateways over the road there. One table
 * pairs each landmark with a colour, and the same index picks both, so a gateway matches its
 * landmark. The landmark functions draw into the sketch they are given and add simple solid boxes
 * where their shapes need them. StripedTower serves landmarks and gateposts alike.
 */
#include "content/scenes/editor/Termini.h"

#include <array>

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Facades.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"

namespace kerbside::termini {
namespace {

using namespace palette;

Vec3 Up(float height) {
    return axis::up * height;
}

/// A round tower in bands of two colours, narrowing from one radius to another.
void StripedTower(Sketch& sketch, Vec3 base, float height, Vec2 radii, int bands, Color first, Color second) {
    // Each band starts at the radius where the last one ended. The lighthouse, 14 high in 5 bands,
    // narrows from 2.8 to 1.7, so its first band is 2.8 high and ends at radius 2.58.
    for (int band = 0; band < bands; ++band) {
        const float low = static_cast<float>(band) / bands, high = static_cast<float>(band + 1) / bands;
        sketch.mesh.Cone(base + Up(height * low), base + Up(height * high), Lerp(radii.x, radii.y, low),
                         Lerp(radii.x, radii.y, high), band % 2 ? second : first, 10);
    }
    // One box stands in for the round shape, as wide at the top as at the foot. Its sides lie at
    // 0.85 of the lower radius, and its corners reach about 1.2.
    sketch.Solid(base, {radii.x * 1.7f, height, radii.x * 1.7f});
}

void Station(Sketch& sketch, Vec2 size) {
    facades::Paving(sketch, size, pavement);
    sketch.Put({0, 0.02f, -4}, 0, [&](Sketch& hall) { models::BusStation(hall, {size.x, 13}); });
    for (const float x : {-6.5f, 6.5f}) sketch.Put({x, 0.1f, 7}, 90, models::Coach);
}

void Lighthouse(Sketch& sketch, Vec2 size) {
    const Vec3 base{-5, 1, -2};
    MeshBuilder& mesh = sketch.mesh;
    mesh.Panel(Up(0.02f), size, axis::up, sketch.Top(sand));
    // The water lies a little above the sand and is shifted back by 1, which leaves a beach 3 deep
    // in front and 1 behind.
    mesh.Panel({0, 0.06f, -1}, size - Vec2(1.5f, 4), axis::up, Surface(water).Glossy(0.5f));
    // The fixed seed keeps the rock's shape the same each time.
    mesh.Lump(base - Up(1), {6, 2.6f, 6}, sketch.Top(rock), 3);
    StripedTower(sketch, base, 14, {2.8f, 1.7f}, 5, red, white);
    mesh.Cylinder(base + Up(14), base + Up(14.5f), 2.5f, slate, 10);
    mesh.Cylinder(base + Up(14.5f), base + Up(16.5f), 1.3f, Surface(lamplight).Glowing());
    mesh.Cone(base + Up(16.5f), base + Up(18.5f), 2, 0, red);
    mesh.Block({6.5f, 0, 3}, {1.8f, 0.5f, 14}, sketch.Top(wood));
    // The boats lie on either side of the jetty, at the height of the water. Their z follows from
    // x, so they are staggered: -1.25 and 1.75.
    for (const float x : {3.5f, 9.5f}) sketch.Put({x, 0.06f, x / 2 - 3}, 0, models::Boat);
}

void Castle(Sketch& sketch, Vec2 size) {
    const Color stone = Lerp(rock, cream, 0.45f);
    MeshBuilder& mesh = sketch.mesh;
    facades::Paving(sketch, size, leaves[1]);
    mesh.Block(Vec3(0), {18, 6, 14}, stone);
    // Wider than the walls by 2 on each side, so that this one box takes in nearly all of the
    // corner towers.
    sketch.Solid(Vec3(0), {22, 6, 18});
    for (float x = -6; x < 7; x += 2) mesh.Block({x, 6, 6.6f}, {1.1f, 1, 0.8f}, stone);
    // The door stands 0.03 in front of the wall, so that the two surfaces do not coincide. The
    // disc has half the door's width as its radius and rounds off the top.
    mesh.Panel({0, 2, 7.03f}, {3.6f, 4}, axis::forward, bark).Disc({0, 4, 7.03f}, 1.8f, axis::forward, bark);
    // The roof is twice as high as the tower's radius and overhangs it by 0.5. A corner tower of
    // radius 2.2 and height 9 thus peaks at 13.4.
    const auto tower = [&](Vec3 base, float radius, float height) {
        mesh.Cylinder(base, base + Up(height), radius, stone.Shaded(1.06f));
        mesh.Cone(base + Up(height), base + Up(height + 2 * radius), radius + 0.5f, 0, sketch.Top(purple));
        mesh.Box(base + Vec3(0, height - 2, radius - 0.3f), {0.7f, 1.5f, 0.8f}, Surface(charcoal).Glowing());
    };
    for (const Vec2 corner : {Vec2(-9, -7), Vec2(-9, 7), Vec2(9, -7), Vec2(9, 7)}) {
        tower({corner.x, 0, corner.y}, 2.2f, 9);
    }
    tower({0, 0, -1}, 3.2f, 13);
}

void Stadium(Sketch& sketch, Vec2 size) {
    constexpr int sectors = 16;
    MeshBuilder& mesh = sketch.mesh;
    facades::Paving(sketch, size, pavement);
    // A point on an oval of 12.5 by 10, moved inwards by the inset. Sector 16 is a full turn and
    // falls on sector 0, which closes the ring.
    const auto rim = [](int sector, float inset, float height) {
        const float angle = 2 * pi * sector / sectors;
        return Vec3((12.5f - inset) * std::sin(angle), height, (10 - inset) * std::cos(angle));
    };
    for (int at = 0; at < sectors; ++at) {
        // The order of a band's two ends decides which way it faces. The outer wall runs from top
        // to foot to face outwards, the stands from the pitch upwards to face inwards.
        const auto band = [&](float inset, float height, float nextInset, float nextHeight, Surface surface) {
            mesh.Quad(rim(at, inset, height), rim(at, nextInset, nextHeight), rim(at + 1, nextInset, nextHeight),
                      rim(at + 1, inset, height), surface);
        };
        band(0, 5.5f, 1.2f, 0, at % 2 ? white : kerb.Shaded(0.85f));
        band(0.8f, 5.5f, 0, 5.5f, sketch.Top(white));
        band(4.5f, 0.6f, 0.8f, 5.5f, at % 2 ? green : yellow);
        mesh.Triangle(Up(0.6f), rim(at, 4.5f, 0.6f), rim(at + 1, 4.5f, 0.6f), leaves[1]);
    }
    mesh.Panel(Up(0.65f), {0.25f, 10}, axis::up, white).Disc(Up(0.65f), 1.2f, axis::up, white);
    for (const Vec2 corner : {Vec2(-11, -9), Vec2(-11, 9), Vec2(11, -9), Vec2(11, 9)}) {
        mesh.Block({corner.x, 0, corner.y}, {0.4f, 12, 0.4f}, steel);
        mesh.Box({corner.x, 12, corner.y}, {2.6f, 1.6f, 0.6f}, Surface(white).Glowing());
    }
    sketch.Solid(Vec3(0), {22, 5, 18});
}

void Funfair(Sketch& sketch, Vec2 size) {
    constexpr float radius = 7.5f;
    const Vec3 hub{-3.5f, 10, -4};
    MeshBuilder& mesh = sketch.mesh;
    facades::Paving(sketch, size, cream);
    mesh.Torus(hub, axis::forward, radius, 0.25f, Surface(white).Glowing());
    for (std::size_t car = 0; car < accents.size(); ++car) {
        // Only the end point is turned around the hub, so the cars hang upright. The lowest point
        // of the rim is at 10 - 7.5 = 2.5, and a car there would still clear the ground by 0.9.
        const Vec3 end = hub + Euler(0, 0, 360.0f * car / accents.size()) * Up(radius);
        mesh.Beam(hub, end, 0.25f, white).Box(end - Up(0.8f), {2, 1.6f, 1.8f}, accents[car]);
    }
    // The legs start behind the hub and lean further back, out of the way of the cars.
    for (const float x : {-4.0f, 4.0f}) mesh.Beam(hub - axis::forward, {hub.x + x, 0, hub.z - 2}, 0.6f, pink);
    sketch.Solid({hub.x, 0, hub.z - 1}, {9, 4, 4});

    const Vec3 tent{7, 0, 4};
    // With a single band this is a plain wall; the roof above it starts 0.6 wider and closes to a
    // point.
    StripedTower(sketch, tent, 3, {4.6f, 4.6f}, 1, white, white);
    StripedTower(sketch, tent + Up(3), 4.5f, {5.2f, 0}, 4, red, white);
}

void Airport(Sketch& sketch, Vec2 size) {
    const Vec3 tower{-9, 0, -7};
    MeshBuilder& mesh = sketch.mesh;
    facades::Paving(sketch, size, steel);
    StripedTower(sketch, tower, 11, {1.7f, 1.3f}, 1, white, white);
    mesh.Cone(tower + Up(11), tower + Up(13.4f), 2.2f, 3, Surface(glass).Glowing().Glossy());
    mesh.Cone(tower + Up(13.4f), tower + Up(14.4f), 3.3f, 0, sketch.Top(blue));

    // The plane's origin is the middle of its hull, 2.4 above the paving. Hence the wheels and the
    // solid box start at -2.4, and a change to one height needs the others to follow.
    sketch.Put({2, 2.4f, 1}, 55, [](Sketch& plane) {
        plane.mesh.Sphere(Vec3(0), {1.6f, 1.6f, 10}, Surface(white).Glossy(), 12);
        plane.mesh.Sphere({0, 0.6f, 6.6f}, {0.9f, 0.7f, 1.4f}, glass);
        plane.mesh.At({{0, 2.4f, -8}, Euler(-25, 0, 0)}, [&] { plane.mesh.Box(Vec3(0), {0.3f, 4.4f, 2.2f}, blue); });
        // Wing, tailplane, engine and wheel are given for one side and mirrored to the other.
        plane.mesh.Mirrored([&] {
            plane.mesh.At({{4.6f, -0.3f, -1}, Euler(0, 22, 4)}, [&] {
                plane.mesh.Box(Vec3(0), {9, 0.3f, 2.8f}, blue);
            });
            plane.mesh.Box({1.9f, 0.5f, -8.2f}, {3.2f, 0.2f, 1.4f}, blue);
            plane.mesh.Cylinder({3.6f, -1.1f, -0.8f}, {3.6f, -1.1f, 1.8f}, 0.7f, white);
            plane.mesh.Block({1, -2.4f, 0}, {0.4f, 1.4f, 0.8f}, charcoal);
        });
        plane.Solid(Up(-2.4f), {4, 4, 16});
    });
}

void Spaceport(Sketch& sketch, Vec2 size) {
    const Vec3 pad{1, 1, 0};
    MeshBuilder& mesh = sketch.mesh;
    facades::Paving(sketch, size, slate);
    mesh.Cylinder(pad - Up(1), pad, 8, sketch.Top(pavement));
    StripedTower(sketch, pad, 14, {2.2f, 2.2f}, 5, white, kerb.Shaded(0.9f));
    mesh.Cone(pad + Up(14), pad + Up(19), 2.2f, 0, orange, 10);
    mesh.Sphere(pad + Vec3(0, 11, 1.8f), {0.9f, 0.9f, 0.6f}, Surface(glass).Glowing());
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The fins start at 2 from the axis, inside the hull's radius of 2.2, so no gap shows
        // between them.
        mesh.At({pad, Euler(0, yaw, 0)}, [&] { mesh.Prism({{2, 1}, {2, 6.5f}, {5, 2}, {5, 0}}, -0.2f, 0.2f, orange); });
    }
    mesh.Block({-5, 1, -2}, {2, 16, 2}, red);
    // The pad's top is at height 1, so subtracting 1 keeps these beams level.
    for (const float y : {8.0f, 13.0f}) mesh.Beam({-5, y, -2}, pad + Up(y - 1), 0.5f, red);
    for (const float z : {-7.0f, 7.0f}) mesh.Sphere({10, 2.2f, z}, Vec3(2.2f), white, 10);
    sketch.Solid(pad - Up(1), {13, 1, 13});
}

struct Terminus {
    void (*landmark)(Sketch&, Vec2 size);
    Color color;
};

// The order is the index that Landmark and Gateway take. The list must have `count` entries: with
// fewer, the last ones would hold a null function.
constexpr std::array<Terminus, count> all{{
    {Station, teal},
    {models::TownHall, yellow},
    {models::FuelStation, red},
    {models::Farm, wood},
    {Lighthouse, water},
    {Castle, purple},
    {Stadium, green},
    {Funfair, pink},
    {Airport, blue},
    {Spaceport, orange},
}};

}  // namespace

void Landmark(Sketch& sketch, int index) {
    all.at(index).landmark(sketch, landmarkSize);
}

void Gateway(Sketch& sketch, int index, bool isFinish) {
    // High enough for every view to pass beneath, the far one too, which looks down on the bus from 18 m; lower, the
    // banner would hide the bus from it just beyond the gate.
    constexpr float height = 18.4f, square = 0.8f;
    constexpr int squares = 20;
    const Color color = all.at(index).color;
    // Sets each post half the plot's depth in from its end.
    const float reach = (gatewaySize.x - gatewaySize.y) / 2;
    for (const float x : {-reach, reach}) {
        StripedTower(sketch, {x, 0, 0}, height + 2 * square, {0.55f, 0.45f}, 5, color, white);
        sketch.mesh.Sphere({x, height + 2.1f, 0}, Vec3(0.7f), Surface(color).Glowing(0.6f));
    }
    for (int column = 0; column < squares; ++column) {
        for (const int row : {0, 1}) {
            const Color dark = isFinish ? charcoal : color;
            // The finish gets a chequerboard, as the row shifts the pattern by one. The start
            // ignores the row and groups columns in pairs, 0 and 1 white, 2 and 3 coloured, which
            // gives upright stripes 1.6 wide.
            const bool isDark = isFinish ? (column + row) % 2 : column / 2 % 2;
            // The squares are centred on the road, from -7.6 to 7.6 for columns 0 and 19. Height
            // is the middle of the lower row, so the banner's underside is at 18.
            sketch.mesh.Box({(column + 0.5f - squares / 2.0f) * square, height + row * square, 0},
                            {square, square, 0.5f}, isDark ? dark : white);
        }
    }
}

}  // namespace kerbside::termini
