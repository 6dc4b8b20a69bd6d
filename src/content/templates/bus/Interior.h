#pragma once

#include <vector>

#include "content/templates/bus/BusDesign.h"

namespace kerbside {

/// The places on the lower deck's floor where passengers sit, in the order in which they are filled.
std::vector<Vec3> SeatPlaces(const BusDesign& design);
/// The lower deck's, with the wheel housings and the frame below.
void ModelFloor(MeshBuilder& mesh, const BusDesign& design);
/// The steps, seats, cab, driver and upper deck.
MeshPtr ModelInterior(const BusDesign& design, std::uint64_t seed);

Pose SteeringWheelPose(const BusDesign& design);
/// It turns about Z, which points away from the driver.
MeshPtr ModelSteeringWheel();

}  // namespace kerbside
