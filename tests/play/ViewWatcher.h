#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/camera/Orbit.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

/// Watches, in every frame of a drive, whether scenery stands between the bus and the camera: the camera as it is, and
/// each view that the camera button offers and the one seen while reversing, as though it had been chosen then.
class ViewWatcher : public Component {
public:
    /// The views of the camera button, the view while reversing, and the camera as the player sees it.
    enum View { chase, secondChase, far, reversing, shown, viewCount };
    static constexpr std::array<std::string_view, viewCount> viewNames{"chase", "second chase", "far", "reversing",
                                                                       "shown"};

    struct Record {
        /// Of unscaled play time, in seconds.
        float watched = 0;
        float blocked = 0;
        float longestBlocked = 0;

        float BlockedShare() const { return watched > 0 ? blocked / watched : 0; }
    };

    std::array<Record, viewCount> records;
    /// A level that sets off backwards out of a bay turns the far view round to the bus's side.
    bool startsInReverse = false;

    float longestHidden() const { return records[shown].longestBlocked; }

private:
    static constexpr int seenLayer = 20;
    /// How near the camera scenery has to be to count as hanging over it, in metres. Street fronts in the picture's
    /// sides lie further off.
    static constexpr float overheadReach = 10;

    void OnCreate() override {
        for (int layer = 0; layer < seenLayer; ++layer) PhysicsWorld::Get().SetLayersCollide(seenLayer, layer, false);
        // A level's scenery is one object, and each of the editor's props has its own.
        for (const Ref<Object>& root : RootObjects()) {
            for (const Ref<MeshRenderer>& chunk : root->GetAllInChildren<MeshRenderer>(true)) {
                if (!chunk->castsShadows || !chunk->Owner().Parent() || chunk->Owner().Parent()->name != "Scenery") continue;
                chunk->Owner().layer = seenLayer;
                chunk->Owner().Add<MeshCollider>(chunk->mesh);
            }
        }
    }

    void OnLateUpdate() override {
        const Orbit& rig = *Orbit::instance;
        // A stop and the parking show views of their own.
        if (rig.pickingPassengers || rig.currentCameraAngle == Orbit::parking || Time::RealDelta() == 0) return;
        const Ref<CarController> car = Vehicle_MobileButtons::carController;
        const bool isBacking = car && car->direction < 0;
        // As fast as the rig needs to swing the chase view round.
        const bool isSwungRound = isBacking && car->Speed() > 10;
        Watch(shown, rig.cam->Owner().WorldPose(), isBacking);
        Watch(chase, Eye(Orbit::chase, 20, 0, rig.distance), false);
        Watch(secondChase, Eye(Orbit::secondChase, 20, 0, rig.distance), isBacking);
        if (startsInReverse) {
            Watch(far, Eye(Orbit::far, 20, 134, rig.distance), isBacking);
        } else {
            Watch(far, Eye(Orbit::far, 37, 0, 30), false);
        }
        if (isSwungRound) Watch(reversing, Eye(Orbit::chase, 20, 180, rig.distance), true);
    }

    /// Where the rig puts the camera for that anchor, pitch, yaw and distance, given how far its pivot has turned.
    static Pose Eye(int anchor, float pitch, float yaw, float distance) {
        const Object& pivot = *Orbit::instance->Owner().Parent();
        const Quat turn = Euler(0, EulerAngles(pivot.Rotation()).y, 0) * Euler(pitch, yaw, 0);
        return {playerBus::Properties().camPosition.at(anchor)->Position() + turn * Vec3(0, -2, -distance), turn};
    }

    static bool IsInTheWay(Vec3 from, Vec3 to) {
        const Vec3 sight = to - from;
        return PhysicsWorld::Get().RayCast(from, Normalized(sight), glm::length(sight), MaskOf(seenLayer)).has_value();
    }

    /// Blocked when scenery hides at least two of: the back, the middle and the front of the bus, and the road just
    /// beyond it the way that it goes (one pole on its own never hides two); or when something hangs over the camera
    /// and covers half of the middle of the picture.
    bool IsBlocked(const Pose& eye, bool isBacking) const {
        const Object& bus = playerBus::Get();
        const float way = isBacking ? -1.0f : 1.0f;
        int hidden = 0;
        for (const Vec3 part : {Vec3(0, 2, -4), Vec3(0, 2, 0), Vec3(0, 2, 4), Vec3(0, 1, 12 * way)}) {
            hidden += IsInTheWay(eye.position, bus.PointToWorld(part));
        }
        if (hidden >= 2) return true;

        const Camera& camera = *Orbit::instance->cam;
        const float up = std::tan(glm::radians(camera.fieldOfView / 2)), across = up * 16 / 9;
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
        Record& record = records[view];
        const float delta = Time::RealDelta();
        record.watched += delta;
        float& stretch = stretches[view];
        if (isBlocked && stretch == 0 && std::getenv("VIEWDEBUG")) fmt::print("BLOCK view {} at {:.2f} eye {} {} {}\n", viewNames[view], Time::RealNow(), eye.position.x, eye.position.y, eye.position.z);
        stretch = isBlocked ? stretch + delta : 0;
        if (isBlocked) record.blocked += delta;
        record.longestBlocked = std::max(record.longestBlocked, stretch);
    }

    std::array<float, viewCount> stretches{};
};

inline void ReportViews(const ViewWatcher& watcher) {
    for (int view = 0; view < ViewWatcher::viewCount; ++view) {
        const auto& record = watcher.records[view];
        fmt::print("VIEWS {} {} {:.3f} {:.3f} {:.3f}\n", MainMenu::mode == Modes::easy ? "easy" : MainMenu::mode == Modes::hard ? "hard" : MainMenu::mode == Modes::traffic ? "traffic" : "other", view, record.watched, record.blocked, record.longestBlocked);
    }
    std::fflush(stdout);
}

}  // namespace kerbside
