/*
 * Describes a bus with two doors as data and dresses its shell with fittings. CityBus() returns
 * the measurements, paint bands, openings and colours, and stores Trim in the last field as a
 * function to be called with a Coachwork. Trim adds the front, rear, side and roof details through
 * that one object. The fittings carry heights of their own, so they must be moved by hand when a
 * band or an opening changes.
 */
#include "content/templates/bus/Coachwork.h"

namespace kerbside {
namespace {

void Face(Coachwork& work) {
    const Hull& hull = work.hull;
    work.Sign({hull.AcrossFront(1.85f), {2.6f, 2.85f}});
    work.FrontBumper(3.05f, {0.32f, 0.6f}, finish::plastic);
    work.Grille(hull, {hull.AcrossFront(0.95f), {0.7f, 0.98f}}, 3, finish::chrome);
    // The lamps that follow must stay within this panel: the round ones sit at 0.71 and 0.95 and
    // the indicator ends at 1.28, inside 0.56 to 1.32. All are centred on its middle height, (0.69
    // + 0.99) / 2 = 0.84.
    work.Pair({{hull.Front(1.32f), hull.Front(0.56f)}, {0.69f, 0.99f}}, finish::black);
    work.RoundLamp(Lamp::Head, hull.Front(0.71f), 0.84f, 0.095f);
    work.RoundLamp(Lamp::Head, hull.Front(0.95f), 0.84f, 0.095f);
    work.StripLamp(Lamp::Indicator, {{hull.Front(1.28f), hull.Front(1.11f)}, {0.74f, 0.94f}});
    work.Mirrors(4.62f, 2.6f, {1.45f, 2.15f, 5.05f}, finish::black);
}

void Tail(Coachwork& work) {
    const Hull& hull = work.hull;
    work.Sign({hull.AcrossRear(1.3f), {2.62f, 2.84f}});
    work.RearBumper(3.1f, {0.32f, 0.62f}, finish::plastic);
    work.Grille(hull, {hull.AcrossRear(1.3f), {0.7f, 0.98f}}, 4, finish::seam);
    work.Pair({{hull.Rear(0.78f), hull.Rear(1.08f)}, {0.68f, 1.46f}}, finish::black);
    work.TailLamps(0.93f, 1.31f, 0.1f);
    work.StripLamp(Lamp::Brake, {{hull.Rear(0.8f), hull.Rear(1.02f)}, {2.68f, 2.78f}});
}

void Trim(Coachwork& work) {
    Face(work);
    Tail(work);
    work.Sign({{1.4f, 3.0f}, {2.62f, 2.83f}});
    work.StripLamp(Lamp::Indicator, {{1.72f, 1.88f}, {0.4f, 0.48f}});
    work.Grille(work.hull, {work.hull.Opposite({-4.8f, -3.6f}), {0.65f, 1.2f}}, 5, finish::seam);
    work.RoofPod({-0.6f, 2.0f}, 0.24f, finish::body);
    work.RoofHatch(-2.0f);
    work.RoofHatch(3.3f);
    // Centred on the roof height, the box is half sunk into the roof. Its top is at 3.1 + 0.24 / 2
    // = 3.22, which is where the slats begin.
    work.body.RoundedBox({0, 3.1f, -4.1f}, {1.5f, 0.24f, 1.1f}, 0.08f, finish::roof);
    for (const float z : {-4.35f, -4.1f, -3.85f}) work.body.Block({0, 3.22f, z}, {1.1f, 0.01f, 0.1f}, finish::plastic);
}

}  // namespace

// A band is given by its upper edge, so the edges rise and the last one meets the top of the
// shape, 3.1. The decal, 0.52 to 1.35, fits inside the body band from 0.5 to 1.36.
BusDesign CityBus() {
    return {
        .of = BusShape::cityBus,
        .shape = {.length = {-5.3f, 4.9f}, .height = {0.32f, 3.1f}, .frontRake = 0.22f, .arches = {-2.6f, 2.6f}},
        .floor = 0.72f,
        .bands = {{0.5f, finish::plastic},
                  {1.36f, finish::body},
                  {1.5f, finish::stripe},
                  {2.56f, finish::black},
                  {2.85f, finish::body},
                  {3.1f, finish::roof}},
        .windows = {{{-4.95f, 4.55f}, {1.56f, 2.5f}, 7}},
        .windscreens = {{1.22f, 2.52f}},
        .rearWindows = {{1.68f, 2.48f}},
        .doors = {{3.35f, 4.45f}, {-4.45f, -3.35f}},
        .upholstery = palette::blue,
        .decal = {{-1.66f, 1.66f}, {0.52f, 1.35f}},
        .rearDecal = 1.18f,
        .destination = "12  CITY CENTRE  -  MARKET SQUARE",
        .trim = Trim,
    };
}

}  // namespace kerbside
