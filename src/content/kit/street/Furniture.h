#pragma once

#include "content/kit/street/Scenery.h"

/// What stands on pavements and in the road. All of it is solid.
namespace kerbside::models {

/// Its arm reaches towards +Z, and at night it casts a pool of light there.
void StreetLamp(Sketch& sketch);
void Bench(Sketch& sketch);
void Bin(Sketch& sketch);
void Bollard(Sketch& sketch);
void Hydrant(Sketch& sketch);
void PostBox(Sketch& sketch);
void Planter(Sketch& sketch);
void AdvertColumn(Sketch& sketch);
/// One of several road signs on a pole.
void RoadSign(Sketch& sketch);
void WarningSign(Sketch& sketch);
/// The striped pole with an amber globe that marks a zebra crossing.
void CrossingBeacon(Sketch& sketch);

void TrafficCone(Sketch& sketch);
/// A red and white board on legs, 2.4 m wide.
void Barrier(Sketch& sketch);
/// A low block, 0.6 m wide and 3 m long along Z.
void ConcreteBlock(Sketch& sketch);
void Barrel(Sketch& sketch);
/// A board, 3 m wide, whose chevrons point to the right of somebody facing it, or to their left.
void ChevronBoard(Sketch& sketch, bool pointsRight);
/// 2 m wide and 4 m long.
void TollBooth(Sketch& sketch);

}  // namespace kerbside::models
