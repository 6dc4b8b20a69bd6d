#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// Something to draw into, which ends up as a texture.
class Framebuffer {
public:
    const glm::ivec2 size;
    /// The world is drawn with several samples a pixel.
    const bool smooth;

    Framebuffer(glm::ivec2 size, bool smooth);

    /// Starts a drawing with depth. Without a colour the caller must cover every pixel.
    void BeginWorld(std::optional<Color> clearTo);
    /// Brings what was drawn into the texture.
    void EndWorld();
    /// Draws straight onto the texture.
    void BindFlat();

    GLuint ColorTexture() const { return color; }
    /// Rows in the order of memory, which is bottom first unless the view was upside down.
    Picture Read() const;
    void CopyToWindow() const;

private:
    void CopyTo(GLuint destination, GLuint source) const;

    TextureName color;
    Renderbuffer samples;
    Renderbuffer depth;
    FramebufferName world;
    FramebufferName flat;
};

}  // namespace kerbside::gl
