#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace host {

/// A linked pair of shaders. The sources leave out their version and precision lines.
class Program {
public:
    /// Throws with the compiler's message when they do not build.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id = glCreateProgram();
};

}  // namespace host
