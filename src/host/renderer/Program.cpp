/*
 * Compiles and attaches both stages, then checks once, at the link, which also fails when a stage
 * did not compile.
 */
#include "host/renderer/Program.h"

#include <array>
#include <stdexcept>

namespace host {
namespace {

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    // Zeroed, so it reads as empty if nothing is written; longer messages are cut to 511
    // characters.
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives while attached and goes with the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    std::string messages = Attach(id, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // The destructor does not run after a throw here.
        glDeleteProgram(id);
        throw std::runtime_error("the graphics driver refused a shader: " + messages);
    }
}

}  // namespace host
