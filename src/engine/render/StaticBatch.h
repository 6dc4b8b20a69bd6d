#pragma once

#include "engine/render/MeshRenderer.h"

namespace kerbside {

/// Draws the meshes at and below its object as a few large chunks, each culled as one. The merging waits for the first
/// drawing. A renderer that is then moved, changed or switched off leaves its chunk, so the picture is never wrong.
class StaticBatch : public Component, public LiveList<StaticBatch> {
public:
    /// A renderer as it was when merged.
    struct Member {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
        std::uint32_t meshVersion;
        std::uint32_t poseVersion;
    };

    /// Neighbours that are drawn alike.
    struct Chunk {
        MaterialPtr material;
        int layer = 0;
        bool castsShadows = true;
        /// In world space.
        MeshPtr mesh;
        std::vector<Member> members;
    };

    /// Brings the chunks up to date; the renderer calls it before each drawing.
    const std::vector<Chunk>& Refresh();
    /// Hands every renderer back, to be gathered anew at the next `Refresh`.
    void Dissolve();

private:
    int Order() const override { return engineOrder; }
    void OnEnable() override { Join(); }
    void OnDisable() override;

    void Gather();
    static bool EvictChanged(Chunk& chunk);

    std::vector<Chunk> chunks;
    bool gathered = false;
};

/// Has the meshes at and below `root` drawn as a static batch. Call it again after adding more.
void CombineStatic(Object& root);

}  // namespace kerbside
