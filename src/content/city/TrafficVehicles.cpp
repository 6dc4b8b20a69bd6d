/*
 * Turns an empty object into a car or a ferry. Both go through `MakeDriven`, which adds the mesh,
 * a collider of the same size, the body and the `TrafficMove` that steers it. A car also gets a
 * horn, a mark on the map, a detector in front and, at night, lamps. The size of the finished mesh
 * places the detector and the lamps, so the mesh has to come first.
 */
#include "content/city/TrafficVehicles.h"

#include "content/city/MiniMap.h"
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/Sounds.h"
#include "content/kit/street/ParkedVehicles.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/sound/AudioManager.h"
#include "game/traffic/TrafficDetector.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {
namespace {

struct Kind {
    void (*model)(Sketch&);
    float lampHeight;
    float hornPitch;
};
constexpr Kind saloon{models::Car, 0.64f, 1};
constexpr Kind taxi{models::Taxi, 0.64f, 1.15f};
constexpr Kind police{models::PoliceCar, 0.64f, 1.1f};
constexpr Kind pickUp{models::PickUpTruck, 0.8f, 0.9f};
constexpr Kind van{models::Van, 0.8f, 0.85f};
constexpr Kind lorry{models::Lorry, 0.8f, 0.65f};
// Cars take these in turn and then start again: number 12 is the police car, and 13 is a saloon.
// Repeating an entry makes its kind more common, so six of the thirteen are saloons.
constexpr std::array fleet{saloon, taxi, saloon, van, saloon, pickUp, saloon, lorry, saloon, taxi, saloon, van, police};

/// A body that glides along at its own height, and that the bus easily pushes aside.
TrafficMove& MakeDriven(Object& vehicle, const MeshPtr& mesh, float metresPerSecond) {
    constexpr float mass = 100;
    const Bounds bounds = mesh->GetBounds();
    vehicle.tag = TrafficMove::carTag;
    vehicle.layer = layers::traffic;
    vehicle.Add<MeshRenderer>(mesh, materials::Lit());
    vehicle.Add<BoxCollider>(bounds.Size(), bounds.Center()).friction = 0;

    auto& body = vehicle.Add<RigidBody>(mass);
    body.useGravity = false;
    // Without gravity and with its height frozen, the body needs no ground to rest on. The frozen
    // rotation keeps a knock from tipping or spinning it.
    body.constraints = Constraints::FreezePositionY | Constraints::FreezeRotation;

    auto& driver = vehicle.Add<TrafficMove>();
    // `TrafficMove` has to multiply by the physics step once to get back to metres per second.
    // With a step of 0.02 s, a speed of 9 would be stored as 450.
    driver.moveSpeed = metresPerSecond / Time::physicsStep;
    driver.waypoint = MaskOf(layers::waypoint);
    return driver;
}

Object& AddDetector(Object& car, Vec3 carSize) {
    // Reaches 0.2 m past the car on each side and 3.4 m ahead. The object sits at the front
    // bumper, and the box is shifted by half its length so that none of it lies inside the car.
    const Vec3 size{carSize.x + 0.4f, 1.2f, 3.4f};
    Object& detector = car.AddChild("Detector", {0, 0.8f, carSize.z / 2});
    detector.tag = TrafficDetector::detectorTag;
    detector.layer = layers::trafficSensor;
    detector.Add<BoxCollider>(size, Vec3(0, 0, size.z / 2)).AsTrigger();
    detector.Add<TrafficDetector>();
    return detector;
}

/// Lit lamps, and the light that they throw on the road.
MeshPtr NightLights(Vec3 carSize, float lampHeight) {
    constexpr Color tailLight = Color::Hex(0xff2a1a);
    const float x = carSize.x / 2 - 0.36f, z = carSize.z / 2;
    MeshBuilder mesh;
    // A fan that is brightest near the car and fades to nothing at its rim. For the headlamps, 12
    // m long, the brightest point is 1.8 m ahead.
    const auto pool = [&](float direction, float length, Color color) {
        const auto point = [&](float across, float along, float strength) {
            const Vec3 position{across, 0.1f, direction * (z + along * length)};
            return MeshBuilder::MakeVertex(position, axis::up, color.WithAlpha(strength));
        };
        // The sign flips together with z, so the rear pool is the front one given a half turn.
        // Flipping z alone would reverse the triangles and make them face down.
        const float side = direction * carSize.x;
        mesh.Add({point(0, 0.15f, 0.55f), point(-side / 2, 0, 0), point(-side, 0.65f, 0), point(0, 1, 0),
                  point(side, 0.65f, 0), point(side / 2, 0, 0)},
                 {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1});
    };
    pool(1, 12, palette::lamplight);
    pool(-1, 2.5f, tailLight);
    mesh.Mirrored([&] {
        // Stands 3 cm off the bodywork, so that the two surfaces do not coincide.
        mesh.Panel({x, lampHeight, z + 0.03f}, {0.5f, 0.26f}, axis::forward, palette::white);
        mesh.Panel({x, lampHeight, -z - 0.03f}, {0.5f, 0.24f}, -axis::forward, tailLight);
    });
    return mesh.Build();
}

}  // namespace

TrafficMove& BuildTrafficCar(Object& car, int number, bool night) {
    // All go at one speed, since a car that caught another up would have to stop dead.
    constexpr float speed = 9;
    // `number` must not be negative, since the remainder is taken unsigned.
    const Kind& kind = fleet[number % fleet.size()];
    const MeshPtr mesh = MeshOf(kind.model, number);
    const Vec3 size = mesh->GetBounds().Size();

    auto& horn = car.Add<AudioSource>();
    horn.clip = sounds::Effect("carHorn");
    horn.group = carSoundsGroup;
    horn.pitch = kind.hornPitch;
    horn.volume = 0.45f;
    horn.range = 55;

    if (night) car.AddChild("Lights").Add<MeshRenderer>(NightLights(size, kind.lampHeight), materials::Glow(), false);
    miniMap::MarkCar(car);

    TrafficMove& driver = MakeDriven(car, mesh, speed);
    driver.rotSpeed = 3.5f;
    driver.trafficDetector = AddDetector(car, size);
    // The traffic layer holds the other cars and also the bars of the red and orange lamps and the
    // gates, so one mask makes a car stop for all of them.
    driver.trafficLayer = MaskOf(layers::traffic) | MaskOf(layers::bus);
    return driver;
}

TrafficMove& BuildFerry(Object& ferry, int number) {
    constexpr float speed = 4, scale = 2;
    // Captures nothing, so it can turn into a plain function pointer like `Kind::model`.
    const auto model = [](Sketch& sketch) { sketch.mesh.At({}, Vec3(scale), [&] { models::Boat(sketch); }); };
    return MakeDriven(ferry, MeshOf(model, number), speed);
}

}  // namespace kerbside
