/*
 * Keeps colour in one renderbuffer and depth with stencil in another, neither of which can be
 * sampled as a texture, so the picture leaves only by the blit in CopyTo.
 */
#include "host/renderer/Framebuffer.h"

#include <stdexcept>

namespace host {

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glGenRenderbuffers(buffers.size(), buffers.data());
    const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the names are given back here.
        Release();
        throw std::runtime_error("the graphics driver cannot draw off screen at this size");
    }
}

void Framebuffer::CopyTo(GLuint target, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Both rectangles have one size, so nothing is scaled. With a multisampled source this
    // resolves the samples, which needs equal rectangles too, hence a corner of 0, 0. The scissor
    // test would clip it.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void Framebuffer::Release() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(buffers.size(), buffers.data());
}

}  // namespace host
