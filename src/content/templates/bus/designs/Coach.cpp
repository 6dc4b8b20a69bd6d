/*
 * Describes a high-floored coach: Coach() supplies the proportions and colours, and Trim, handed
 * over inside the design, applies the fittings to the finished hull. The front, the tail and the
 * sides each have a helper that writes to the same Coachwork. Many details are built in layers,
 * with a dark backing first and lamps or signs inside its outline, so a backing and its contents
 * have to move together.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

void Face(Coachwork& work) {
    const Hull& hull = work.hull;
    // The last argument is the distance off the hull. Half a layer keeps this backing close to the
    // surface, behind the sign, which covers 1.36 to 1.56 of its 1.3 to 1.62.
    hull.Patch(work.body, {hull.AcrossFront(2.5f), {1.3f, 1.62f}}, finish::black, Coachwork::layer / 2);
    work.Sign({hull.AcrossFront(1.6f), {1.36f, 1.56f}});
    hull.Slab(work.body, {hull.AcrossFront(2.3f), {1.14f, 1.2f}}, finish::chrome, 0.03f);
    work.FrontBumper(3.0f, {0.34f, 0.62f}, finish::stripe);
    work.Grille(hull, {hull.AcrossFront(1.0f), {0.72f, 1.04f}}, 4, finish::chrome);
    work.Pair({{hull.Front(1.4f), hull.Front(0.6f)}, {0.8f, 1.06f}}, finish::black);
    work.StripLamp(Lamp::Head, {{hull.Front(1.15f), hull.Front(0.65f)}, {0.85f, 1.01f}});
    work.StripLamp(Lamp::Indicator, {{hull.Front(1.36f), hull.Front(1.19f)}, {0.85f, 1.01f}});
    work.Mirrors(4.85f, 3.22f, {1.42f, 2.7f, 5.25f}, finish::body);
}

void Tail(Coachwork& work) {
    const Hull& hull = work.hull;
    work.RearBumper(3.1f, {0.34f, 0.66f}, finish::stripe);
    work.Grille(hull, {hull.AcrossRear(1.3f), {0.78f, 1.25f}}, 5, finish::seam);
    // The three lamps share this span and are stacked with gaps of 0.04, for example 1.22 to 1.26
    // between indicator and brake. The backing keeps the same 0.04 margin above and below them.
    const Span cluster{hull.Rear(0.82f), hull.Rear(1.12f)};
    work.Pair({cluster.Grown(0.04f), {0.78f, 1.84f}}, finish::black);
    work.StripLamp(Lamp::Brake, {cluster, {1.26f, 1.8f}});
    work.StripLamp(Lamp::Indicator, {cluster, {1.02f, 1.22f}});
    work.StripLamp(Lamp::Reverse, {cluster, {0.82f, 0.98f}});
    work.Sign({hull.AcrossRear(1.4f), {2.02f, 2.22f}});
    work.body.RoundedBox({0, 3.58f, -5.05f}, {2.05f, 0.1f, 0.6f}, 0.045f, finish::stripe);
    work.StripLamp(Lamp::Brake, {{hull.Rear(0), hull.Rear(0.45f)}, {3.16f, 3.23f}});
}

void Sides(Coachwork& work) {
    // Four uprights 1.3 apart outline three panels. The handles sit at the midpoints, -1.3, 0 and
    // 1.3, and end at 0.63, just under the decal that starts at 0.68.
    for (const float z : {-1.95f, -0.65f, 0.65f, 1.95f})
        work.Pair({Span::Around(z, 0.025f), {0.5f, 1.5f}}, finish::seam);
    for (const float z : {-1.3f, 0.0f, 1.3f}) work.Pair({Span::Around(z, 0.24f), {0.58f, 0.63f}}, finish::chrome);
    work.Pair({{-1.95f, 1.95f}, {1.5f, 1.525f}}, finish::seam);
    work.SideShape({{-5.1f, 1.7f}, {-4.55f, 1.7f}, {-3.65f, 0.5f}, {-4.2f, 0.5f}}, finish::roof);
    // The rear edge runs parallel to the shape before it, 0.13 further forward at both the top and
    // the bottom. The extra corner at 0.85 cuts the front edge off short of the wheel arch.
    work.SideShape({{-4.42f, 1.7f}, {-4.14f, 1.7f}, {-3.5f, 0.85f}, {-3.52f, 0.5f}}, finish::stripe);
    work.StripLamp(Lamp::Indicator, {{2.0f, 2.12f}, {0.55f, 0.63f}});
}

void Trim(Coachwork& work) {
    Face(work);
    Tail(work);
    Sides(work);
    work.RoofPod({-3.6f, -0.9f}, 0.2f, finish::roof);
    work.RoofHatch(0.6f);
    work.RoofHatch(2.7f);
}

}  // namespace

// The wheelbase repeats the distance between the arches, 2.8 + 2.8 = 5.6, so change both together.
// The windows, 2.0 to 3.05, lie within the black band from 1.94 to 3.12, and the windscreen ends
// at that band's upper edge.
BusDesign Coach() {
    return {
        .of = BusShape::coach,
        .shape = {.length = {-5.45f, 5.2f},
                  .height = {0.34f, 3.6f},
                  .frontCorner = 0.5f,
                  .rearCorner = 0.35f,
                  .roofEdge = 0.32f,
                  .bow = 0.16f,
                  .waist = 1.7f,
                  .frontRake = 0.65f,
                  .rearRake = 0.2f,
                  .sideRake = 0.09f,
                  .arches = {-2.8f, 2.8f}},
        .wheelbase = 5.6f,
        .floor = 1.15f,
        .bands = {{0.5f, finish::stripe},
                  {1.7f, finish::body},
                  {1.94f, finish::roof},
                  {3.12f, finish::black},
                  {3.6f, finish::body}},
        .windows = {{{-4.9f, 4.7f}, {2.0f, 3.05f}, 6}},
        .pillarWidth = 0.07f,
        .windscreens = {{1.62f, 3.12f}},
        .rearWindows = {{2.32f, 3.02f}},
        .windscreenWidth = 2.95f,
        .doors = {{3.58f, 4.6f}},
        .driverSetback = 1.55f,
        .upholstery = palette::purple,
        .decal = {{-1.9f, 1.9f}, {0.68f, 1.63f}},
        .rearDecal = 1.48f,
        .destination = "EXPRESS  -  AIRPORT  -  SEASIDE",
        .trim = Trim,
    };
}

}  // namespace kerbside
