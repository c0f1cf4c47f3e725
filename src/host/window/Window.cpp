#include "host/window/Window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace host {
namespace {

constexpr float kShareOfScreen = 0.92f;  // Leaves room for the title bar.
constexpr glm::ivec2 kSmallestSize{225, 400};

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string DriversOfThisDesktop() {
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    return wayland ? (x11 ? "wayland,x11" : "wayland") : "x11";
}

glm::ivec2 SizeThatFits() {
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const engine::Vec2 room = engine::Vec2(usable.w, usable.h) * kShareOfScreen / engine::kScreenSize;
    return glm::round(engine::kScreenSize * std::min(room.x, room.y));
}

}  // namespace

bool ReachDisplay(const std::function<bool()>& connect) {
    constexpr int kAttempts = 10;
    constexpr std::chrono::milliseconds kPause{200};
    const bool named = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    for (int attempt = 1; attempt < kAttempts && named; ++attempt) {
        if (connect()) return true;
        std::this_thread::sleep_for(kPause);
    }
    return connect();
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversOfThisDesktop().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, "Forecourt");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // On X11, SDL would first open a context of the other kind to see what it offers, and the driver's
    // instance for it, with its threads and memory, would stay for as long as the game runs.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!ReachDisplay([] { return SDL_Init(SDL_INIT_VIDEO) == 0; })) {
        throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() +
                                 ")");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window() : window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const glm::ivec2 size = SizeThatFits();
    window.reset(SDL_CreateWindow("Forecourt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        throw std::runtime_error(std::string("OpenGL ES 3 is not available (") + SDL_GetError() + ")");

    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    // Waits for the display's refresh only when the frame is on time, where that can be had.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

bool Window::KeepPixels() {
    // Only a context of EGL's can be asked; SDL makes one for OpenGL ES.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint id = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    EGLint kinds = 0;
    if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &id) != EGL_TRUE) return false;
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
    if (eglChooseConfig(display, wanted.data(), &config, 1, &count) != EGL_TRUE || count != 1 ||
        eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds) != EGL_TRUE ||
        (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) {
        return false;
    }
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace host
