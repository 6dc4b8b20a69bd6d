#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class CrashIndicator;

/// On the bus: charges for hits in coins and lives, and acts on the trigger zones that the bus enters.
class Collide : public Component {
public:
    /// False for a while after a hit has been charged, and after a fail.
    static inline bool canHit = true;
    static inline bool hasRevived = false;

    /// The hits that are allowed; one more fails the level.
    int lifeCount = 4;

    void fail();
    void CanHit();
    /// Gives the player a moment in which hits are free.
    void DelayCanHit();

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { CancelScheduled(); }

    void Penalise(Vec3 contactPoint);
    void CountHit();
    void ArriveAtStop(Collider& zone);
    CrashIndicator& Marker();

    Ref<CrashIndicator> crashIndicator;
};

}  // namespace kerbside
