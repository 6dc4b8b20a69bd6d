#pragma once

#include "content/kit/street/Scenery.h"

/// Plants and open ground. Those that take a size fill a plot of that width and depth.
namespace kerbside::models {

/// A broad-leaved tree of 5 to 7 m.
void Tree(Sketch& sketch);
/// A tree in blossom or in its autumn colours.
void BrightTree(Sketch& sketch);
void Pine(Sketch& sketch);
/// A larger, plainer tree for where there are many.
void WoodlandTree(Sketch& sketch);
void Poplar(Sketch& sketch);
void Palm(Sketch& sketch);
void Bush(Sketch& sketch);
void FlowerBed(Sketch& sketch);
void Boulder(Sketch& sketch);

/// A lawn with a fountain, paths, benches and trees. From 20 x 18 m.
void Park(Sketch& sketch, Vec2 size);
void Grove(Sketch& sketch, Vec2 size);
void PineWood(Sketch& sketch, Vec2 size);
void PalmGrove(Sketch& sketch, Vec2 size);
/// Rows of crops.
void Field(Sketch& sketch, Vec2 size);
/// A pool among parasols. From 16 x 14 m.
void Lido(Sketch& sketch, Vec2 size);
/// Boats at a jetty. From 24 x 22 m.
void Marina(Sketch& sketch, Vec2 size);
/// Chequered paving with nothing tall on it.
void Plaza(Sketch& sketch, Vec2 size);
/// For the horizon.
void Hill(Sketch& sketch, Vec2 size);
void Mountain(Sketch& sketch, Vec2 size);

}  // namespace kerbside::models
