#include <algorithm>
#include <cmath>

#include "content/kit/Skies.h"
#include "content/kit/Sounds.h"
#include "content/scenes/menu/DepotYard.h"
#include "content/scenes/menu/MenuParts.h"
#include "content/templates/bus/Bus.h"
#include "engine/render/Camera.h"
#include "game/garage/Garage.h"
#include "game/garage/GarageCamera.h"

namespace kerbside {
namespace {

/// What the camera circles.
const Vec3 middleOfBus{0, 1.45f, 0.7f};

/// Keeps at least the width of view that a 16:9 screen has, so that a squarer screen still shows the whole bus and
/// each close-up; a wider one shows more at the sides.
class KeepsWidth : public Component {
public:
    /// Vertical, in degrees, on a 16:9 screen or a wider one.
    float fieldOfView = 42;

private:
    void OnLateUpdate() override {
        Camera& camera = *Owner().Get<Camera>();
        const float halfHeight = std::tan(glm::radians(fieldOfView / 2)) * std::max(1.0f, 16.0f / 9 / camera.Aspect());
        camera.fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    }
};

Garage& AddGarage() {
    Object& buses = Object::Create("Garage");
    Garage& garage = buses.Add<Garage>();
    for (int index = 0; index < BusCount(); ++index) {
        Object& bus = buses.AddChild("Bus");
        BuildBus(bus, index);
        bus.SetActive(false);
        const BusRecord& record = BusRecords().at(index);
        garage.prices.push_back(record.price);
        garage.terms.push_back({.deliveredPaint = record.paint,
                                .paintIncluded = record.comesWithPaint,
                                .videoButton = record.videoButton});
    }
    garage.curtains = CurtainTextures();
    garage.steerings = SteeringPictures();
    garage.hornClips = sounds::Horns();
    return garage;
}

void AddViewpoint(Object& parent, std::string name, Vec3 position, Vec3 subject) {
    parent.AddChild(std::move(name), position, LookRotation(subject - position));
}

Object& AddViewpoints() {
    Object& viewpoints = Object::Create("CameraTargets");
    viewpoints.AddChild("Overview", middleOfBus);
    AddViewpoint(viewpoints, "Tyres", {5.6f, 1.1f, 5.4f}, {1.2f, 0.55f, 2.2f});
    AddViewpoint(viewpoints, "Flag", {8.8f, 4.2f, 3.6f}, {0, 3.1f, 3.3f});
    Object& decals = viewpoints.AddChild("Decals");
    for (int bus = 0; bus < BusCount(); ++bus) {
        const Pose pose = DecalViewpoint(bus);
        decals.AddChild("Decal", pose.position, pose.rotation);
    }
    AddViewpoint(viewpoints, "Curtains", {7.8f, 2.6f, 1.6f}, {1.2f, 1.9f, -1.2f});
    return viewpoints;
}

GarageCamera& AddCamera() {
    Object& eye = Object::Create("MenuCamera");
    eye.Add<Camera>().fieldOfView = eye.Add<KeepsWidth>().fieldOfView;
    eye.SetPosition({9.6f, 2.3f, 11.6f});
    eye.LookAt({0, 2.1f, 0.9f});

    GarageCamera& camera = eye.Add<GarageCamera>();
    camera.CameraTargets = AddViewpoints();
    camera.distance = 14.5f;
    camera.rotationXAxis = 5;
    camera.rotationYAxis = 226;
    // Quick, since the bus is out of sight at the top of each swoop.
    camera.ReturnSpeedMovement = 9;
    // Any lower would be under the ground.
    camera.yMinLimit = -2;
    return camera;
}

}  // namespace

void AddDepot(MenuParts& parts) {
    // A sky of its own, since the menu turns it, with the sun behind the camera.
    const SkyPtr sky = std::make_shared<Sky>(*skies::Day());
    sky->sunDirection = {0.3f, 0.74f, 0.6f};
    skies::Apply(sky, 50, 260);

    parts.menu.environment = BuildDepotYard();
    parts.garage = AddGarage();
    parts.camera = AddCamera();
    parts.menu.camera = parts.camera->Owner();
}

}  // namespace kerbside
