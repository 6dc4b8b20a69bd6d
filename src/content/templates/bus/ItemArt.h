#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// The looks of the items, by item index. Each is made once and shared.

namespace kerbside {

/// Four times as wide as it is high.
const MaterialPtr& DecalMaterial(int index);
const MaterialPtr& FlagMaterial(int index);
/// A pole that stands on the origin, with the cloth flying towards -Z.
const MeshPtr& FlagMesh();

}  // namespace kerbside
