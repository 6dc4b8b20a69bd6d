#pragma once

#include <vector>

#include "content/templates/bus/Bus.h"
#include "content/templates/bus/Hull.h"

namespace kerbside {

class Coachwork;

/// All that makes one bus differ from the others. Lengths are along Z and heights above the road.
struct BusDesign {
    /// A belt of one finish around the body, from the belt below it up to `top`.
    struct Band {
        float top;
        Surface surface;
    };
    /// Equal panes along each side; on the right, the doors displace them.
    struct WindowRow {
        Span length;
        Span height;
        int panes;
    };

    /// The shape that this design gives a bus, which its maker sets; `DesignOf` holds its switch to it.
    BusShape of;
    HullShape shape;
    float wheelbase = 5.2f;
    /// How far the bonnet reaches ahead of the body, if there is one.
    float bonnet = 0;
    float floor = 0.7f;
    /// 0 for a single-decker.
    float upperFloor = 0;
    std::vector<Band> bands;

    /// The first is the lower deck's.
    std::vector<WindowRow> windows;
    float pillarWidth = 0.1f;
    float windowCorner = 0.08f;
    /// The heights of the front and rear windows, the driver's first, and their widths round the body.
    std::vector<Span> windscreens, rearWindows;
    float windscreenWidth = 2.8f, rearWindowWidth = 1.8f;
    /// The front door first.
    std::vector<Span> doors;

    /// From the front of the body back to the driver's eyes.
    float driverSetback = 1.35f;
    Color upholstery;
    Hull::Area decal;
    /// The height of the middle of the decal on the rear.
    float rearDecal = 1.4f;
    /// What the destination signs say.
    const char* destination = "";

    /// Adds the lamps, bumpers and all else that gives the bus its face.
    void (*trim)(Coachwork&) = nullptr;

    float Nose() const { return shape.length.to + bonnet; }
    Span DoorHeight() const { return {shape.height.from + 0.06f, windows.front().height.to}; }
    Vec3 DriverEyes() const { return {-0.62f, floor + 1.42f, shape.length.to - driverSetback}; }
};

/// The shape of bus number `index`. Throws when there is no such bus.
const BusDesign& DesignOf(int index);

// One for each `BusShape`.
BusDesign CityBus();
BusDesign Coach();
BusDesign SchoolBus();
BusDesign FutureBus();
BusDesign VintageBus();
BusDesign DoubleDecker();

}  // namespace kerbside
