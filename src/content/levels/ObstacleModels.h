#pragma once

#include "content/kit/street/Scenery.h"

/// What obstacle courses are made of. The parts that move bring no colliders of their own.
namespace kerbside::models {

inline constexpr Vec3 containerSize{2.3f, 2.4f, 6};
inline constexpr Vec3 ramSize{1.2f, 1.7f, 3};
inline constexpr Vec3 gateDoorSize{4.2f, 2.2f, 0.4f};
inline constexpr Vec3 sweeperSize{6, 0.7f, 0.7f};
inline constexpr float sweeperHeight = 1.3f;
/// How high a wrecking ball's chain is hung, and how long that is to the middle of the ball.
inline constexpr float gallowsHeight = 6.4f, chainLength = 4.7f;
inline constexpr float ballRadius = 1;

/// A metre across.
void TyreStack(Sketch& sketch);
void Container(Sketch& sketch);
/// A pole with a pennant.
void Pennant(Sketch& sketch);

void SweeperBase(Sketch& sketch);
/// Padded arms along X, on either side of the origin.
void SweeperArms(Sketch& sketch);
/// A post whose arm reaches that far along +Z.
void Gallows(Sketch& sketch, float reach);
/// It hangs from its origin.
void WreckingBall(Sketch& sketch);
/// It is pushed along -X by a rod that comes out of a `MachineHouse`.
void Ram(Sketch& sketch);
/// 2.6 m square.
void MachineHouse(Sketch& sketch);
/// It reaches from its origin along +X.
void GateDoor(Sketch& sketch);
/// It stands on edge around its origin, and is meant to be drawn unlit.
void Coin(Sketch& sketch);

}  // namespace kerbside::models
