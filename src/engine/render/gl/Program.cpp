/*
 * Builds a program from a vertex and a fragment shader file, and remembers where its uniforms are.
 * The constructor puts the same preamble before both files, compiles them through Attach, links
 * them, and then sets the texture units and the block binding, which stay with the program. Find
 * serves the setters from a cache.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace kerbside::gl {
namespace {

constexpr int longestMessage = 1024;

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& preamble) {
    // The directive restarts the line count, so that the compiler's messages give lines of the
    // file itself and not of the preamble with it.
    const std::string source = preamble + "#line 1\n" + ReadFile(AssetPath("shaders/" + file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    char message[longestMessage] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, longestMessage, nullptr, message);
    // The log has to be read first. Deletion only marks an attached shader, which lives on until
    // the program lets go of it.
    glDeleteShader(shader);
    if (!compiled) Fail("the shader {} does not compile: {}", file, message);
}

}  // namespace

Program::Program(std::string_view name, const std::vector<std::string_view>& switches) : program(glCreateProgram()) {
    // The version must come before everything else, and the switches before the common code so
    // that it can test them too.
    std::string preamble = "#version 300 es\n";
    for (const std::string_view on : switches) preamble += fmt::format("#define {}\n", on);
    preamble += ReadFile(AssetPath("shaders/common.glsl"));
    Attach(program, GL_VERTEX_SHADER, fmt::format("{}.vert", name), preamble);
    Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), preamble);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    char message[longestMessage] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, longestMessage, nullptr, message);
    if (!linked) Fail("the {} shaders do not link: {}", name, message);

    // glUniform1i acts on the program in use. A sampler that this variant lacks has location -1,
    // which GL ignores.
    Use();
    glUniform1i(Find("picture"), pictureUnit);
    glUniform1i(Find("shadowMap"), shadowUnit);
    const GLuint block = glGetUniformBlockIndex(program, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, viewBinding);
}

// The map compares the addresses of the names, not their letters, so a reused buffer would find
// the wrong entry. A location of -1 is remembered as well.
GLint Program::Find(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

}  // namespace kerbside::gl
