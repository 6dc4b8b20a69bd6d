#include "engine/render/gl/EdgePass.h"

namespace kerbside::gl {

void EdgePass::Draw(const Framebuffer& source) {
    glDisable(GL_DEPTH_TEST);
    program.Use();
    program.Set("pixelSize", 1.0f / Vec2(source.size));
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kerbside::gl
