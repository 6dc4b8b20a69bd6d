/*
 * Describes an old-fashioned bus with a separate bonnet and luggage on its roof. VintageBus()
 * returns the data for the cabin and hands over Trim, which builds the nose on a hull of its own,
 * loads the roof rack and then fits signs, window posts and lamps to the cabin. The rack needs
 * only the mesh builder and finds the roof through roofTop, the constant that also sets the
 * cabin's height.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

// Sets the height of the shape, the end of the last paint band and the base of the rack and
// luggage, so that they can't drift apart.
constexpr float roofTop = 2.95f;

void Nose(Coachwork& work) {
    const Hull bonnet = work.Bonnet({.length = {1.3f, 3.45f},
                                     .height = {0.55f, 1.68f},
                                     .halfWidth = 0.66f,
                                     .frontCorner = 0.32f,
                                     .rearCorner = 0.1f,
                                     .roofEdge = 0.36f,
                                     .waist = 1.1f,
                                     .frontRake = 0.06f},
                                    finish::body, finish::stripe);
    MeshBuilder& body = work.body;
    bonnet.Patch(body, {bonnet.AcrossFront(0.92f), {0.62f, 1.5f}}, finish::chrome, Coachwork::layer);
    for (int slot = -3; slot <= 3; ++slot) {
        // Seven dark slots at offsets from -0.345 to 0.345 fit within the chrome plate's half
        // width of 0.46. They lie two layers out because the plate already takes up the first.
        bonnet.Patch(body, {Span::Around(bonnet.Front(slot * 0.115f), 0.065f), {0.7f, 1.42f}}, finish::black,
                     2 * Coachwork::layer);
    }
    body.Beam({0, 1.68f, 1.7f}, {0, 1.68f, 3.1f}, 0.04f, finish::chrome);
    body.Cone({0, 1.68f, 3.05f}, {0, 1.84f, 3.14f}, 0.05f, 0, finish::chrome, 5);
    body.RoundedBox({0, 0.52f, 3.6f}, {2.3f, 0.16f, 0.16f}, 0.06f, finish::chrome);
    // Just ahead of the bumper, whose front face is at 3.6 + 0.16 / 2 = 3.68.
    work.Plate({0, 0.52f, 3.69f}, axis::forward);
    body.Mirrored([&] {
        // The lamp housing flares from 0.06 to 0.2 and ends at 3.17. The head lamp below shares
        // its axis and sits 0.01 inside the rim, so the two have to move together.
        body.Cone({0.9f, 1.25f, 2.8f}, {0.9f, 1.25f, 3.17f}, 0.06f, 0.2f, finish::chrome, 10);
        // These brackets end at 3.55, inside the bumper that begins at 3.52, so they join without
        // a gap.
        body.Beam({0.55f, 0.52f, 3.0f}, {0.55f, 0.52f, 3.55f}, 0.08f, finish::rubber);
    });
    work.RoundLamp(Lamp::Head, {0.9f, 1.25f, 3.16f}, axis::forward, 0.165f);
    work.RoundLamp(Lamp::Indicator, {0.95f, 0.8f, 3.14f}, axis::forward, 0.055f);
    work.Mirrors(1.35f, 1.62f, {1.5f, 2.0f, 1.5f}, finish::chrome);
}

void RoofRack(MeshBuilder& body) {
    constexpr float rail = roofTop + 0.24f;
    constexpr Span rack{-3.0f, -0.1f};
    body.Mirrored([&] {
        body.Beam({0.66f, rail, rack.from}, {0.66f, rail, rack.to}, 0.04f, finish::chrome);
        for (const float z : {rack.from, rack.Middle(), rack.to}) {
            // The posts start 0.05 below the roof top, which sinks their feet into the roof.
            body.Beam({0.66f, roofTop - 0.05f, z}, {0.66f, rail, z}, 0.04f, finish::chrome);
        }
    });
    // The cross rails stay outside the mirrored block because each already reaches from one side
    // to the other.
    for (const float z : {rack.from, rack.to}) body.Beam({-0.66f, rail, z}, {0.66f, rail, z}, 0.04f, finish::chrome);

    struct Case {
        // Seen from above: x is across the bus, and y is the position along it, which becomes z
        // below.
        Vec2 place;
        Vec3 size;
        Color color;
    };
    // The bags have to fit between the rails, from -3.0 to -0.1. The second and third stand side
    // by side: one ends at -0.28 + 0.275 = -0.005 and the other starts at 0.32 - 0.24 = 0.08.
    for (const Case& bag : {Case{{0, -2.5f}, {1.05f, 0.4f, 0.66f}, palette::wood},
                            Case{{-0.28f, -1.55f}, {0.55f, 0.3f, 0.9f}, palette::red.Shaded(0.8f)},
                            Case{{0.32f, -1.5f}, {0.48f, 0.42f, 0.7f}, palette::yellow.Shaded(0.9f)},
                            Case{{0.05f, -0.6f}, {0.9f, 0.26f, 0.6f}, palette::bark}}) {
        const Vec3 base{bag.place.x, roofTop, bag.place.y};
        body.Block(base, bag.size, finish::Plain(bag.color));
        // The straps scale with the bag: at a width of 1.05 they are 0.294 from its middle. They
        // are 0.01 taller and 0.02 deeper than the bag so that they show on its top, front and
        // back.
        for (const float side : {-0.28f, 0.28f}) {
            body.Block(base + axis::right * bag.size.x * side, {0.05f, bag.size.y + 0.01f, bag.size.z + 0.02f},
                       finish::Plain(palette::cream));
        }
    }
}

void Trim(Coachwork& work) {
    const Hull& hull = work.hull;
    Nose(work);
    RoofRack(work.body);
    work.Sign({hull.AcrossFront(1.2f), {2.47f, 2.64f}});
    work.Sign({hull.AcrossRear(1.0f), {2.42f, 2.58f}});
    // The two posts divide the windscreen and the rear window, and repeat the heights of those
    // openings exactly.
    hull.Slab(work.body, {hull.AcrossFront(0.05f), {1.72f, 2.42f}}, finish::chrome, 0.02f);
    hull.Slab(work.body, {hull.AcrossRear(0.07f), {1.8f, 2.34f}}, finish::roof, 0.02f);
    work.RearBumper(3.0f, {0.45f, 0.64f}, finish::chrome);
    work.TailLamps(0.9f, 1.3f, 0.09f);
    work.Rail({-3.6f, 1.3f}, Span::Around(1.47f, 0.035f), finish::chrome);
}

}  // namespace

// The cabin has one arch, at the rear; the front axle is at -2.4 + 4.8 = 2.4, beneath the bonnet.
// The decal stops at 0.27, just before the door at 0.3.
BusDesign VintageBus() {
    return {
        .of = BusShape::vintageBus,
        .shape = {.length = {-4.5f, 1.68f},
                  .height = {0.45f, roofTop},
                  .frontCorner = 0.4f,
                  .rearCorner = 0.8f,
                  .roofEdge = 0.5f,
                  .bow = 0.1f,
                  .waist = 1.45f,
                  .frontRake = 0.22f,
                  .rearRake = 0.45f,
                  .sideRake = 0.08f,
                  .arches = {-2.4f}},
        .wheelbase = 4.8f,
        .bonnet = 2,
        .floor = 0.8f,
        .bands = {{0.6f, finish::stripe}, {1.45f, finish::body}, {1.62f, finish::stripe}, {roofTop, finish::roof}},
        .windows = {{{-3.7f, 1.3f}, {1.72f, 2.4f}, 6}},
        .pillarWidth = 0.14f,
        .windowCorner = 0.16f,
        .windscreens = {{1.72f, 2.42f}},
        .rearWindows = {{1.8f, 2.34f}},
        .windscreenWidth = 2.72f,
        .rearWindowWidth = 1.6f,
        .doors = {{0.3f, 1.22f}},
        .driverSetback = 1.25f,
        .upholstery = palette::red.Shaded(0.7f),
        .decal = {{-1.75f, 0.27f}, {0.72f, 1.32f}},
        .rearDecal = 1.05f,
        .destination = "OLD TOWN  -  HARBOUR  -  THE PIER",
        .trim = Trim,
    };
}

}  // namespace kerbside
