#pragma once

#include "engine/core/Object.h"

namespace kerbside {

struct CityLevelRecord;
struct CityPlan;

/// The traffic mode's map. It is a few flat shapes on a layer of their own, under the ground, and a camera that sees
/// nothing else.
namespace miniMap {

/// Adds the camera to `parent`, and its framed picture with the pointer to the HUD's `slot`.
void AddDisplay(Object& parent, Object& slot);
/// The blocks, the streets, and the level's `Route` with its stops.
void DrawCity(Object& level, const CityPlan& plan, const CityLevelRecord& record);
void MarkCar(Object& car);

}  // namespace miniMap
}  // namespace kerbside
