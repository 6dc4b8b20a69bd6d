/*
 * Describes a streamlined bus with light strips, roof panels and a rear wing. FutureBus() returns
 * the data and passes Trim along with it; Trim runs the front, tail and roof helpers and then adds
 * the side details. Solid parts go into work.body and the light strips into work.neon, two
 * separate builders, so mirroring or placing one has to be done on the builder that receives the
 * part.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

// Shared by all the pieces put into work.neon here, so the strips change colour together.
constexpr Surface light{Color::white, Tint::Inner};

void Face(Coachwork& work) {
    const Hull& hull = work.hull;
    hull.Patch(work.body, {hull.AcrossFront(3.3f), {0.74f, 1.2f}}, finish::black, Coachwork::layer / 2);
    work.Sign({hull.AcrossFront(1.1f), {0.86f, 1.06f}});
    work.StripLamp(Lamp::Head, {{hull.Front(1.3f), hull.Front(0.68f)}, {0.92f, 1.03f}});
    work.StripLamp(Lamp::Indicator, {{hull.Front(1.58f), hull.Front(1.35f)}, {0.92f, 1.03f}});
    // This strip straddles the lower edge of the black panel at 0.74. Two layers, against the
    // panel's half layer, keep it in front where they overlap.
    hull.Patch(work.neon, {hull.AcrossFront(3.3f), {0.72f, 0.76f}}, light, 2 * Coachwork::layer);
    work.FrontBumper(3.4f, {0.28f, 0.5f}, finish::roof);
    work.Mirrors(4.55f, 1.45f, {1.42f, 1.95f, 4.5f}, finish::roof);
}

void Tail(Coachwork& work) {
    const Hull& hull = work.hull;
    hull.Patch(work.body, {hull.AcrossRear(2.9f), {1.16f, 1.52f}}, finish::black, Coachwork::layer);
    // The brake lamp fills the upper row and the next two share the lower one. With the panel
    // running from 1.16 to 1.52, both rows keep a margin of 0.05 and lie 0.06 apart.
    work.StripLamp(Lamp::Brake, {{hull.Rear(0), hull.Rear(1.38f)}, {1.37f, 1.47f}});
    work.StripLamp(Lamp::Indicator, {{hull.Rear(0.85f), hull.Rear(1.38f)}, {1.21f, 1.31f}});
    work.StripLamp(Lamp::Reverse, {{hull.Rear(0.45f), hull.Rear(0.8f)}, {1.21f, 1.31f}});
    work.Sign({hull.AcrossRear(1.3f), {1.62f, 1.8f}});
    work.RearBumper(3.2f, {0.28f, 0.56f}, finish::roof);
    hull.Patch(work.neon, {hull.AcrossRear(3.2f), {0.58f, 0.62f}}, light, Coachwork::layer);
}

void Top(Coachwork& work) {
    // Repeats the top of the shape in FutureBus(); the two have to agree or the panels float or
    // sink.
    constexpr float roof = 3.2f;
    for (int panel = 0; panel < 5; ++panel) {
        const Surface cells = finish::Plain(palette::blue.Shaded(0.45f)).Glossy();
        // The centres run from -2.3 to 1.9 in steps of 1.05, which leaves gaps of 0.1 between
        // panels 0.95 long. The middle one is at -0.2, where the light rails are centred too.
        work.body.Block({0, roof, -2.3f + 1.05f * panel}, {1.0f, 0.025f, 0.95f}, cells);
    }
    work.neon.Mirrored([&] { work.neon.Block({0.58f, roof, -0.2f}, {0.04f, 0.02f, 5.2f}, light); });
    // A wing on two swept fins.
    work.body.Mirrored([&] {
        // The turn of -90 degrees lays the outline's first coordinate along the bus, so -2.8 to
        // -5.0 are positions towards the rear. The feet start below the roof at 3.2, and the tips
        // at 3.5 end inside the wing, which spans 3.485 to 3.555.
        work.body.At({{0.7f, 0, 0}, Euler(0, -90, 0)}, [&] {
            work.body.Prism({{-2.8f, 3.1f}, {-4.3f, 2.9f}, {-5.0f, 3.5f}, {-4.5f, 3.5f}}, -0.04f, 0.04f,
                            finish::stripe);
        });
    });
    work.body.RoundedBox({0, 3.52f, -4.78f}, {2.2f, 0.07f, 0.6f}, 0.03f, finish::roof);
    // The wing's rear face is at -4.78 - 0.3 = -5.08, so the light sits 0.005 behind it and stays
    // visible.
    work.neon.Panel({0, 3.52f, -5.085f}, {2.0f, 0.035f}, -axis::forward, light);
}

void Trim(Coachwork& work) {
    Face(work);
    Tail(work);
    Top(work);
    // Patch writes to the builder it is given, so mirroring work.neon puts these strips on both
    // sides. The upper one ends at 1.52, where the body colour meets the black band.
    work.neon.Mirrored([&] {
        work.hull.Patch(work.neon, {{-4.5f, 3.45f}, {1.47f, 1.52f}}, light, Coachwork::layer);
        work.hull.Patch(work.neon, {{-2.1f, 2.1f}, {0.42f, 0.46f}}, light, Coachwork::layer);
    });
    for (const float z : {-4.35f, -4.1f, -3.85f}) {
        work.SideShape({{z - 0.12f, 1.2f}, {z, 1.2f}, {z + 0.28f, 0.65f}, {z + 0.16f, 0.65f}}, finish::roof);
    }
}

}  // namespace

// The windscreen starts at 1.2, the waist and also the top of the black front panel, so glass and
// panel read as one surface. It ends with the black band at 2.75.
BusDesign FutureBus() {
    return {
        .of = BusShape::futureBus,
        .shape = {.length = {-5.3f, 5.3f},
                  .height = {0.28f, 3.2f},
                  .frontCorner = 0.85f,
                  .rearCorner = 0.7f,
                  .roofEdge = 0.45f,
                  .bow = 0.12f,
                  .waist = 1.2f,
                  .frontRake = 1.45f,
                  .rearRake = 0.6f,
                  .sideRake = 0.16f,
                  .arches = {-2.8f, 2.8f}},
        .wheelbase = 5.6f,
        .floor = 0.7f,
        .bands = {{0.42f, finish::roof}, {1.52f, finish::body}, {2.75f, finish::black}, {3.2f, finish::body}},
        .windows = {{{-4.5f, 4.45f}, {1.58f, 2.65f}, 5}},
        .pillarWidth = 0.06f,
        .windowCorner = 0.18f,
        .windscreens = {{1.2f, 2.75f}},
        .rearWindows = {{1.9f, 2.65f}},
        .windscreenWidth = 3.3f,
        .rearWindowWidth = 2.2f,
        .doors = {{3.5f, 4.42f}},
        .driverSetback = 1.9f,
        .upholstery = palette::teal,
        .decal = {{-1.85f, 1.85f}, {0.5f, 1.43f}},
        .rearDecal = 0.9f,
        .destination = "X1  SKYPORT  -  TOMORROW PARK",
        .trim = Trim,
    };
}

}  // namespace kerbside
