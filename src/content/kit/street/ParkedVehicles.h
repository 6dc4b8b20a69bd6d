#pragma once

#include "content/kit/street/Scenery.h"

/// Vehicles that are part of the scenery. All are solid, and come in many colours.
namespace kerbside::models {

/// 1.8 m wide and 4.2 m long.
void Car(Sketch& sketch);
void Taxi(Sketch& sketch);
void PoliceCar(Sketch& sketch);
/// 1.9 m wide and 5 m long.
void Van(Sketch& sketch);
void PickUpTruck(Sketch& sketch);
/// Mostly a car, sometimes a van.
void CarOrVan(Sketch& sketch);
/// 2.4 m wide and 7.5 m long.
void Lorry(Sketch& sketch);
/// 2.5 m wide and 10 m long.
void Coach(Sketch& sketch);
/// 2.2 m wide and 6 m long with its arm.
void Digger(Sketch& sketch);
/// Its waterline is at its origin.
void Boat(Sketch& sketch);

}  // namespace kerbside::models
