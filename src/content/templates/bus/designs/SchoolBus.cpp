/*
 * Describes a bus with its engine compartment in front of the cabin. SchoolBus() gives the shape
 * of the cabin alone, ending at 1.95; Nose adds a second hull for the bonnet and fits the front
 * parts to that. The other helpers add the lamps over the windows, the tail with its emergency
 * door, and the stop sign on the side. Positions on the bonnet and on the cabin belong to
 * different hulls and can't be exchanged.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

void Nose(Coachwork& work) {
    // The bonnet starts at 1.6, inside the cabin that ends at 1.95, so the overlap leaves no gap
    // between them.
    const Hull bonnet = work.Bonnet({.length = {1.6f, 3.75f},
                                     .height = {0.55f, 1.76f},
                                     .halfWidth = 0.82f,
                                     .frontCorner = 0.25f,
                                     .rearCorner = 0.1f,
                                     .waist = 1.2f,
                                     .frontRake = 0.08f},
                                    finish::stripe, finish::body);
    bonnet.Patch(work.body, {bonnet.AcrossFront(1.2f), {0.74f, 1.5f}}, finish::chrome, Coachwork::layer / 2);
    work.Grille(bonnet, {bonnet.AcrossFront(1.08f), {0.8f, 1.44f}}, 6, finish::chrome);
    work.body.RoundedBox({0, 0.56f, 3.82f}, {2.45f, 0.28f, 0.3f}, 0.07f, finish::rubber);
    // The bumper's front face is at 3.82 + 0.3 / 2 = 3.97; the plate is 0.01 ahead of it so that
    // it isn't buried.
    work.Plate({0, 0.56f, 3.98f}, axis::forward);
    work.body.Mirrored([&] { work.body.RoundedBox({1.0f, 0.94f, 3.42f}, {0.46f, 0.5f, 0.55f}, 0.08f, finish::body); });
    // These lamps take a point and a direction because they sit on the boxes above, not on a hull.
    // The boxes' front face is at 3.42 + 0.55 / 2 = 3.695, so moving them means moving both lamps.
    work.RoundLamp(Lamp::Head, {1.02f, 0.98f, 3.695f}, axis::forward, 0.125f);
    work.RoundLamp(Lamp::Indicator, {1.02f, 0.78f, 3.695f}, axis::forward, 0.045f);
    work.Mirrors(1.74f, 1.72f, {1.52f, 2.15f, 1.85f}, finish::black);
}

/// The warning lamps and the sign over the windscreen and the rear window.
void Brows(Coachwork& work) {
    const Hull& hull = work.hull;
    work.Sign({hull.AcrossFront(1.0f), {2.58f, 2.76f}});
    work.Sign({hull.AcrossRear(1.0f), {2.58f, 2.76f}});
    // Each pass places one kind of lamp at the same offset front and rear, the indicator inside
    // and the brake outside. The height 2.67 is the middle of the signs, 2.58 to 2.76.
    for (const auto& [offset, kind] : {std::pair{0.7f, Lamp::Indicator}, {0.94f, Lamp::Brake}}) {
        work.RoundLamp(kind, hull.Front(offset), 2.67f, 0.085f);
        work.RoundLamp(kind, hull.Rear(offset), 2.67f, 0.085f);
    }
}

void Tail(Coachwork& work) {
    const Hull& hull = work.hull;
    work.RearBumper(3.0f, {0.5f, 0.78f}, finish::rubber);
    work.TailLamps(0.95f, 1.52f, 0.105f);
    // The emergency door.
    work.Pair({Span::Around(hull.Rear(0.73f), 0.03f), {0.82f, 1.8f}}, finish::black);
    // Starting at offset 0, the two halves meet in the middle and form the door's lower edge
    // between the uprights at 0.73.
    work.Pair({{hull.Rear(0), hull.Rear(0.73f)}, {0.82f, 0.85f}}, finish::black);
    hull.Slab(work.body, {Span::Around(hull.Rear(0.5f), 0.26f), {1.05f, 1.1f}}, finish::black, 0.04f);
}

void StopArm(Coachwork& work) {
    const Vec3 center{-1.29f, 1.5f, 0.95f};
    // With eight sides, a corner comes every 45 degrees; half of that, 22.5, turns the octagon so
    // that flat edges lie at the top and bottom.
    work.body.At({center, Euler(22.5f, 0, 0)}, [&] {
        work.body.Disc(Vec3(0), 0.29f, -axis::right, finish::Plain(palette::white), 8);
        // One layer further out than the white disc, and 0.04 smaller in radius, which leaves a
        // white rim.
        work.body.Disc({-Coachwork::layer, 0, 0}, 0.25f, -axis::right, finish::Plain(palette::red), 8);
    });
    // Placed outside the turned block so that the bar stays level, and 0.02 outward so that it
    // lies in front of the discs.
    work.body.Panel(center - axis::right * 0.02f, {0.32f, 0.08f}, -axis::right, finish::Plain(palette::white));
}

void Trim(Coachwork& work) {
    Nose(work);
    Brows(work);
    Tail(work);
    StopArm(work);
    for (const float y : {0.85f, 1.25f, 1.68f}) work.Rail({-5.0f, 1.7f}, Span::Around(y, 0.07f), finish::stripe);
    work.Rail({-4.8f, 0.5f}, Span::Around(2.2f, 0.03f), finish::steel);
    work.RoofHatch(-3.2f);
    work.RoofHatch(-0.4f);
    // The beacon starts at 3.05, just under the roof top of 3.08, so no gap shows beneath it.
    work.body.Cylinder({0, 3.05f, -4.2f}, {0, 3.22f, -4.2f}, 0.08f, finish::Plain(palette::orange).Glowing());
}

}  // namespace

// Only the rear arch is cut into the cabin. The front axle is at -2.7 + 5.4 = 2.7, under the
// bonnet. The decal ends at 0.55 to stay clear of the door, which begins at 0.62.
BusDesign SchoolBus() {
    return {
        .of = BusShape::schoolBus,
        .shape = {.length = {-5.25f, 1.95f},
                  .height = {0.5f, 3.08f},
                  .frontCorner = 0.25f,
                  .rearCorner = 0.25f,
                  .roofEdge = 0.5f,
                  .bow = 0.05f,
                  .waist = 1.8f,
                  .frontRake = 0.14f,
                  .rearRake = 0,
                  .sideRake = 0.03f,
                  .arches = {-2.7f}},
        .wheelbase = 5.4f,
        .bonnet = 2,
        .floor = 0.92f,
        .bands = {{0.6f, finish::stripe}, {2.83f, finish::body}, {3.08f, finish::roof}},
        .windows = {{{-4.85f, 1.7f}, {1.8f, 2.52f}, 8}},
        .pillarWidth = 0.14f,
        .windowCorner = 0.07f,
        .windscreens = {{1.8f, 2.53f}},
        .rearWindows = {{1.82f, 2.48f}},
        .windscreenWidth = 2.62f,
        .doors = {{0.62f, 1.62f}},
        .driverSetback = 1.2f,
        .upholstery = palette::green.Shaded(0.7f),
        .decal = {{-2.05f, 0.55f}, {0.93f, 1.62f}},
        .rearDecal = 1.45f,
        .destination = "SCHOOL BUS  -  CHILDREN ON BOARD",
        .trim = Trim,
    };
}

}  // namespace kerbside
