#pragma once

// OpenGL itself, for the files of this folder and the renderer only.

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/core/Color.h"

namespace kerbside::gl {

/// Owns one OpenGL object.
template <auto Make, auto Release>
class Handle {
public:
    Handle() { Make(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Handle() { Release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using FramebufferName = Handle<glGenFramebuffers, glDeleteFramebuffers>;

/// The texture units of the samplers named "picture" and "shadowMap".
inline constexpr int pictureUnit = 0;
inline constexpr int shadowUnit = 1;

inline void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// Sets how the bound texture is read.
inline void SetSampling(GLint shrinking, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace kerbside::gl
