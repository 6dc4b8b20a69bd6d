#pragma once

#include "engine/core/Component.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// Shows a mesh at its object's place. Without a mesh or a material it shows nothing.
class MeshRenderer : public Component, public LiveList<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;
    /// Only opaque, lit materials do. Switch it off for the ground, which shades nothing and is costly to draw twice.
    bool castsShadows = true;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material, bool castsShadows = true)
        : mesh(std::move(mesh)), material(std::move(material)), castsShadows(castsShadows) {}

    /// Drawn as part of a `StaticBatch` rather than by itself.
    bool IsBatched() const { return batched; }

private:
    friend class StaticBatch;

    int Order() const override { return engineOrder; }
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    bool batched = false;
};

}  // namespace kerbside
