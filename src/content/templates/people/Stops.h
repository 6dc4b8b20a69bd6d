#pragma once

#include <cstdint>

#include "engine/core/Object.h"

// Bus stops. `bay` is the middle of the marked bay, on the road, in `parent`'s space and facing the way that the bus
// drives. The shelter and the people stand on the pavement to its right.
// The camera watches a stop from about 7 m to the right of the bay and 10 m ahead, 3.5 m up: keep that view clear.

namespace kerbside {

struct StopLayout {
    static constexpr float bayWidth = 3.4f;
    static constexpr float bayLength = 12;
    /// The stop needs this much pavement behind the kerb, along the whole bay, free of other things.
    static constexpr float pavementDepth = 2.8f;

    /// From the middle of the bay to the kerb.
    float kerbDistance = 2;
    float pavementHeight = 0.12f;
    /// Chooses the people and the shelter's colour.
    std::uint64_t seed = 0;
};

/// The most people that a level may pick up in all, whatever the bus.
inline constexpr int mostPassengers = 15;

// Each returns the stop, which is its trigger too. That fires when the bus is about in the middle of the bay.
Object& AddPickUpStop(Object& parent, const Pose& bay, int waitingPeople, const StopLayout& layout = {});
Object& AddDropOffStop(Object& parent, const Pose& bay, const StopLayout& layout = {});

}  // namespace kerbside
