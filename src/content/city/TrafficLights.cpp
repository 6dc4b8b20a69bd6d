/*
 * Builds the lights of a crossroads and of a timed crossing out of the same masts and lamps. The
 * mast with its dark lamps is fixed scenery, while each lit lamp is an object of its own that
 * covers the dark one. Red and orange carry the bar that holds traffic, so switching the lamp
 * object switches picture and obstacle together. At a crossroads the lamps go to a `Signal` for
 * each arm, and those to one `SignalSystem`; at a timed crossing they go to a `CrossingWarden`.
 */
#include "content/city/TrafficLights.h"

#include <ranges>

#include "content/city/BoxJunction.h"
#include "content/city/CrossingWarden.h"
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/levels/LevelSite.h"
#include "content/templates/people/People.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/traffic/Chowk.h"
#include "game/traffic/Signal.h"
#include "game/traffic/SignalSystem.h"
#include "game/traffic/TrafficMove.h"

// A light is modelled from the middle of its stop line, looking the way that the traffic goes.

namespace kerbside {
namespace {

// Shared by the stop line, the lit strip and the triggers, so that what is painted and what stops
// cars are equally wide.
constexpr float laneWidth = roads::halfWidth - 0.8f;
/// From a stop line to the middle of its zebra crossing.
constexpr float zebraGap = 3.5f;
constexpr Vec3 pole{roads::laneOffset + 1.1f, 0, 0.5f};
constexpr float lampPitch = 0.66f;
/// Low enough for the camera to pass over it behind a turning bus.
constexpr Vec3 head{pole.x, 3.7f, pole.z - 0.2f};

struct Lamp {
    const char* name;
    Color color;
    /// Above the middle of the head.
    float height;
    // Whether the lit lamp gets a bar across the lane.
    bool stopsTraffic;
};
constexpr Lamp redLamp{"Red", Color::Hex(0xff3b30), lampPitch, true};
constexpr Lamp orangeLamp{"Orange", Color::Hex(0xffb020), 0, true};
constexpr Lamp greenLamp{"Green", Color::Hex(0x35f07a), -lampPitch, false};

void Mast(Sketch& sketch) {
    constexpr Vec3 size{0.22f, head.y, 0.22f};
    MeshBuilder& mesh = sketch.mesh;
    mesh.Block(pole, size, palette::slate);
    mesh.Box(head + Vec3(0, 0, 0.05f), {1, 2.3f, 0.3f}, palette::yellow);
    mesh.Panel(head + Vec3(0, 0, -0.12f), {0.82f, 2.12f}, -axis::forward, palette::charcoal);
    for (const Lamp& lamp : {redLamp, orangeLamp, greenLamp}) {
        // The lit disc is larger, 0.33 against 0.25, and 4 cm nearer to the traffic, so it hides
        // this one completely.
        mesh.Disc(head + Vec3(0, lamp.height, -0.15f), 0.25f, -axis::forward, lamp.color.Shaded(0.28f), 6);
    }
    sketch.Solid(pole, size);
}

void RaiseMast(LevelSite& site, const Pose& stopLine) {
    constexpr float clearView = 12;
    site.scenery.Place(stopLine, Mast);
    site.town.KeepBare(Moved(stopLine, {pole.x, 0, -2}), {1, clearView});
    roads::PaintPatch(site.scenery, Moved(stopLine, {0, roads::paintHeight, 0}), {laneWidth, 0.5f}, palette::marking);
}

// The box is raised by half its height, so it stands on the road and reaches from 0 to 2 m.
void BarLane(Object& object) {
    constexpr Vec3 size{laneWidth, 2, 0.2f};
    object.layer = layers::traffic;
    object.Add<BoxCollider>(size, axis::up * (size.y / 2)).AsTrigger();
}

/// Shows only in the dark.
void Halo(MeshBuilder& mesh, Vec3 center, Color color) {
    constexpr std::uint32_t sides = 8;
    constexpr float radius = 1.3f;
    std::vector<Vertex> vertices{
        MeshBuilder::MakeVertex(center, -axis::forward, Surface(color.WithAlpha(0.6f)).Glowing())};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < sides; ++side) {
        // The float comes first, so the division by `sides` is not a whole-number one.
        const Vec3 rim = center + Euler(0, 0, -360.0f * side / sides) * (axis::up * radius);
        vertices.push_back(MeshBuilder::MakeVertex(rim, -axis::forward, Surface(color.WithAlpha(0)).Glowing()));
        // The remainder closes the fan: the last side, 7, joins vertices 0, 8 and 1.
        indices.insert(indices.end(), {0, 1 + side, 1 + (side + 1) % sides});
    }
    mesh.Add(vertices, indices);
}

/// The lit lamp of one colour, and a strip of that colour in the road.
Object& AddLamp(Object& light, const Lamp& lamp) {
    MeshBuilder mesh;
    mesh.Disc(head + Vec3(0, lamp.height, -0.19f), 0.33f, -axis::forward, lamp.color, 10);
    // Lies from 0.725 to 0.375 m before the middle of the stop line, clear of the paint, which
    // ends at 0.25 m.
    mesh.Panel({0, 0.05f, -0.55f}, {laneWidth, 0.35f}, axis::up, lamp.color);
    Object& lit = light.AddChild(lamp.name);
    lit.Add<MeshRenderer>(mesh.Build(), materials::Unlit(), false);
    Halo(mesh, head + Vec3(0, lamp.height, -0.25f), lamp.color);
    lit.AddChild("Halo").Add<MeshRenderer>(mesh.Build(), materials::Glow(), false);
    // On the lit object itself and not on its parent, so that it comes and goes with the lamp.
    if (lamp.stopsTraffic) BarLane(lit);
    return lit;
}

Signal& AddSignal(Object& junction, const Pose& stopLine) {
    Object& light = junction.AddChild("Signal", stopLine.position, stopLine.rotation);
    light.tag = Signal::signalTag;
    light.layer = layers::trafficSensor;
    // Reaches from the road to a height of 2 m, where a car's detector, at 0.2 to 1.4 m, meets it.
    // The next box starts at 2.2 m and runs from the stop line to 10 m before it.
    light.Add<BoxCollider>(Vec3(laneWidth, 2, 1), Vec3(0, 1, 0.5f)).AsTrigger();
    // Too high for a car's detector: this part is for the bus, which waits further back.
    light.Add<BoxCollider>(Vec3(1, 0.4f, 10), Vec3(0, 2.4f, -5)).AsTrigger();

    auto& signal = light.Add<Signal>();
    signal.redLights = AddLamp(light, redLamp);
    signal.orangeLights = AddLamp(light, orangeLamp);
    signal.greenLights = AddLamp(light, greenLamp);
    return signal;
}

// Puts a sensor in the exit lane and a gate back at the stop line of the approach, and gives the
// gate to the sensor's `BoxJunction`.
void KeepBoxClear(Object& junction, const Pose& stopLine, const grid::Street& exit) {
    // Room for the cars that are already on their way over when the gate shuts.
    constexpr Vec3 room{1, 2, 26};
    // The box is placed by its middle, so 13 m along the exit makes it cover the first 26 m.
    const Pose middle = exit.CenterLine().At(room.z / 2, roads::laneOffset);
    Object& lane = junction.AddChild("Exit", middle.position, middle.rotation);
    lane.layer = layers::trafficSensor;
    lane.Add<BoxCollider>(room, axis::up * (room.y / 2)).AsTrigger();

    Object& gate = junction.AddChild("Gate", stopLine.position, stopLine.rotation);
    gate.SetActive(false);
    // Carries the same tag as the vehicles, so whatever looks for that tag takes the gate for a
    // car.
    gate.tag = TrafficMove::carTag;
    BarLane(gate);
    lane.Add<BoxJunction>().gate = gate;
}

void PaintYellowBox(Scenery& scenery, const Pose& center) {
    constexpr float side = 2 * roads::halfWidth, line = 0.22f;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Each edge is longer by one line width, which fills the corners of the square.
        roads::PaintPatch(scenery, Moved(Turned(center, yaw), {side / 2, 0, 0}), {line, side + line}, palette::yellow);
    }
    for (const float yaw : {45.0f, -45.0f}) {
        roads::PaintPatch(scenery, Turned(center, yaw), {line, side * std::sqrt(2.0f)}, palette::yellow);
    }
}

}  // namespace

