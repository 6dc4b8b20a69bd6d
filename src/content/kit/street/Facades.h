#pragma once

#include "content/kit/street/Scenery.h"

/// The parts that buildings share. A wall is drawn on at z = 0, facing +Z, with x = 0 in its middle.
namespace kerbside::facades {

inline constexpr float storey = 3;

/// Glass, which is often lit at night.
Surface Pane(Random& random);
/// Draws on the four walls of a block that stands on `base`. Wall 0 is the front and wall 2 the back.
void OnWalls(Sketch& sketch, Vec3 base, Vec2 size, const std::function<void(float width, int wall)>& draw);
/// Lies on a wall; a later `coat` covers an earlier one.
void Patch(Sketch& sketch, Vec2 center, Vec2 size, Surface surface, int coat = 1);
void FramedWindow(Sketch& sketch, Vec2 center, Vec2 size);
void Door(Sketch& sketch, float x, Color color);
/// A window about every three metres, on the storeys from `first` up to but not including `end`.
void WindowRows(Sketch& sketch, float width, int first, int end, bool framed);

/// A pitched roof with its ridge along Z, and the gables under it, on top of walls of `size`.
void GableRoof(Sketch& sketch, Vec3 base, Vec2 size, float height, Color wall, Color roof);
void HipRoof(Sketch& sketch, Vec3 base, Vec2 size, float height, Color roof);
/// A cornice, and a flat roof with some plant on it.
void FlatRoof(Sketch& sketch, Vec3 base, Vec2 size, Color trim);
/// Covers a plot, level with the pavement.
void Paving(Sketch& sketch, Vec2 size, Color color);

}  // namespace kerbside::facades
