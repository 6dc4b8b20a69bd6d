#pragma once

#include "engine/render/Mesh.h"

namespace kerbside {

inline constexpr float tyreWidth = 0.34f;

/// A right-hand wheel of one of the eight designs, with its hub at the origin. All buses share it.
const MeshPtr& WheelMesh(int design);

}  // namespace kerbside
