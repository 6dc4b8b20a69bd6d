#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/camera/Orbit.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"

namespace kerbside {

/// Watches, in every frame of a drive, whether scenery stands between the camera and the bus: the camera as the
/// player sees it, and each view of the camera button and the one while reversing, as though it had been chosen then.
class ViewWatcher : public Component {
public:
    enum View { chase, secondChase, far, reversing, shown, viewCount };
    static constexpr std::array<std::string_view, viewCount> viewNames{"chase", "second chase", "far", "reversing",
                                                                       "shown"};

    struct Record {
        /// Seconds of unscaled time.
        float watched = 0;
        float blocked = 0;
        float longestBlocked = 0;

        float BlockedShare() const { return watched > 0 ? blocked / watched : 0; }
    };

    std::array<Record, viewCount> records;
    /// A level that sets off backwards out of a bay turns its far view round to the front of the bus.
    bool startsInReverse = false;
    /// How far, in metres, the rig's camera has been from where this takes the view that it shows to be.
    float worstGuess = 0;

    /// Each view's blocks are rare, and none lasts longer than a pole takes to pass.
    void ExpectClearViews(float mostShare = 0.02f, float longest = 0.25f) const {
        for (int view = 0; view < viewCount; ++view) {
            EXPECT_LT(records[view].BlockedShare(), mostShare) << viewNames[view];
            EXPECT_LT(records[view].longestBlocked, longest) << viewNames[view];
        }
    }

private:
    static constexpr int seenLayer = 20;
    /// How near the camera scenery has to be to count as hanging over it, in metres. The street fronts at the sides of
    /// a picture lie further off.
    static constexpr float overheadReach = 10;
    /// The angles of the rig, in degrees, and its distances, in metres.
    static constexpr float pitch = 20, farPitch = 37, farDistance = 30, turnedFarYaw = 134, height = -2;
    /// In km/h: reversing faster than this swings the chase view round.
    static constexpr float swingSpeed = 10;

    /// After the rig and its pivot, to see the camera where it is drawn.
    int Order() const override { return 1000; }

    void OnCreate() override {
        for (int layer = 0; layer < seenLayer; ++layer) PhysicsWorld::Get().SetLayersCollide(seenLayer, layer, false);
        // A level's scenery is one object; each of the editor's props has one of its own.
        for (const Ref<Object>& root : RootObjects()) {
            for (const Ref<MeshRenderer>& chunk : root->GetAllInChildren<MeshRenderer>(true)) {
                const Ref<Object> parent = chunk->Owner().Parent();
                if (!chunk->castsShadows || !parent || parent->name != "Scenery") continue;
                chunk->Owner().layer = seenLayer;
                chunk->Owner().Add<MeshCollider>(chunk->mesh);
            }
        }
    }

    struct Framing {
        int anchor;
        float pitch, yaw, distance;
    };

    Framing FramingOf(View view) const {
        const float distance = Orbit::instance->distance;
        switch (view) {
            case chase: return {Orbit::chase, pitch, 0, distance};
            case secondChase: return {Orbit::secondChase, pitch, 0, distance};
            case far:
                return startsInReverse ? Framing{Orbit::far, pitch, turnedFarYaw, distance}
                                       : Framing{Orbit::far, farPitch, 0, farDistance};
            default: return {Orbit::chase, pitch, 180, distance};
        }
    }

    /// The camera's place when the rig frames the view, with its pivot turned as far as it has now.
    Pose Eye(View view) const {
        const Framing framing = FramingOf(view);
        const Object& pivot = *Orbit::instance->Owner().Parent();
        const Quat turn = Euler(0, EulerAngles(pivot.Rotation()).y, 0) * Euler(framing.pitch, framing.yaw, 0);
        const Vec3 anchor = playerBus::Properties().camPosition.at(framing.anchor)->Position();
        return {anchor + turn * Vec3(0, height, -framing.distance), turn};
    }

    void OnLateUpdate() override {
        const Orbit& rig = *Orbit::instance;
        // A stop and the parking show views of their own, and the parking's lasts to the end of the level.
        if (rig.pickingPassengers || !rig.canDrag || Time::RealDelta() == 0) return;
        const Ref<CarController> car = Vehicle_MobileButtons::carController;
        const bool isBacking = car && car->direction < 0;
        Watch(chase, Eye(chase), false);
        Watch(secondChase, Eye(secondChase), isBacking);
        Watch(far, Eye(far), isBacking);
        if (isBacking && car->Speed() > swingSpeed) Watch(reversing, Eye(reversing), true);
        const Pose camera = rig.cam->Owner().WorldPose();
        Watch(shown, camera, isBacking);

        // While the rig rests in an angle, its camera is where this takes that view to be, from the frame on which the
        // angle is chosen.
        if (rig.currentCameraAngle >= Orbit::parking || rig.currentCameraAngle == Orbit::interior) return;
        const View view = rig.currentCameraAngle == Orbit::chase         ? chase
                          : rig.currentCameraAngle == Orbit::secondChase ? secondChase
                                                                         : far;
        const Framing framing = FramingOf(view);
        if (std::abs(DeltaAngle(rig.rotationYAxis, framing.yaw)) > 0.01f) return;
        if (std::abs(rig.rotationXAxis - framing.pitch) > 0.01f) return;
        worstGuess = std::max(worstGuess, glm::distance(Eye(view).position, camera.position));
    }

    static bool IsInTheWay(Vec3 from, Vec3 to) {
        const Vec3 sight = to - from;
        return PhysicsWorld::Get().RayCast(from, Normalized(sight), glm::length(sight), MaskOf(seenLayer)).has_value();
    }

    /// Blocked when scenery hides two or more of the back, the middle and the front of the bus and the road just
    /// beyond it, the way that it goes (a pole or a lamp hides one at a time); or when something hangs over the camera
    /// and covers half of the middle of the picture.
    static bool IsBlocked(const Pose& eye, bool isBacking) {
        const Object& bus = playerBus::Get();
        const float way = isBacking ? -1.0f : 1.0f;
        int hidden = 0;
        for (const Vec3 part : {Vec3(0, 2, -4), Vec3(0, 2, 0), Vec3(0, 2, 4), Vec3(0, 1, 12 * way)}) {
            hidden += IsInTheWay(eye.position, bus.PointToWorld(part));
        }
        if (hidden >= 2) return true;

        const float up = std::tan(glm::radians(Orbit::instance->cam->fieldOfView / 2)), across = up * 16 / 9;
        int covered = 0, rays = 0;
        for (const float x : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            for (const float y : {-0.5f, 0.0f, 0.5f}) {
                const Vec3 ray = eye.rotation * Normalized(Vec3(x * across, y * up, 1));
                covered += IsInTheWay(eye.position, eye.position + ray * overheadReach);
                ++rays;
            }
        }
        return 2 * covered >= rays;
    }

    void Watch(View view, const Pose& eye, bool isBacking) {
        const bool isBlocked = IsBlocked(eye, isBacking);
        const float delta = Time::RealDelta();
        Record& record = records[view];
        float& stretch = stretches[view];
        record.watched += delta;
        stretch = isBlocked ? stretch + delta : 0;
        if (isBlocked) record.blocked += delta;
        record.longestBlocked = std::max(record.longestBlocked, stretch);
    }

    std::array<float, viewCount> stretches{};
};

}  // namespace kerbside