void AddTrafficLights(LevelSite& site, grid::Junction crossroads) {
    constexpr float zebra = grid::streetLength - 2;
    Object& junction = site.level.AddChild("Traffic Lights");
    auto& system = junction.Add<SignalSystem>();
    system.orangeTime = 2.5s;
    // Neighbouring crossroads start on different arms: (1, 1) gives 3, (2, 1) gives 0 and (1, 2)
    // gives 1. The result must be a valid index into the four signals added below.
    system.currentSignal = (crossroads.x + 2 * crossroads.y) % 4;

    PaintYellowBox(site.scenery, grid::PoseOf(crossroads));
    // The green goes round anticlockwise, so cars fall in behind a bus that is still turning left.
    for (const grid::Heading heading : grid::headings | std::views::reverse) {
        // The street is named from the crossroads outwards, then reversed to get the lane that
        // arrives.
        const grid::Street approach = grid::Street{crossroads, heading}.Reversed();
        const Pose stopLine = approach.CenterLine().At(zebra - zebraGap, roads::laneOffset);
        roads::DrawZebraCrossing(site.scenery, approach.CenterLine().At(zebra));
        RaiseMast(site, stopLine);
        // The place in this list follows the order of the loop, and `currentSignal` counts in it.
        system.signals.emplace_back(AddSignal(junction, stopLine));
        KeepBoxClear(junction, stopLine, approach.After(grid::Turn::cross));
    }
}

