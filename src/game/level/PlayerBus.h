#pragma once

#include "engine/core/Object.h"

namespace kerbside {

class BusProperties;
class RigidBody;
enum class JointMotion;

/// The parts of the bus that the level controller has taken. These throw when there is none.
namespace playerBus {

Object& Get();
BusProperties& Properties();
RigidBody& Body();

/// Locks the bodywork level, or lets it sway again.
void SetSway(JointMotion motion);
/// Stops the bus and hangs it `height` metres above a place, facing its way, until its body is released.
void HoldAbove(const Object& place, float height);

}  // namespace playerBus
}  // namespace kerbside
