#include <cmath>

#include "content/templates/bus/BusAssembly.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/camera/ChaseAnchor.h"

namespace kerbside {
namespace {

/// The parking view circles to the front of the bus by its left, where the road leaves the most room.
void AddSweep(Object& anchor, const BusDesign& design) {
    constexpr Seconds length = 5.5s;
    constexpr float lastYaw = 145;
    // How the camera rig frames this anchor, and how far its turning lags behind the anchor's.
    constexpr float rigDistance = 16, rigLag = 1;

    const Span body{design.shape.length.from, design.Nose()};
    const Vec3 middle{0, anchor.LocalPosition().y, body.Middle()};
    const Vec2 reach{9.4f, body.Length() / 2 + 8};
    const auto sweep = [=, anchor = Ref<Object>(anchor)](float seconds) {
        const float t = seconds / length.count();
        const float yaw = lastYaw * t * t * (3 - 2 * t);
        const float yawRate = lastYaw * 6 * t * (1 - t) / length.count();
        // Sliding the anchor along the line of sight brings the camera in to an oval round the bus.
        const Vec3 sight = Euler(0, yaw, 0) * axis::forward;
        const float distance = 1 / glm::length(Vec2(sight.x, sight.z) / reach);
        anchor->SetLocalPosition(middle + sight * (rigDistance - distance));
        anchor->SetLocalRotation(Euler(0, yaw + yawRate * rigLag, 0));
    };
    auto& animator = anchor.Add<Animator>();
    animator.AddState("rest").Drive([sweep](float) { sweep(0); });
    animator.AddState("sweep", length).Drive(sweep);
}

/// High enough to see the road over the roof and to pass above the street lamps, with the tail still in the picture.
Vec3 ChasePlace(float roof, float rear) {
    constexpr Vec3 rigFromAnchor{0, 5, -19.5f};
    constexpr float setBackPerHeight = 1.1f;
    const float eyeHeight = 4.2f + 1.7f * roof;
    return Vec3(0, eyeHeight, rear - setBackPerHeight * eyeHeight) - rigFromAnchor;
}

}  // namespace

void AddCameraAnchors(const BusAssembly& assembly) {
    const BusDesign& design = assembly.design;
    const float roof = design.shape.height.to;
    const float rear = design.shape.length.from;

    Object& anchors = assembly.bus.AddChild("Camera Anchors");
    assembly.properties.camPosition = {
        anchors.AddChild("Chase", ChasePlace(roof, rear)),
        anchors.AddChild("Interior", design.DriverEyes(), Euler(-5, 0, 0)),
        anchors.AddChild("Second Chase", {0, 1.4f * roof - 0.6f, rear + 3.5f}),
        anchors.AddChild("Far", {0, 1.5f, 3}),
        anchors.AddChild("Parking", {0, roof / 2 - 3.2f, 0}),
    };
    auto& chase = assembly.properties.camPosition.front()->Add<ChaseAnchor>();
    chase.whileDriving = chase.Owner().LocalPosition();
    chase.atStop = {-2.9f, 2.9f, -1.2f};
    AddSweep(*assembly.properties.camPosition.back(), design);

    Object& rearView = assembly.bus.AddChild("Rear View Camera", {0, 2.7f, rear - 0.15f}, Euler(32, 180, 0));
    rearView.SetActive(false);
    auto& camera = rearView.Add<Camera>();
    camera.target = BusProperties::RearViewPicture();
    camera.fieldOfView = 80;
    camera.farClip = 80;
    camera.cullingMask = ~MaskOf(layers::miniMap);
    assembly.properties.rearViewCam = rearView;
}

}  // namespace kerbside