void AddTimedCrossing(LevelSite& site, const grid::Street& street) {
    constexpr float brakingDistance = 1.5f;
    const Pose middle = street.CenterLine().At(grid::streetLength / 2);
    roads::DrawZebraCrossing(site.scenery, middle);
    site.scenery.AddLightPool(middle.position, 10);

    Object& crossing = site.level.AddChild("Timed Crossing", middle.position, middle.rotation);
    crossing.layer = layers::waypoint;
    auto& warden = crossing.Add<CrossingWarden>();
    // Has to be set before the warden starts, because `Alternate` reads it at once.
    warden.crossing = crossing.Add<Chowk>();
    for (const float yaw : {0.0f, 180.0f}) {
        const Pose stopLine = Moved(Turned({}, yaw), {roads::laneOffset, 0, -zebraGap});
        // Scenery is placed in the world, so the pose is multiplied by `middle`. The trigger,
        // lamps and people belong to the crossing object and use its local frame.
        RaiseMast(site, middle * stopLine);
        crossing.Add<BoxCollider>(Vec3(2), stopLine * Vec3(0, 1, -brakingDistance)).AsTrigger();

        Object& light = crossing.AddChild("Light", stopLine.position, stopLine.rotation);
        warden.goLights.emplace_back(AddLamp(light, greenLamp));
        warden.stopLights.emplace_back(AddLamp(light, redLamp));
        for (const float z : {0.35f, 1.2f}) {
            // `WalkOver` changes only x, so each person keeps a track of their own: z is 0.35 and
            // 1.2 on one side, -0.35 and -1.2 on the other. The turn of -90 makes them face the
            // road.
            const Pose kerb = Turned(Moved(Turned({}, yaw), {roads::halfWidth + 1.8f, roads::kerbHeight, z}), -90);
            Object& person = crossing.AddChild("Person", kerb.position, kerb.rotation);
            BuildPerson(person, site.scenery.random.Int(0, 9999));
            warden.people.emplace_back(person);
        }
    }
}

}  // namespace kerbside
