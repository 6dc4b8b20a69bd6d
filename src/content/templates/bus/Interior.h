#pragma once

#include <vector>

#include "content/templates/bus/BusDesign.h"

namespace kerbside {

/// The places on the lower deck's floor where passengers sit, in the order in which they are filled.
std::vector<Vec3> SeatPlaces(const BusDesign& design);
/// The floors, steps, seats, cab and driver.
MeshPtr ModelInterior(const BusDesign& design, std::uint64_t seed);

Pose SteeringWheelPose(const BusDesign& design);
/// It turns about Z, which points away from the driver.
MeshPtr ModelSteeringWheel();

}  // namespace kerbside
