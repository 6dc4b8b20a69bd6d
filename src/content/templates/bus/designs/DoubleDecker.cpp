/*
 * Describes a bus with two decks. DoubleDecker() lists separate glass for each deck, and its Trim
 * function adds the front and tail fittings, side signs and roof hatches when it is called with a
 * Coachwork. The signs occupy the strip between the two rows of windows, so their heights depend
 * on both decks.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

void Face(Coachwork& work) {
    const Hull& hull = work.hull;
    work.Sign({hull.AcrossFront(1.8f), {2.56f, 2.9f}});
    work.FrontBumper(3.0f, {0.3f, 0.54f}, finish::rubber);
    // A chrome frame for the grille: it is 0.05 wider on each side and 0.04 taller at each end,
    // and lies only half a layer off the hull so that the grille can stand in front.
    hull.Patch(work.body, {hull.AcrossFront(1.06f), {0.6f, 1.06f}}, finish::chrome, Coachwork::layer / 2);
    work.Grille(hull, {hull.AcrossFront(0.96f), {0.64f, 1.02f}}, 4, finish::chrome);
    work.RoundLamp(Lamp::Head, hull.Front(0.8f), 0.83f, 0.14f);
    work.RoundLamp(Lamp::Indicator, hull.Front(1.12f), 0.83f, 0.065f);
    // This post divides the upper windscreen, so its 3.1 to 3.85 has to match that opening
    // exactly.
    hull.Slab(work.body, {hull.AcrossFront(0.07f), {3.1f, 3.85f}}, finish::body, 0.02f);
    work.Mirrors(4.4f, 2.42f, {1.45f, 2.0f, 4.95f}, finish::black);
}

void Tail(Coachwork& work) {
    const Hull& hull = work.hull;
    work.Sign({hull.AcrossRear(1.5f), {2.58f, 2.88f}});
    work.RearBumper(3.1f, {0.3f, 0.56f}, finish::rubber);
    work.Grille(hull, {hull.AcrossRear(1.3f), {0.64f, 0.96f}}, 4, finish::seam);
    work.TailLamps(0.93f, 1.3f, 0.105f);
    // Level with the middle of the rear sign, (2.58 + 2.88) / 2 = 2.73, and outside the sign's
    // half width of 0.75.
    work.RoundLamp(Lamp::Brake, hull.Rear(0.98f), 2.73f, 0.07f);
}

void Trim(Coachwork& work) {
    Face(work);
    Tail(work);
    const Span sideSign{-1.5f, 1.5f};
    // Opposite gives the matching span on the other side of the hull, so one sign is made for each
    // side. Its height fits between the lower windows, which end at 2.28, and the upper ones,
    // which start at 3.1.
    for (const Span girth : {sideSign, work.hull.Opposite(sideSign)}) work.Sign({girth, {2.58f, 2.88f}});
    work.StripLamp(Lamp::Indicator, {{1.74f, 1.88f}, {0.5f, 0.58f}});
    for (const float z : {-3.0f, -0.4f, 2.2f}) work.RoofHatch(z);
}

}  // namespace

// The glass lists hold the lower deck first and the upper deck second. The upper sill is 3.1 -
// 2.42 = 0.68 above its floor, so raising upperFloor means raising the second entries, the upper
// bands and the signs as well.
BusDesign DoubleDecker() {
    return {
        .of = BusShape::doubleDecker,
        .shape = {.length = {-5.2f, 4.75f},
                  .height = {0.3f, 4.22f},
                  .frontCorner = 0.42f,
                  .rearCorner = 0.4f,
                  .roofEdge = 0.34f,
                  .waist = 2.48f,
                  .frontRake = 0.3f,
                  .rearRake = 0.16f,
                  .sideRake = 0.08f,
                  .arches = {-2.6f, 2.6f}},
        .floor = 0.6f,
        .upperFloor = 2.42f,
        .bands = {{0.44f, finish::rubber},
                  {2.36f, finish::body},
                  {2.48f, finish::stripe},
                  {3.98f, finish::body},
                  {4.22f, finish::roof}},
        .windows = {{{-4.8f, 4.33f}, {1.48f, 2.28f}, 7}, {{-4.8f, 4.33f}, {3.1f, 3.82f}, 7}},
        .pillarWidth = 0.15f,
        .windowCorner = 0.13f,
        .windscreens = {{1.2f, 2.3f}, {3.1f, 3.85f}},
        .rearWindows = {{1.55f, 2.25f}, {3.1f, 3.8f}},
        .doors = {{3.3f, 4.28f}, {-4.4f, -3.35f}},
        .upholstery = palette::orange.Shaded(0.85f),
        .decal = {{-1.7f, 1.7f}, {0.54f, 1.39f}},
        .rearDecal = 1.24f,
        .destination = "88  GRAND TOUR  -  ALL THE SIGHTS",
        .trim = Trim,
    };
}

}  // namespace kerbside
