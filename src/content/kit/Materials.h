#pragma once

#include "engine/render/Material.h"

/// The standard materials, which all take their colours from the mesh. Each is shared by the whole game, so that
/// scenery merges into few chunks: change only a `Copy`.
namespace kerbside::materials {

const MaterialPtr& Lit();
/// Lit, and seen from both sides: flags, curtains, leaves.
const MaterialPtr& TwoSided();
/// Ignores the light: lamps, signs, markers.
const MaterialPtr& Unlit();
/// Lit, and as see-through as the mesh's own colour.
const MaterialPtr& Glass();
/// Unlit, two-sided, and as see-through as the mesh's own colour: arrows, zones.
const MaterialPtr& Ghost();
/// Adds its colour, times its alpha, to what is behind: beams and pools of light. It may lie flat on the ground.
/// Vertices with `nightGlow` show only as far as the sky is dark.
const MaterialPtr& Glow();
/// Lit, and lies flat on another surface: road markings.
const MaterialPtr& Decal();

/// A material of one's own, to tint or to give a texture.
MaterialPtr Copy(const MaterialPtr& original, TexturePtr texture = nullptr);

}  // namespace kerbside::materials
