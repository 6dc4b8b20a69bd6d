#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// On the bus: notices the parking spot, plays the end sequence and completes the level.
class Parking : public Component {
public:
    /// The end sequence has begun, so hits and the back key are ignored.
    static inline bool levelEnded = false;
    /// What a `FinalBar` shows.
    static inline float fillPercent = 0;

    void EndLevel();
    /// Cuts the end sequence short.
    void Skip();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { CancelScheduled(); }

    void camera_move_after_complete();
    /// Holds the bus still.
    void ruk_ja();
    void DisableSkip();
    void VehicleParked();
};

}  // namespace kerbside
