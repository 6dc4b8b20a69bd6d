#pragma once

#include "engine/render/Portrait.h"

namespace kerbside {

/// A mesh as it stands in this frame.
struct Drawable : PlacedMesh {
    /// In world space.
    Bounds bounds;
    int layer = 0;
    bool castsShadows = false;

    bool IsMirrored() const { return glm::determinant(glm::mat3(placement)) < 0; }
};

/// Every live mesh of the world, those of static batches in their chunks.
std::vector<Drawable> DrawablesOfWorld();
std::vector<Drawable> DrawablesOf(const std::vector<PlacedMesh>& meshes);

}  // namespace kerbside
