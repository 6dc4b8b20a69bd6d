#pragma once

#include "content/kit/street/Scenery.h"

/// Buildings and other things that fill a plot. Each is centred on a plot of `size` (width, depth), stays inside it,
/// faces +Z, and differs from one drawing to the next. Some of their windows glow at night.
namespace kerbside::models {

/// A detached house with a front garden. From about 13 x 16 m.
void House(Sketch& sketch, Vec2 size);
/// A plain house for the second row. From 10 x 10 m.
void Cottage(Sketch& sketch, Vec2 size);
/// A narrow, gabled house that fills its plot. From 7 x 10 m.
void TownHouse(Sketch& sketch, Vec2 size);
/// A shop with an awning and rooms above. From 9 x 10 m.
void Shop(Sketch& sketch, Vec2 size);
/// From 14 x 12 m.
void Flats(Sketch& sketch, Vec2 size);
/// From 16 x 16 m.
void Tower(Sketch& sketch, Vec2 size);
/// A hall with a portico and a clock tower. From 22 x 18 m.
void TownHall(Sketch& sketch, Vec2 size);
/// A glazed waiting hall under a wide roof. From 24 x 12 m.
void BusStation(Sketch& sketch, Vec2 size);
/// From 20 x 16 m.
void FuelStation(Sketch& sketch, Vec2 size);
/// From 18 x 16 m.
void Warehouse(Sketch& sketch, Vec2 size);
/// Stacks of shipping containers, sometimes under a crane. From 14 x 14 m.
void ContainerYard(Sketch& sketch, Vec2 size);
/// Storage tanks and a chimney. From 16 x 14 m.
void TankFarm(Sketch& sketch, Vec2 size);
/// A barn and its silo. From 18 x 16 m.
void Farm(Sketch& sketch, Vec2 size);
/// From 12 x 12 m.
void Windmill(Sketch& sketch, Vec2 size);
/// Towers without detail, for the horizon.
void Skyline(Sketch& sketch, Vec2 size);

}  // namespace kerbside::models
