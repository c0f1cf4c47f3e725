/*
 * Renders the world into an off-screen framebuffer through an EGL context without a surface, then
 * reads the pixels back or writes them to a PNG. Drawing and reading both bind the context and its
 * framebuffer first, so another context may have been current on the thread in between. Saving
 * draws a fresh frame and then reads that one back.
 */
#include "host/renderer/Screenshot.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "host/renderer/Framebuffer.h"

namespace host {
namespace {

/// A current OpenGL ES 3 context that has neither a window nor a display behind it.
class WindowlessContext {
public:
    WindowlessContext() {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        }
        // A failed initialise or bind leaves the context at its initial EGL_NO_CONTEXT, so this
        // one test covers those steps too.
        if (context == EGL_NO_CONTEXT || !MakeCurrent()) {
            throw std::runtime_error("OpenGL ES 3 is not available for drawing off screen");
        }
    }
    WindowlessContext(const WindowlessContext&) = delete;
    WindowlessContext& operator=(const WindowlessContext&) = delete;

    // The display is shared by the whole process, so it stays open.
    ~WindowlessContext() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    bool MakeCurrent() const { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

private:
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

struct Screenshot::Context {
    explicit Context(glm::ivec2 size) : target(size, 0) {}

    void Bind() const {
        device.MakeCurrent();
        glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    }

    // Must come before the framebuffer: that needs a current context when it is made, and again
    // when it is destroyed, which happens in reverse order.
    WindowlessContext device;
    Framebuffer target;
};

// The context member is initialised before the renderer, whose constructor needs it current.
Screenshot::Screenshot(glm::ivec2 size, Multisampling multisampling)
    : size(size), context(std::make_unique<Context>(size)), renderer(multisampling) {}

// Members are destroyed after this body, the renderer first, so its context has to be current by
// then.
Screenshot::~Screenshot() {
    context->Bind();
}

FrameStats Screenshot::Draw(bool overLast) {
    context->Bind();
    const FrameStats stats = renderer.Draw(size.x, size.y, overLast);
    glFinish();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error("drawing failed with OpenGL error " + std::to_string(error));
    }
    return stats;
}

std::vector<glm::u8vec4> Screenshot::Pixels() const {
    context->Bind();
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int y) { return pixels.begin() + y * size.x; };
    // OpenGL returns the bottom row first. With a height of 5, rows 0 and 1 swap with 4 and 3, and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return pixels;
}

FrameStats Screenshot::Save(const std::filesystem::path& file) {
    const FrameStats stats = Draw();
    // The stride of 0 means tightly packed rows; the temporary pixels live until the call returns.
    if (stbi_write_png(file.c_str(), size.x, size.y, 4, Pixels().data(), 0) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return stats;
}

}  // namespace host
