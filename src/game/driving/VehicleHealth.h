#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/driving/BodyDents.h"

namespace kerbside {

class CarController;
class WheelCollider;

/// Sits on every bus, and is enabled only where the bus can be damaged. Hard impacts cost health and leave dents, and
/// without health the bus is a wreck until it is repaired.
class VehicleHealth : public Component {
public:
    /// Whether the bus takes damage in this scene: in the offroad mode, the tutorial included, while the remote switch
    /// is on.
    static bool IsInPlay();

    float maxHealth = 100;
    float currentHealth = 100;
    /// Has taken a damaging impact in this level.
    bool isDamaged = false;
    bool isDestroyed = false;
    /// The brakes are on because the health is gone.
    bool isBrakeApplyOnHealthDown = false;

    /// Health lost for each metre a second of an impact.
    float healthDamageMultiplier = 1;
    /// The least that an impact counts for, and the depth of the deepest dent.
    float rigidBodyMaxDamage = 0.5f;
    BodyDents dents;

    /// Hidden for `disableDuration` by an impact of at least `disableComponentsThreshold`, and on a wreck.
    std::vector<Ref<Object>> objectsToDisableOnCollision;
    float disableComponentsThreshold = 1;
    Seconds disableDuration = 3s;

    /// What a wreck loses.
    std::vector<Ref<Object>> wheels, componentsToDisable;
    std::vector<Ref<WheelCollider>> wheelColliders;
    Ref<MeshRenderer> vehicleRenderer;
    MaterialPtr destroyedMaterial;

    /// From 0 to 1.
    float GetHealthPercentage() const { return currentHealth / maxHealth; }

    // These leave a wreck as it is.
    void TakeDamage(float amount);
    void RecoverHealth(float amount);
    void FullHeal() { RecoverHealth(maxHealth); }

    void DamageToMesh(const Collision& collision) { dents.DamageToMesh(Owner(), collision, rigidBodyMaxDamage); }
    void LoadOriginalMeshData() { dents.LoadOriginalMeshData(); }
    void RepairMeshes() { dents.RepairMeshes(); }

    void DestroyVehicle();
    void RestoreVehicle();
    void RestoreDisabledObjects();
    void UpdateHealthDisplay();
    /// Stops or starts the engine to suit the health.
    void SetController();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelScheduled(); }
    void OnCollisionEnter(const Collision& collision) override;

    void StartWhole();
    void SetWheelsAndPartsOn(bool on);
    Routine HidePartsForAWhile();

    MaterialPtr originalMaterials;
    std::vector<bool> objectsActiveState;
    RoutineHandle hiding;
};

}  // namespace kerbside
