#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// Something to draw into, which ends up as a texture.
class Framebuffer {
public:
    /// The name of the window's own.
    static constexpr GLuint window = 0;

    const glm::ivec2 size;
    /// The world is drawn with several samples a pixel.
    const bool smooth;

    Framebuffer(glm::ivec2 size, bool smooth);

    /// Starts a drawing with depth. Without a colour the caller must cover every pixel.
    void BeginWorld(std::optional<Color> clearTo);
    /// Brings what was drawn into the texture.
    void EndWorld();

    /// For drawing straight onto the texture.
    GLuint Name() const { return flat; }
    GLuint ColorTexture() const { return color; }
    /// Rows in the order of memory, which is bottom first unless the view was upside down.
    Picture Read() const;
    void CopyTo(GLuint destination) const;

private:
    TextureName color;
    Renderbuffer samples;
    Renderbuffer depth;
    FramebufferName world;
    FramebufferName flat;
};

}  // namespace kerbside::gl
