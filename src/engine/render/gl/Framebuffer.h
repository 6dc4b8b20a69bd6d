#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// Colour and depth to draw into: the window's or a `Framebuffer`'s.
struct Target {
    static constexpr GLuint window = 0;

    GLuint name;
    glm::ivec2 size;

    void Bind() const;
    /// Binds it and clears its depth. Without a colour the caller must cover every pixel.
    void Begin(std::optional<Color> clearTo) const;
};

/// Something to draw into, which ends up as a texture.
class Framebuffer {
public:
    const glm::ivec2 size;
    /// The world is drawn with several samples a pixel.
    const bool smooth;

    Framebuffer(glm::ivec2 size, bool smooth);

    Target AsTarget() const { return {world, size}; }
    /// Brings what was drawn with several samples into the texture.
    void Resolve() const;

    GLuint ColorTexture() const { return color; }
    /// Rows in the order of memory, which is bottom first unless the view was upside down.
    Picture Read() const;

private:
    TextureName color;
    Renderbuffer samples;
    Renderbuffer depth;
    FramebufferName world;
    FramebufferName flat;
};

}  // namespace kerbside::gl
