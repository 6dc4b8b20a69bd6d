/*
 * Manages the surfaces that passes draw into. A `Framebuffer` has two sides: `world`, with depth,
 * takes the drawing, and `flat` holds the plain texture. When smooth, the drawing lands in a
 * multisampled buffer and `Resolve` must run before the texture or `Read` shows it; otherwise both
 * sides share the texture and `Resolve` has nothing to do.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/core/Log.h"

namespace kerbside::gl {
namespace {

constexpr int smoothSamples = 4;

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int sampleCount) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, size.x, size.y);
}

void Target::Begin(std::optional<Color> clearTo) const {
    Bind();
    // Clearing obeys the depth mask, so a pass that left it off would keep the old depth.
    glDepthMask(true);
    // The colour is multiplied by its alpha: half-clear red (1, 0, 0, 0.5) clears to (0.5, 0, 0,
    // 0.5).
    if (clearTo) glClearColor(clearTo->r * clearTo->a, clearTo->g * clearTo->a, clearTo->b * clearTo->a, clearTo->a);
    glClear(GL_DEPTH_BUFFER_BIT | (clearTo ? GL_COLOR_BUFFER_BIT : 0));
}

Framebuffer::Framebuffer(glm::ivec2 size, bool smooth) : size(size), smooth(smooth) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // New texture storage has undefined contents, so it starts out clear.
    glClearBufferfv(GL_COLOR, 0, &Color::clear.r);

    glBindFramebuffer(GL_FRAMEBUFFER, world);
    // Colour and depth must have the same number of samples for the framebuffer to be complete; 0
    // means no multisampling, to match the plain texture.
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, smooth ? smoothSamples : 0);
    if (smooth) {
        AttachStorage(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, smoothSamples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("cannot draw a picture of {} x {}", size.x, size.y);
    }
}

void Framebuffer::Resolve() const {
    if (!smooth) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, flat);
    // OpenGL ES resolves samples only between rectangles of the same size and place.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Framebuffer::Read() const {
    Picture picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace kerbside::gl
