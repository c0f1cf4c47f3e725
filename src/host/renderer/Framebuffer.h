#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/math/Math.h"

namespace host {

/// An off-screen target with colour, depth and stencil. Making one binds it.
class Framebuffer {
public:
    /// 0 samples is no multisampling. Throws when the device cannot provide it.
    Framebuffer(glm::ivec2 size, int samples);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() { Release(); }

    GLuint Id() const { return id; }
    glm::ivec2 Size() const { return size; }
    /// Copies its colours into another framebuffer, and leaves that one bound.
    void CopyTo(GLuint target, glm::ivec2 corner) const;

private:
    void Release();

    glm::ivec2 size;
    GLuint id = 0;
    std::array<GLuint, 2> buffers{};
};

}  // namespace host
