#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// A pair of shaders from assets/shaders, compiled with some of their switches defined.
class Program {
public:
    /// Where every program finds its "View" block.
    static constexpr GLuint viewBinding = 0;

    /// Throws with the compiler's message.
    explicit Program(std::string_view name, const std::vector<std::string_view>& switches = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }

    // The program must be in use. The names are literals.
    void Set(const char* name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, std::span<const Vec4> values) { glUniform4fv(Find(name), values.size(), &values[0].x); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Find(name), 1, false, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }

private:
    GLint Find(const char* name);

    GLuint program;
    std::map<const char*, GLint> locations;
};

}  // namespace kerbside::gl
