/*
 * Defines seven stretches of obstacle course, each with a street, the line that leads through it
 * and a builder. A builder puts fixed models into the scenery and hangs moving ones from mounts in
 * the level, where they are driven by looping clips or handed to a timed gate. Builders measure
 * from the same line or from the record's gap, so line, street and distances have to change
 * together. `Obstacles` wraps each builder so that the shared pennants, checkpoint, coins and
 * lights are added after its own parts.
 */
#include "content/levels/Obstacles.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/levels/ObstacleModels.h"
#include "content/levels/Roadside.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/scenery/CollisionStop.h"
#include "game/scenery/RotateSelf.h"
#include "game/scenery/TimedGate.h"

namespace kerbside {
namespace {

using namespace models;
using roads::halfWidth;

constexpr float lane = roads::laneOffset;
/// The middle of a pavement.
constexpr float verge = halfWidth + roads::pavementWidth / 2;
constexpr std::array sides{1.0f, -1.0f};

/// An object on the street whose X axis points away from the middle of the road on that side.
Object& AddMount(Object& parent, const Pose& pose, float side = 1) {
    Object& mount = parent.AddChild("Mount");
    mount.SetWorldPose(Turned(pose, side > 0 ? 0 : 180));
    return mount;
}

// Kinematic, so that collisions do not push it off its course. The mount holds the place on the
// street, which lets clips be written from zero. The caller adds the collider.
Object& AddMovingPart(Object& mount, std::string name, const Model& model) {
    Object& part = mount.AddChild(std::move(name));
    part.Add<MeshRenderer>(MeshOf(model), materials::Lit());
    part.Add<RigidBody>().SetKinematic(true);
    return part;
}

/// A machine stalls when it is hit, so that it cannot grind on against the bus. None can stall across the way through.
AnimationClip& AddMotor(Object& part, Seconds period) {
    part.Add<CollisionStop>().force = 0;
    return part.Add<Animator>().AddLoop("run", period);
}

/// Three obstacles on alternate sides, and the line that winds between them.
constexpr std::array<Vec2, 3> windingSpots{{{27, 1}, {59, -1}, {91, 1}}};

// The line passes each obstacle on the opposite side, straight from 5 m before it to 5 m after.
// With an offset of 2.3, the obstacle at 27 m on the right gives {22, -2.3} and {32, -2.3}.
std::vector<Vec2> WindingLane(float offset) {
    std::vector<Vec2> points{{0, lane}};
    for (const Vec2 spot : windingSpots) {
        points.insert(points.end(), {{spot.x - 5, -spot.y * offset}, {spot.x + 5, -spot.y * offset}});
    }
    points.emplace_back(118, lane);
    return points;
}

void BuildTyres(LevelSite& site, const Path& street) {
    for (const Vec2 spot : windingSpots) {
        for (float offset = 0.9f; offset < halfWidth; offset += 0.92f) {
            // Stacks further out stand nearer to the oncoming bus, so the wall slants towards the
            // open side. The first two are at offsets 0.9 and 1.82 and distances 26.28 and 25.54.
            Put(site, street, {spot.x - offset * 0.8f, spot.y * offset}, TyreStack);
        }
        const Model board = [&](Sketch& sketch) { ChevronBoard(sketch, spot.y < 0); };
        Put(site, street, {spot.x + 0.5f, spot.y * 3.3f}, board, facingTheBus);
    }
}

void BuildSweepers(LevelSite& site, const Path& street) {
    constexpr float offset = 3.3f;
    for (const Vec2 spot : windingSpots) {
        const Pose pose = street.At(spot.x, spot.y * offset);
        site.scenery.Place(pose, SweeperBase);
        site.town.KeepBare(pose, Vec2(sweeperSize.x + 2));
        Object& arms =
            AddMovingPart(AddMount(site.level, Moved(pose, axis::up * sweeperHeight)), "Sweeper", SweeperArms);
        arms.Add<BoxCollider>(sweeperSize);
        // A full turn at constant speed ends where it began, so the loop shows no jump. The side's
        // sign reverses the spin.
        AddMotor(arms, 4s).Turn(arms, {{0, Vec3(0)}, {4, {0, 360 * spot.y, 0}}}, Ease::Linear);
    }
}

/// Lanes of cones that step from one side of the road to the other.
void BuildConeGates(LevelSite& site, const Path& street) {
    const float edge = site.record.gap / 2 + 0.6f;
    for (const Vec2 spot : windingSpots) {
        for (const float side : sides) {
            // The 1.8 has to match the offset given to `WindingLane` for the cones. With a gap of
            // 5 m, an obstacle on the right puts the rows at -1.8 - 3.1 = -4.9 and -1.8 + 3.1 =
            // 1.3.
            const float offset = -spot.y * 1.8f + side * edge;
            PutCones(site, street, {spot.x - 2, offset}, {spot.x + 4, offset}, 4);
        }
        PutCones(site, street, {spot.x - 2, spot.y * (edge - 0.6f)}, {spot.x - 2, spot.y * (halfWidth - 0.5f)}, 3);
    }
}

void BuildContainers(LevelSite& site, const Path& street) {
    // Half the gap plus half a container sets the inner walls exactly `gap` apart: for 5 m the
    // middles are at 3.65 and the walls at 2.5.
    const float offset = (site.record.gap + containerSize.x) / 2;
    for (const float side : sides) {
        Put(site, street, {25, side * (offset + 0.6f)}, TyreStack);
        for (float distance = 30; distance < 52; distance += containerSize.z + 0.4f) {
            Put(site, street, {distance, side * offset}, Container);
        }
    }
}

/// They swing along the road, on either side of the way through.
void BuildWreckingBalls(LevelSite& site, const Path& street) {
    constexpr float swing = 42;
    // The ball swings about X and so never moves sideways. For a gap of 5 m its middle stays at
    // 3.5 and its inner side at 2.5.
    const float offset = site.record.gap / 2 + ballRadius;
    float lean = swing;
    for (const float distance : {28.0f, 39.0f, 50.0f}) {
        for (const float side : sides) {
            site.town.KeepBare(street.At(distance, side * verge), {4, 4});
            const Model post = [&](Sketch& sketch) { Gallows(sketch, verge - offset); };
            Put(site, street, {distance, side * verge}, post, -90 * side);
            const Pose hook = Moved(street.At(distance, side * offset), axis::up * gallowsHeight);
            Object& ball = AddMovingPart(AddMount(site.level, hook, side), "WreckingBall", WreckingBall);
            ball.Add<SphereCollider>(ballRadius, -axis::up * chainLength);
            // The left mount is turned round, so the two balls of a pair swing in opposite
            // directions. The sign of `lean` also changes from pair to pair.
            AddMotor(ball, 3.6s).Turn(ball, {{0, {lean, 0, 0}}, {1.8f, {-lean, 0, 0}}, {3.6f, {lean, 0, 0}}});
        }
        lean = -lean;
    }
}

/// They punch out from the kerbs, as far as the edges of the way through.
void BuildRams(LevelSite& site, const Path& street) {
    const float innermost = (site.record.gap + ramSize.x) / 2;
    // At `out` the inner face is on the edge of the way through. `in` draws the ram's middle back
    // to 0.3 m inside the road's edge, so 0.9 m of it still stands over the road.
    const Vec3 out(0), in = axis::right * (halfWidth - ramSize.x / 4 - innermost);
    float side = 1;
    for (float distance = 26; distance < 54; distance += 5.4f, side = -side) {
        const Pose house = street.At(distance, side * (verge + 0.2f));
        site.town.KeepBare(house, {4, 4});
        site.scenery.Place(house, MachineHouse);
        const Pose mount = Moved(street.At(distance, side * innermost), axis::up * (roads::kerbHeight + 0.1f));
        Object& ram = AddMovingPart(AddMount(site.level, mount, side), "Ram", Ram);
        ram.Add<BoxCollider>(ramSize, axis::up * (ramSize.y / 2));
        // Rams on the right start drawn in and those on the left pushed out, so neighbours, which
        // alternate sides, are in opposite phase. The last key repeats the first to close the
        // loop.
        const Vec3 first = side > 0 ? in : out, second = side > 0 ? out : in;
        AddMotor(ram, 2.4s).Move(ram, {{0, first}, {0.7f, first}, {1.2f, second}, {1.9f, second}, {2.4f, first}});
    }
}

Object& AddGateLamps(Object& gate, std::string name, Color color) {
    MeshBuilder lamps;
    lamps.Mirrored([&] { lamps.Sphere({verge - 0.9f, 3.6f, -1}, Vec3(0.55f), color, 10); });
    Object& signal = gate.AddChild(std::move(name));
    signal.Add<MeshRenderer>(lamps.Build(), materials::Unlit(), false);
    return signal;
}

void BuildGate(LevelSite& site, const Path& street) {
    constexpr float distance = 34, stopLine = 5;
    const Pose pose = street.At(distance);
    site.town.KeepBare(pose, {2 * verge + 4, 6});
    roads::PaintPatch(site.scenery, Moved(pose, {0, 0.03f, -stopLine}), {2 * halfWidth, 0.6f}, palette::yellow);

    Object& doorway = site.level.AddChild("Gate", pose.position, pose.rotation);
    // Reaches 5 m before and behind the doors, so it begins at the yellow line.
    doorway.Add<BoxCollider>(Vec3(2 * halfWidth, 3, 2 * stopLine), axis::up * 2.0f).AsTrigger();
    auto& gate = doorway.Add<TimedGate>();
    gate.travel = gateDoorSize.x - 0.6f;
    for (const float side : sides) {
        site.scenery.Place(Moved(pose, {side * (verge - 0.2f), 0, 0}), MachineHouse);
        Put(site, street, {distance - 1, side * (halfWidth - 0.5f)}, TyreStack);
        // Both doors start at the middle of the road and reach 4.2 m outwards. They get no motor,
        // since the gate is given them instead.
        Object& door = AddMovingPart(AddMount(doorway, Moved(pose, axis::up * 0.15f), side), "Door", GateDoor);
        door.Add<BoxCollider>(gateDoorSize, Vec3(gateDoorSize.x, gateDoorSize.y, 0) / 2.0f);
        gate.doors.push_back(door);
    }
    gate.goSignal = AddGateLamps(doorway, "Go", palette::green);
    gate.stopSignal = AddGateLamps(doorway, "Stop", palette::red);
    // As at a traffic signal, this is what a careful driver waits behind.
    Object& line = gate.stopSignal->AddChild("StopLine", {0, 1, -stopLine});
    line.layer = layers::traffic;
    line.Add<BoxCollider>(Vec3(2 * halfWidth, 2, 0.2f)).AsTrigger();
}

void AddCoin(Object& level, Vec3 ground) {
    static const MeshPtr mesh = MeshOf(Coin);
    Object& pickUp = level.AddChild("Coin", ground + axis::up * 1.4f);
    pickUp.tag = "coins";
    // The trigger belongs to the parent, so that only the model spins.
    pickUp.Add<SphereCollider>(0.9f).AsTrigger();
    Object& coin = pickUp.AddChild("Model");
    coin.Add<MeshRenderer>(mesh, materials::Unlit());
    coin.Add<RotateSelf>().offset = {0, 3, 0};
}

/// Pennants and a checkpoint at its mouth, lights at night, and coins along the way through.
void DressObstacle(LevelSite& site, const Path& street, const Feature& feature) {
    constexpr float margin = 18, coinSpacing = 8, lightSpacing = 24;
    for (const float side : sides) {
        for (const float distance : {6.0f, 10.0f, 14.0f}) {
            Put(site, street, {distance, side * (halfWidth + 0.5f)}, Pennant, side > 0 ? 0 : 180);
        }
    }
    const Pose mouth = street.At(0, lane);
    Object& checkpoint = site.level.AddChild("Checkpoint", mouth.position, mouth.rotation);
    checkpoint.tag = "checkpoint";
    checkpoint.Add<BoxCollider>(Vec3(4 * halfWidth, 3, 1), axis::up * 2.0f).AsTrigger();
    // Coins keep 18 m from both ends: a street of 62 m has them at 18, 26, 34 and 42.
    for (float distance = margin; distance < street.Length() - margin; distance += coinSpacing) {
        AddCoin(site.level, street.At(distance, feature.LaneAt(distance)).position);
    }
    for (float distance = margin + coinSpacing; distance < street.Length() - margin; distance += lightSpacing) {
        site.scenery.AddLightPool(street.At(distance).position, 8);
    }
}

}  // namespace

const std::vector<Feature>& Obstacles() {
    static const std::vector<Feature> obstacles = [] {
        // The line is in the middle from 17 to 59 m, which has to enclose the parts of the three
        // features that use it; the last ends before 55 m.
        const std::vector<Vec2> middle{{0, lane}, {17, 0}, {59, 0}, {76, lane}};
        std::vector<Feature> features{
            {"tyres", "S118", WindingLane(2.3f), 8, BuildTyres},
            {"sweepers", "S118", WindingLane(2.5f), 8, BuildSweepers},
            {"cones", "S118", WindingLane(1.8f), 7, BuildConeGates},
            {"containers", "S76", middle, 8, BuildContainers},
            {"wreckers", "S76", middle, 8, BuildWreckingBalls},
            {"rams", "S76", middle, 8, BuildRams},
            {"gate", "S62", {{0, lane}, {17, 0}, {44, 0}, {62, lane}}, 6, BuildGate},
        };
        for (Feature& feature : features) {
            // The feature is copied before its `build` is replaced, so the copy still holds the
            // plain builder. With a reference the wrapper would call itself.
            feature.build = [bare = feature](LevelSite& site, const Path& street) {
                bare.build(site, street);
                DressObstacle(site, street, bare);
            };
        }
        return features;
    }();
    return obstacles;
}

}  // namespace kerbside
