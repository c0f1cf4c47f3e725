// The yardstick of the drawn frame: many small, opaque, plain triangles in one draw call, which is close
// to the least a rasteriser can do for each triangle. Drawn in the game's own context and in a bare
// program of its own, so that the game's frame is told as a share of it.
#pragma once

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class BareTriangles {
public:
    static constexpr int kCount = 50'000;
    static constexpr float kSide = 12;  ///< In pixels: the two short sides of each right triangle.

    /// Lays them out for a framebuffer of the given size, row by row, as often over as they need.
    BareTriangles(int width, int height) : program(glCreateProgram()) {
        std::vector<float> corners;
        corners.reserve(kCount * 6);
        const int across = static_cast<int>(static_cast<float>(width) / kSide);
        const int down = static_cast<int>(static_cast<float>(height) / kSide);
        for (int i = 0; i < kCount; ++i) {
            const int cell = i % (across * down);
            // Each layer is shifted by half a side, so that the layers do not stack exactly.
            const float shift = static_cast<float>(i / (across * down) % 2) * kSide / 2;
            const float x = static_cast<float>(cell % across) * kSide + shift;
            const float y = static_cast<float>(cell / across) * kSide + shift;
            for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {kSide, 0.0f}, {0.0f, kSide}}) {
                corners.push_back((x + dx) / static_cast<float>(width) * 2 - 1);
                corners.push_back((y + dy) / static_cast<float>(height) * 2 - 1);
            }
        }
        glGenVertexArrays(1, &vertices);
        glBindVertexArray(vertices);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                     GL_STATIC_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);
        glBindVertexArray(0);

        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec2 corner;
            flat out vec3 shade;
            void main() {
                shade = vec3(float(gl_VertexID / 3 % 7) / 7.0, 0.5, 0.8);
                gl_Position = vec4(corner, 0.0, 1.0);
            })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision mediump float;
            flat in vec3 shade;
            out vec4 colour;
            void main() { colour = vec4(shade, 1.0); })");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) throw std::runtime_error("the triangles' program does not link");
    }
    ~BareTriangles() {
        glDeleteProgram(program);
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertices);
    }
    BareTriangles(const BareTriangles&) = delete;
    BareTriangles& operator=(const BareTriangles&) = delete;

    /// Clears the bound framebuffer and draws them, with no depth test and no blending.
    void Draw(int width, int height) const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.1f, 0.1f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertices);
        glDrawArrays(GL_TRIANGLES, 0, kCount * 3);
        glBindVertexArray(0);
    }

private:
    void Attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled != GL_TRUE) {
            std::string log(1024, '\0');
            glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
            throw std::runtime_error("a shader of the triangles does not compile: " + log);
        }
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }

    GLuint program;
    GLuint vertices = 0;
    GLuint buffer = 0;
};

}  // namespace bench
