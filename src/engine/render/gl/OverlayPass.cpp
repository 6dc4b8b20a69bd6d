/*
 * Draws the interface as flat triangles over what is already in the bound target. All batches
 * share one upload and are drawn in list order without a depth test, so later ones cover earlier
 * ones.
 */
#include "engine/render/gl/OverlayPass.h"

namespace kerbside::gl {

OverlayPass::OverlayPass(Resources& resources)
    : resources(resources),
      geometry(sizeof(DrawList::Corner), {{offsetof(DrawList::Corner, position), 2},
                                          {offsetof(DrawList::Corner, uv), 2},
                                          {offsetof(DrawList::Corner, color), 4, Geometry::Format::Fractions}}) {}

void OverlayPass::Draw(const DrawList& list, Vec2 screenSize) {
    geometry.Fill(list.corners, list.indices, GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        const glm::ivec2 low = glm::round(glm::clamp(batch.clip.min, Vec2(0), screenSize));
        // The lower corner bounds the upper, since `glScissor` rejects negative sizes: a clip from
        // 50 to 30 becomes 0 wide and draws nothing.
        const glm::ivec2 high = glm::round(glm::clamp(batch.clip.max, Vec2(low), screenSize));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);

        Program& program = batch.texture ? textured : plain;
        program.Use();
        program.Set("screenSize", screenSize);
        if (batch.texture) resources.Bind(batch.texture);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace kerbside::gl
