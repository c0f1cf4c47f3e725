#include "host/window/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/renderer/Renderer.h"

// Last, as they define words such as `Always` and `None` as numbers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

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

// Of GL_EXT_read_format_bgra and GL_ANGLE_pack_reverse_row_order.
constexpr GLenum kBlueFirst = 0x80E1;
constexpr GLenum kPackFromTheTop = 0x93A4;

/// Whether a list of extensions, separated by spaces, names this one.
bool Names(const char* extensions, std::string_view name) {
    std::istringstream words(extensions != nullptr ? extensions : "");
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

bool attachRefused = false;

}  // namespace

/// Shows only the parts of a frame that changed: by EGL's swap of a damaged part, where it is offered, and
/// otherwise, for a software rasteriser on X11, whose swap sends the display the whole window through its
/// socket, by reading those parts into memory shared with the display, which copies them into the window.
class Window::Changes {
public:
    explicit Changes(SDL_Window* window) {
        eglDisplay = eglGetCurrentDisplay();
        eglSurface = eglGetCurrentSurface(EGL_DRAW);
        if (eglDisplay != EGL_NO_DISPLAY && eglSurface != EGL_NO_SURFACE) {
            const char* extensions = eglQueryString(eglDisplay, EGL_EXTENSIONS);
            for (const auto& [extension, function] :
                 {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
                  std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
                if (!Names(extensions, extension)) continue;
                swapWithDamage =
                    reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress(function));
                if (swapWithDamage != nullptr) return;
            }
        }

        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!IsSoftwareRasteriser() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
            info.subsystem != SDL_SYSWM_X11) {
            return;
        }
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!Names(extensions, "GL_EXT_read_format_bgra") ||
            !Names(extensions, "GL_ANGLE_pack_reverse_row_order")) {
            return;
        }
        display = info.info.x11.display;
        target = info.info.x11.window;
        XWindowAttributes attributes;
        if (XShmQueryExtension(display) != True || XGetWindowAttributes(display, target, &attributes) == 0)
            return;
        // Pixels of four bytes, blue first, as the device reads them.
        const Visual& seen = *attributes.visual;
        if ((attributes.depth != 24 && attributes.depth != 32) || seen.red_mask != 0xff0000 ||
            seen.green_mask != 0xff00 || seen.blue_mask != 0xff) {
            return;
        }
        visual = attributes.visual;
        depth = attributes.depth;
        graphics = XCreateGC(display, target, 0, nullptr);
    }

    ~Changes() {
        Release();
        GiveUp();
    }

    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    bool Offered() const { return swapWithDamage != nullptr || graphics != nullptr; }

    /// Whether it showed them; if not, the frame is to be shown whole.
    bool Show(glm::ivec2 size, std::span<const PixelRect> drawn) {
        std::vector<PixelRect> parts;
        for (const PixelRect& rect : drawn) {
            const PixelRect part{glm::clamp(rect.min, glm::ivec2(0), size),
                                 glm::clamp(rect.max, glm::ivec2(0), size)};
            if (part.max.x > part.min.x && part.max.y > part.min.y) parts.push_back(part);
        }
        if (swapWithDamage != nullptr) {
            std::vector<EGLint> rects;
            for (const PixelRect& part : parts) {
                rects.insert(rects.end(),
                             {part.min.x, part.min.y, part.max.x - part.min.x, part.max.y - part.min.y});
            }
            return swapWithDamage(eglDisplay, eglSurface, rects.data(), static_cast<EGLint>(parts.size())) ==
                   EGL_TRUE;
        }
        if (graphics == nullptr || !Attach(size)) return false;
        // The display copies the shared pixels as it reads each request: they are written again once it
        // has read those of the last frame, which it has mostly done by the time the next is drawn.
        if (std::exchange(sent, false)) XSync(display, False);

        GLint framebuffer = 0;
        GLint buffer = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &buffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glPixelStorei(GL_PACK_ROW_LENGTH, image->bytes_per_line / 4);
        // The display's rows go from the top.
        glPixelStorei(kPackFromTheTop, GL_TRUE);
        for (const PixelRect& part : parts) {
            const glm::ivec2 extent = part.max - part.min;
            char* const corner = image->data +
                                 static_cast<std::ptrdiff_t>(size.y - part.max.y) * image->bytes_per_line +
                                 static_cast<std::ptrdiff_t>(part.min.x) * 4;
            glReadPixels(part.min.x, part.min.y, extent.x, extent.y, kBlueFirst, GL_UNSIGNED_BYTE, corner);
        }
        glPixelStorei(kPackFromTheTop, GL_FALSE);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);

        for (const PixelRect& part : parts) {
            const glm::ivec2 extent = part.max - part.min;
            const int top = size.y - part.max.y;
            XShmPutImage(display, target, graphics, image, part.min.x, top, part.min.x, top, extent.x,
                         extent.y, False);
        }
        XFlush(display);
        sent = true;
        return true;
    }

private:
    /// Shared memory for a window of `size`, which the display has attached; whether there is.
    bool Attach(glm::ivec2 size) {
        if (image != nullptr && attached == size) return true;
        Release();
        image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &segment, size.x, size.y);
        if (image == nullptr) return false;
        if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
            XDestroyImage(image);
            image = nullptr;
            GiveUp();  // Nor would another size do.
            return false;
        }
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
                               IPC_CREAT | 0600);
        segment.shmaddr = segment.shmid >= 0 ? static_cast<char*>(shmat(segment.shmid, nullptr, 0))
                                             : reinterpret_cast<char*>(-1);
        if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
            if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            image = nullptr;
            GiveUp();  // The system's limits on shared memory would refuse it again in every frame.
            return false;
        }
        image->data = segment.shmaddr;
        segment.readOnly = True;
        // A display on another machine cannot attach it, and says so by an error, which would end the game.
        attachRefused = false;
        XSync(display, False);  // Errors of earlier requests go to the handler they had.
        const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
            attachRefused = true;
            return 0;
        });
        XShmAttach(display, &segment);
        XSync(display, False);
        XSetErrorHandler(previous);
        // It goes once neither holds it, however the game ends.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (attachRefused) {
            shmdt(segment.shmaddr);
            XDestroyImage(image);
            image = nullptr;
            GiveUp();
            return false;
        }
        attached = size;
        return true;
    }

    void GiveUp() {
        if (graphics != nullptr) XFreeGC(display, graphics);
        graphics = nullptr;
    }

    void Release() {
        if (image == nullptr) return;
        XShmDetach(display, &segment);
        XSync(display, False);
        sent = false;
        XDestroyImage(image);
        shmdt(segment.shmaddr);
        image = nullptr;
    }

    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLSurface eglSurface = EGL_NO_SURFACE;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage = nullptr;

    Display* display = nullptr;
    ::Window target = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC graphics = nullptr;  ///< None where the display cannot be sent parts this way.
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    glm::ivec2 attached{0};
    bool sent = false;  ///< Whether the display may not yet have read all that was last sent.
};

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
    changes = std::make_unique<Changes>(window.get());
}

Window::~Window() = default;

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

void Window::Present(std::span<const PixelRect> drawn) {
    if (!drawn.empty() && changes->Show(SizeInPixels(), drawn)) return;
    SDL_GL_SwapWindow(window.get());
}

bool Window::SendsOnlyChanges() const {
    return changes->Offered();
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
