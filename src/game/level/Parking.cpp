/*
 * Ends a level as a chain of timed calls: contact with the spot hides its marks and the HUD, then
 * the camera moves, the bus is frozen and the level is completed. Skipping jumps to the last link,
 * and disabling the component cancels whatever is still pending.
 */
#include "game/level/Parking.h"

#include "engine/physics/BodyJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/Orbit.h"
#include "game/level/Cinematics.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/offroad/OffRoadClassicManager.h"

namespace kerbside {
namespace {

constexpr int markerChild = 0;
constexpr int pathChild = 1;

}  // namespace

void Parking::OnTriggerEnter(Collider& other) {
    const bool hasPath = other.HasTag("parkingSpot");
    // The flag latches on the first accepted contact, so later ones cannot start a second
    // sequence.
    if (levelEnded || !(hasPath || other.HasTag("parkingSpot2"))) return;
    levelEnded = true;
    const Object& target = *LevelManager::instance->parkingLocation;
    // Only a target tagged parkingSpot has its path hidden; for parkingSpot2 that child is left
    // alone.
    if (hasPath) target.Child(pathChild).SetActive(false);
    target.Child(markerChild).SetActive(false);
    EndLevel();
}

void Parking::EndLevel() {
    UIManager::instance->HUDPanel->SetActive(false);
    Schedule(*this, &Parking::camera_move_after_complete, 0.1s);
}

void Parking::camera_move_after_complete() {
    // Counted from EndLevel, the camera moves at 0.1 s, the bus locks at 0.2 s, the skip button
    // goes at 4.6 s and the level completes at 5.6 s.
    Schedule(*this, &Parking::ruk_ja, 0.1s);
    Orbit::instance->ChangeCameraAngle(Orbit::parking);
    GameManager::instance->celebration();
    Schedule(*this, &Parking::DisableSkip, 4.5s);
    Schedule(*this, &Parking::VehicleParked, 5.5s);
}

void Parking::ruk_ja() {
    UIManager::instance->HUDPanel->SetActive(false);
    playerBus::SetSway(JointMotion::Locked);
    playerBus::Body().constraints = Constraints::FreezeAll;
}

void Parking::DisableSkip() {
    if (const auto cutScene = FindComponent<Cinematics>()) cutScene->SkipBtn->SetActive(false);
}

void Parking::Skip() {
    // Without this the pending call would complete the level a second time.
    CancelScheduled(*this, &Parking::VehicleParked);
    VehicleParked();
}

void Parking::VehicleParked() {
    UIManager::instance->cinematics->SetActive(false);
    GameManager::instance->LevelComplete();
    if (OffRoadClassicManager::instance) OffRoadClassicManager::instance->ClearAfterParking();
}

}  // namespace kerbside
