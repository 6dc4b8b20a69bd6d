#include "engine/render/gl/EdgePass.h"

namespace kerbside::gl {

void EdgePass::Draw(const Framebuffer& source) {
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    glBindVertexArray(noVertices);

    // A software renderer runs both sides of a shader's branch; only the depth test spares the pixels without an edge.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(true);
    marking.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
    smoothing.Use();
    smoothing.Set("pixelSize", 1.0f / Vec2(source.size));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kerbside::gl
