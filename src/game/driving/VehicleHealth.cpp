/*
 * Turns impacts into lost health, dents and hidden parts, and a bus with no health left into a
 * wreck. Damage and healing both pass through `RecoverHealth`, which then brings the display and
 * the engine into line. `isDestroyed` blocks both, so `RestoreVehicle` has to clear it before
 * healing. Enabling in the offroad mode records the material and the parts' states that a repair
 * returns to, and each scene load repairs the bus if need be and switches the component off.
 */
#include "game/driving/VehicleHealth.h"

#include <algorithm>

#include "engine/core/Scenes.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/menu/MainMenu.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {

namespace {

/// Metres a second.
constexpr float harmlessSpeed = 2;
constexpr int repairablePercent = 80;

void SwitchAll(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace

bool VehicleHealth::IsInPlay() {
    return MainMenu::mode == Modes::offroad && RemoteBool(RemoteKey::Bus_Repair);
}

void VehicleHealth::OnCreate() {
    Scenes::Get().loaded.Connect(*this, &VehicleHealth::StartWhole);
}

// The bus outlives its level, and must not bring its dents to the next one.
void VehicleHealth::StartWhole() {
    // Stopped first, so that a wait begun in the last level can't switch parts in this one.
    hiding.Stop();
    if (isDamaged || isDestroyed) RestoreVehicle();
    isDamaged = false;
    SetEnabled(false);
}

void VehicleHealth::OnEnable() {
    if (MainMenu::mode != Modes::offroad) return;
    if (VehicleHealthSystem::instance) VehicleHealthSystem::instance->playerVehicleHealth = this;
    if (vehicleRenderer) originalMaterials = vehicleRenderer->material;
    objectsActiveState.clear();
    // A missing part is recorded as off rather than skipped, because `RestoreDisabledObjects`
    // matches the two lists by index.
    for (const Ref<Object>& part : objectsToDisableOnCollision) objectsActiveState.push_back(part && part->IsActive());
    currentHealth = maxHealth;
    UpdateHealthDisplay();
}

void VehicleHealth::OnCollisionEnter(const Collision& collision) {
    const float speed = glm::length(collision.relativeVelocity);
    if (isDestroyed || !IsEnabled() || collision.HasTag("ground") || speed <= harmlessSpeed) return;
    isDamaged = true;
    // With the default multiplier of 1, an impact at 5 metres a second takes health from 100 to
    // 95. Speeds here are already above 2, so the floor counts only when it is set higher than
    // that.
    TakeDamage(std::max(speed, rigidBodyMaxDamage) * healthDamageMultiplier);
    DamageToMesh(collision);
    if (speed < disableComponentsThreshold) return;
    // A new impact restarts the wait, so the parts stay hidden for the full time after the latest
    // one.
    hiding.Stop();
    hiding = Run(HidePartsForAWhile());
}

Routine VehicleHealth::HidePartsForAWhile() {
    SwitchAll(objectsToDisableOnCollision, false);
    co_await Wait(disableDuration);
    // The bus may have become a wreck during the wait, and a wreck keeps its parts hidden.
    if (!isDestroyed) RestoreDisabledObjects();
}

void VehicleHealth::TakeDamage(float amount) {
    if (isDestroyed) return;
    RecoverHealth(-amount);
    if (currentHealth <= 0) DestroyVehicle();
}

void VehicleHealth::RecoverHealth(float amount) {
    if (isDestroyed) return;
    currentHealth = std::clamp(currentHealth + amount, 0.0f, maxHealth);
    UpdateHealthDisplay();
}

void VehicleHealth::DestroyVehicle() {
    isDestroyed = true;
    if (vehicleRenderer && destroyedMaterial) vehicleRenderer->material = destroyedMaterial;
    SetWheelsAndPartsOn(false);
    SwitchAll(objectsToDisableOnCollision, false);
}

void VehicleHealth::RestoreVehicle() {
    isDestroyed = false;
    RepairMeshes();
    if (vehicleRenderer && originalMaterials) vehicleRenderer->material = originalMaterials;
    // The recorded states are applied after this, so a part that is in both lists ends as it was
    // recorded and not simply on.
    SetWheelsAndPartsOn(true);
    RestoreDisabledObjects();
    FullHeal();
}

void VehicleHealth::SetWheelsAndPartsOn(bool on) {
    SwitchAll(wheels, on);
    SwitchAll(componentsToDisable, on);
    for (const Ref<WheelCollider>& wheel : wheelColliders) {
        if (wheel) wheel->SetEnabled(on);
    }
}

void VehicleHealth::RestoreDisabledObjects() {
    // Goes by the recorded states, so before the first recording it does nothing.
    for (std::size_t i = 0; i < objectsActiveState.size(); ++i) {
        if (const Ref<Object> part = objectsToDisableOnCollision.at(i)) part->SetActive(objectsActiveState[i]);
    }
}

void VehicleHealth::UpdateHealthDisplay() {
    if (const Ref<VehicleHealthSystem> display = VehicleHealthSystem::instance) {
        // The rounded figure decides: 80.4 per cent becomes 80 and offers the repair, 80.6 becomes
        // 81 and doesn't.
        const int percent = RoundToInt(GetHealthPercentage() * 100);
        display->UpdateHealthText(percent);
        display->ShowOrHideRestoreVehicleBtn(percent <= repairablePercent);
    }
    SetController();
}

void VehicleHealth::SetController() {
    CarController& controller = *Owner().Get<CarController>();
    // Less than 1 is enough to stop the engine, though the bus is a wreck only at 0: at 0.5 it
    // stands still but can still be healed.
    const bool isDown = currentHealth < 1;
    controller.engineRunning = !isDown;
    // The brake is let go once, on the first call after the health returns. Later calls leave the
    // brake input to whoever else sets it.
    if (isDown || isBrakeApplyOnHealthDown) controller.brakeInput = isDown ? 1 : 0;
    isBrakeApplyOnHealthDown = isDown;
}

}  // namespace kerbside
