/*
 * Dresses a raised street as a bridge, with edges and a pair of arches, and sends a river out from
 * beneath it on either side. Everything hangs on the pose at the middle of the street: the arches
 * use it at deck height, the rivers at ground level. Each river grows only over ground that the
 * town still has free and then claims its course. Other roads should therefore be laid before
 * this, and the town built up after it.
 */
#include "content/levels/Bridge.h"

#include "content/kit/Palette.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/LevelSite.h"

namespace kerbside {
namespace {

constexpr float deckEdge = roads::halfWidth + roads::pavementWidth;
constexpr float riverHalfWidth = 11;
constexpr float bankWidth = 2;

/// Winds away from the bridge until it is out of sight or would meet a road, and ends in a round pool.
void DrawRiver(LevelSite& site, const Pose& source) {
    constexpr float step = 10, width = 2 * (riverHalfWidth + bankWidth);
    const Path whole = Path::Parse("S30 R25/70 L45/80 S40", source);
    // Starts at the deck's edge without a test, as the street itself has claimed that ground. Each
    // test covers 10 to 30 m ahead, and the river then grows by 10 m, so 20 m beyond its new end
    // are known to be free, enough for the pool's 13 m radius.
    float length = deckEdge;
    while (length < whole.Length() && site.town.IsFree(whole.At(length + 2 * step), {width, 2 * step})) length += step;
    const Path river = whole.Slice(0, length);
    site.town.Claim(river, width);
    site.town.Claim(river.End(), Vec2(width));

    Scenery& scenery = site.scenery;
    const Surface water = Surface(Lerp(palette::water, scenery.Top(palette::water), 0.45f)).Glossy(0.5f);
    const Color bank = scenery.Top(palette::sand);
    scenery.Sweep(river, {{-width / 2, 0}, {width / 2, 0}}, bank);
    // Lies 4 cm above the bank, which runs on beneath it, so that the two surfaces do not flicker
    // in one plane.
    scenery.Sweep(river, {{-riverHalfWidth, 0.04f}, {riverHalfWidth, 0.04f}}, water);
    MeshBuilder& mesh = scenery.MeshAt(river.End().position, Scenery::Layer::Flat);
    mesh.Disc(river.End().position, width / 2, axis::up, bank, 16);
    mesh.Disc(river.End() * Vec3(0, 0.04f, 0), riverHalfWidth, axis::up, water, 16);
    for (float distance = 22; distance < length; distance += 40) {
        scenery.Place(Turned(river.At(distance, scenery.random.Float(-7, 7)), scenery.random.Float(-20, 20)),
                      models::Boat);
    }
}

// A parabola through nine joints: at joint 4, t is 0 and the height -0.5 + 7.5 = 7 m; at joint 2,
// t is -0.5 and the height 5.125 m. The last joint gets no hanger, since it is already at the
// foot.
void DrawArch(Sketch& sketch, Color color) {
    constexpr int bays = 8;
    constexpr float span = 34, rise = 7.5f, foot = -0.5f;
    const auto top = [](int joint) {
        const float t = 2.0f * joint / bays - 1;
        return Vec3(deckEdge + 0.5f, foot + rise * (1 - t * t), t * span / 2);
    };
    for (int joint = 1; joint <= bays; ++joint) {
        sketch.mesh.Beam(top(joint - 1), top(joint), 0.7f, color);
        if (joint < bays) sketch.mesh.Beam(top(joint), {top(joint).x, foot, top(joint).z}, 0.18f, palette::white);
    }
}

}  // namespace

void BuildBridge(LevelSite& site, const Path& street) {
    Scenery& scenery = site.scenery;
    // A sweep with offsets to the right covers one side, so the reversed street supplies the
    // other.
    for (const Path& side : {street, street.Reversed()}) {
        scenery.Sweep(side, {{deckEdge, roads::kerbHeight}, {deckEdge + 1, roads::kerbHeight}, {deckEdge + 1, -2}},
                      palette::kerb, Scenery::Layer::Standing);
    }
    constexpr std::array paints{palette::red, palette::teal, palette::blue};
    const Color paint = scenery.random.Pick(paints);
    Pose middle = street.At(street.Length() / 2);
    scenery.Place(middle, [&](Sketch& sketch) { sketch.mesh.Mirrored([&] { DrawArch(sketch, paint); }); });

    // Only after the arches are placed, which need the height of the deck.
    middle.position.y = 0;
    for (const float yaw : {-90.0f, 90.0f}) DrawRiver(site, Turned(middle, yaw));
}

}  // namespace kerbside
