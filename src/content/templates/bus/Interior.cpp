/*
 * Furnishes the bus from its design: floor, steps, benches, cab and, where there is one, the upper
 * deck. Benches decides where benches stand, and both the modelled seats and SeatPlaces use it, so
 * passengers line up with the furniture. The cab is laid out from the driver's eyes, as is
 * SteeringWheelPose, which also places the steering column. The floor and the steering wheel are
 * built apart from ModelInterior's mesh.
 */
#include "content/templates/bus/Interior.h"

#include <algorithm>

#include "content/templates/bus/Finishes.h"
#include "content/templates/people/Figure.h"

namespace kerbside {
namespace {

constexpr float wall = 1.22f;
constexpr float benchMiddle = 0.72f;
constexpr float benchPitch = 0.86f;
constexpr float seatLegs = 0.3f;
constexpr float wellTop = Hull::wheelRadius + Hull::archRadius;
constexpr Surface flooring = finish::plastic.Glowing(0.3f);
constexpr Surface safetyYellow = finish::Plain(palette::yellow);

/// The middles of the two-seat benches on the floor of one deck, from the front.
std::vector<Vec3> Benches(const BusDesign& design, bool isUpstairs) {
    const float floor = isUpstairs ? design.upperFloor : design.floor;
    const float last = design.shape.length.from + design.shape.rearCorner + 0.25f;
    std::vector<Vec3> benches;
    // Rows run backwards from the driver's eyes, and on the lower deck start 1.05 behind them to
    // leave room for the cab.
    for (float z = design.DriverEyes().z - (isUpstairs ? 0 : 1.05f); z > last; z -= benchPitch) {
        const auto isOver = [z](float axle) { return std::abs(z - axle) < Hull::archRadius + 0.2f; };
        // A bench near an axle stands on the wheel housing. Its place is lowered by the legs that
        // Seat adds again: 1.11 - 0.3 = 0.81, unless the floor is higher already.
        const float y = std::ranges::any_of(design.shape.arches, isOver) ? std::max(floor, wellTop - seatLegs) : floor;
        const auto isInTheWay = [z](Span door) { return door.Grown(0.3f).Contains(z); };
        // Doors are on the right, so only the right-hand bench gives way, and it does so up to 0.3
        // beyond the opening.
        if (isUpstairs || std::ranges::none_of(design.doors, isInTheWay)) benches.emplace_back(benchMiddle, y, z);
        benches.emplace_back(-benchMiddle, y, z);
    }
    return benches;
}

// `place` is at the level of the floor; the height of the legs is added here.
void Seat(MeshBuilder& mesh, Vec3 place, float width, Color color) {
    const Surface cloth = finish::Plain(color).Glowing(0.3f);
    mesh.Block(place + Vec3(0, seatLegs, 0.05f), {width, 0.14f, 0.46f}, cloth);
    mesh.Block(place + Vec3(0, seatLegs, -0.22f), {width, 0.8f, 0.1f}, cloth);
}

void Doorway(MeshBuilder& mesh, const BusDesign& design, Span door) {
    const Span rise{design.shape.height.from, design.floor};
    const float edge = wall - 0.03f;
    mesh.Panel({edge, rise.Middle(), door.Middle()}, {door.Length(), rise.Length()}, axis::right, finish::rubber);
    // One yellow edge halfway up and one at the floor, which makes two steps of the entrance.
    for (const float y : {rise.Middle(), rise.to}) {
        mesh.Box({edge - 0.03f, y, door.Middle()}, {0.08f, 0.04f, door.Length()}, safetyYellow);
    }
    const Vec3 pole{0.85f, design.floor, door.from - 0.05f};
    mesh.Beam(pole, {pole.x, design.DoorHeight().to, pole.z}, 0.035f, safetyYellow);
}

// The layers lie 0.002 apart, each nearer the driver than the one beneath, so that they don't
// flicker through each other: rim, face, marks, needle, cap.
void Dial(MeshBuilder& mesh, Vec2 at, float radius, float needle) {
    const Vec3 facing = -axis::forward;
    constexpr int sides = 24;
    mesh.Disc({at, -0.004f}, radius, facing, finish::chrome, sides);
    mesh.Disc({at, -0.006f}, radius * 0.88f, facing, finish::Plain(palette::white).Glowing(), sides);
    // `reach` is in shares of the radius, measured from the centre, and the turn is about the
    // centre too. The needle's -0.15 to 0.72 therefore leaves a short tail on the far side of the
    // pivot.
    const auto stroke = [&](float degrees, Span reach, float width, float depth, Color color) {
        mesh.At({{at, -depth}, Euler(0, 0, degrees)}, [&] {
            mesh.Panel({0, radius * reach.Middle(), 0}, {width, radius * reach.Length()}, facing, finish::Plain(color));
        });
    };
    for (int mark = -120; mark <= 120; mark += 30) {
        // Of the nine marks, those at -120 and -90 are red.
        stroke(mark, {0.62f, 0.82f}, 0.005f, 0.008f, mark < -60 ? palette::red : palette::charcoal);
    }
    stroke(needle, {-0.15f, 0.72f}, 0.007f, 0.01f, palette::red);
    mesh.Disc({at, -0.012f}, radius * 0.14f, facing, finish::black, 8);
}

/// A display with the line and its stops, the next of them picked out.
void RouteDisplay(MeshBuilder& mesh, Vec2 at) {
    const Vec3 facing = -axis::forward;
    mesh.Panel({at, -0.004f}, {0.26f, 0.1f}, facing, finish::Plain(palette::teal.Shaded(0.6f)).Glowing(0.15f));
    mesh.Panel({at, -0.006f}, {0.2f, 0.008f}, facing, finish::Plain(palette::white).Glowing());
    for (int stop = 0; stop < 4; ++stop) {
        const bool isNext = stop == 1;
        // The stops are centred on the display at -0.096, -0.032, 0.032 and 0.096, just within the
        // ends of the line, which is 0.2 long.
        mesh.Disc({at.x + 0.064f * (stop - 1.5f), at.y, -0.008f}, isNext ? 0.02f : 0.012f, facing,
                  finish::Plain(isNext ? palette::yellow : palette::white).Glowing(), 10);
    }
}

void Cab(MeshBuilder& mesh, const BusDesign& design, std::uint64_t seed) {
    const Vec3 eyes = design.DriverEyes();
    // Worked back from the eyes, so that the seated figure's eyes come to the height the design
    // gives.
    const Vec3 seat{eyes.x, eyes.y - Figure::seatedEyeHeight, eyes.z - 0.02f};
    Seat(mesh, seat, 0.52f, palette::charcoal);
    mesh.At({seat}, [&] { Figure::Driver(seed).ModelDriving(mesh); });

    mesh.RoundedBox({0, eyes.y - 0.88f, eyes.z + 0.93f}, {2.05f, 0.66f, 0.34f}, 0.08f, finish::plastic);
    // Inside this tilted frame, negative Z is towards the driver; the instruments' small depths
    // count from its origin.
    mesh.At({eyes + Vec3(0, -0.47f, 0.86f), Euler(22, 0, 0)}, [&] {
        mesh.RoundedBox({0.17f, -0.03f, 0.07f}, {1.0f, 0.27f, 0.14f}, 0.04f, finish::rubber);
        Dial(mesh, {-0.09f, 0}, 0.075f, 50);
        Dial(mesh, {0.09f, 0}, 0.075f, 15);
        RouteDisplay(mesh, {0.45f, 0.02f});
        for (int button = 0; button < 4; ++button) {
            // The four buttons are centred under the route display, at 0.45, and need as many
            // accents in the palette.
            mesh.Panel({0.345f + 0.07f * button, -0.075f, -0.004f}, {0.045f, 0.035f}, -axis::forward,
                       finish::Plain(palette::accents[button]));
        }
    });
    if (design.bonnet > 0) {
        // Needs at least one windscreen in a design with a bonnet.
        const Vec3 cowl{0, design.windscreens.front().from - 0.3f, design.shape.length.to - 0.14f};
        mesh.Block(cowl, {1.7f, 0.3f, 0.26f}, finish::plastic);
    }
    const Pose wheel = SteeringWheelPose(design);
    // The column follows the wheel's own Z, about which the wheel turns, so the two stay in line
    // if the pose changes.
    mesh.Beam(wheel.position, wheel * Vec3(0, 0, 0.4f), 0.07f, finish::rubber);
}

void UpperDeck(MeshBuilder& mesh, const BusDesign& design, std::uint64_t seed) {
    const Hull hull(design.shape);
    hull.Deck(mesh, design.upperFloor, axis::up, flooring);
    // The ceiling of the lower deck, 0.06 below the upper floor, which gives the deck its
    // thickness.
    hull.Deck(mesh, design.upperFloor - 0.06f, -axis::up, finish::lining);
    const std::vector<Vec3> benches = Benches(design, true);
    for (std::size_t index = 0; index < benches.size(); ++index) {
        Seat(mesh, benches[index], 0.86f, design.upholstery);
        // Upstairs the benches alternate right and left, and seven is odd, so the sightseers at 0,
        // 7 and 14 sit on alternate sides. Adding the index gives each a seed of its own.
        const bool hasSightseer = index % 7 == 0;
        if (hasSightseer) mesh.At({benches[index]}, [&] { Figure(seed + index).ModelSeated(mesh); });
    }
}

}  // namespace

std::vector<Vec3> SeatPlaces(const BusDesign& design) {
    std::vector<Vec3> places;
    // The window seats go first.
    for (const float fromMiddle : {0.93f, 0.5f}) {
        for (const Vec3 bench : Benches(design, false)) {
            // Each bench holds two, at 0.93 by the window and 0.5 by the aisle, about its middle
            // of 0.72. The outer loop takes the window seat of all benches before any seat by the
            // aisle.
            places.emplace_back(bench.x > 0 ? fromMiddle : -fromMiddle, bench.y, bench.z);
        }
    }
    return places;
}

void ModelFloor(MeshBuilder& mesh, const BusDesign& design) {
    constexpr float aisle = 0.55f;
    const HullShape& shape = design.shape;
    const auto strip = [&](Span across, Span along, float y) {
        mesh.Panel({across.Middle(), y, along.Middle()}, {across.Length(), along.Length()}, axis::up, flooring);
    };
    const Span whole{shape.length.from + 0.06f, shape.length.to - 0.06f};
    strip({-aisle, aisle}, whole, design.floor);
    mesh.Box({0, shape.height.from + 0.08f, (whole.from + design.Nose()) / 2},
             {2 * aisle, 0.2f, design.Nose() - whole.from - 0.7f}, finish::rubber);

    mesh.Mirrored([&] {
        // The side strips stop short of the ends, so that their outer corners don't stick out
        // through the body's rounded ones. `from` then moves forward past each housing, which
        // relies on the arches being listed from rear to front.
        float from = whole.from + shape.rearCorner * 0.7f;
        for (const float axle : shape.arches) {
            const Span well = Span::Around(axle, 2 * Hull::archRadius);
            strip({aisle, wall}, {from, well.from}, design.floor);
            strip({aisle, wall}, well, std::max(wellTop, design.floor));
            from = well.to;
            // A floor at 1.11 or higher already covers the wheels, so the housing needs no walls.
            if (design.floor >= wellTop) continue;
            const Span rise{design.floor, wellTop};
            // The wall towards the aisle; the loop below closes the housing's front and rear.
            mesh.Panel({aisle - 0.01f, rise.Middle(), axle}, {well.Length(), rise.Length()}, -axis::right, flooring);
            for (const float end : {-1.0f, 1.0f}) {
                mesh.Panel({(aisle + wall) / 2, rise.Middle(), axle + end * Hull::archRadius},
                           {wall - aisle, rise.Length()}, axis::forward * end, flooring);
            }
        }
        strip({aisle, wall}, {from, whole.to - shape.frontCorner * 0.7f}, design.floor);
    });
}

MeshPtr ModelInterior(const BusDesign& design, std::uint64_t seed) {
    MeshBuilder mesh;
    for (const Span door : design.doors) Doorway(mesh, design, door);
    for (const Vec3 bench : Benches(design, false)) Seat(mesh, bench, 0.86f, design.upholstery);
    Cab(mesh, design, seed);
    // An upperFloor of 0 means a single-decker.
    if (design.upperFloor > 0) UpperDeck(mesh, design, seed);
    return mesh.Build();
}

Pose SteeringWheelPose(const BusDesign& design) {
    return {design.DriverEyes() + Vec3(0, -0.46f, 0.56f), Euler(52, 0, 0)};
}

MeshPtr ModelSteeringWheel() {
    constexpr float radius = 0.21f;
    MeshBuilder mesh;
    mesh.Torus(Vec3(0), axis::forward, radius, 0.022f, finish::Plain(palette::wood), 28);
    for (const Vec3 spoke : {axis::right, -axis::right, -axis::up}) {
        // The spokes meet 0.03 beyond the rim's plane, away from the driver, which makes the wheel
        // slightly dished.
        mesh.Beam({0, 0, 0.03f}, spoke * radius, 0.03f, finish::steel);
    }
    return mesh.Disc(Vec3(0), 0.06f, -axis::forward, finish::black, 8).Build();
}

}  // namespace kerbside
