#pragma once

#include "content/kit/street/Scenery.h"

/// What grows and stands in the offroad lands. Plants reach below the ground, so that they can stand on a slope.
namespace kerbside::models {

void Fir(Sketch& sketch);
void Oak(Sketch& sketch);
void Maple(Sketch& sketch);
void Birch(Sketch& sketch);
void DeadTree(Sketch& sketch);
void Cactus(Sketch& sketch);
/// A pillar of weathered rock.
void Hoodoo(Sketch& sketch);

void Shrub(Sketch& sketch);
void Stump(Sketch& sketch);
void BarrelCactus(Sketch& sketch);
void Agave(Sketch& sketch);
void Tuft(Sketch& sketch);
void DryTuft(Sketch& sketch);
void Flowers(Sketch& sketch);

/// Half buried, and capped where snow lies.
void Crag(Sketch& sketch, Vec3 radii, Color color);
void Tent(Sketch& sketch);
/// Stones and logs, without the flames.
void Hearth(Sketch& sketch);
void Cabin(Sketch& sketch);
/// An A-frame hut, whose roof comes down to the ground.
void Chalet(Sketch& sketch);
/// Earthen walls with flat roofs, and a shade over the door.
void Adobe(Sketch& sketch);
void Lookout(Sketch& sketch);
void WaterTower(Sketch& sketch);
void LanternPost(Sketch& sketch);

}  // namespace kerbside::models
