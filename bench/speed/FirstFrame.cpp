// Waits for a window whose name begins with the given text to show more than one colour, and prints the
// moment in nanoseconds of the wall clock, as `date +%s%N` does. It only reads the window's pixels, so it
// does for any program on an X display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;  // A window may go away between finding it and reading it.
}

std::optional<Window> Find(Display* display, Window under, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(display, under, &title) != 0 && title != nullptr) {
        const bool found = std::string_view(title).starts_with(name);
        XFree(title);
        XWindowAttributes attributes{};
        if (found && XGetWindowAttributes(display, under, &attributes) != 0 &&
            attributes.map_state == IsViewable)
            return under;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) found = Find(display, children[i], name);
    if (children != nullptr) XFree(children);
    return found;
}

/// Whether the window shows more than one colour.
bool IsDrawn(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool drawn = false;
    const auto pixel = [&](int x, int y) {
        std::uint32_t value = 0;
        std::memcpy(&value, image->data + y * image->bytes_per_line + x * (image->bits_per_pixel / 8),
                    image->bits_per_pixel / 8);
        return value & 0xffffff;
    };
    const std::uint32_t first = pixel(0, 0);
    for (int y = 0; y < image->height && !drawn; ++y) {
        for (int x = 0; x < image->width && !drawn; ++x) drawn = pixel(x, y) != first;
    }
    XDestroyImage(image);
    return drawn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: forecourt-firstframe WINDOW_NAME\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "There is no display.\n";
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<Window> window = Find(display, DefaultRootWindow(display), argv[1]);
        if (window && IsDrawn(display, *window)) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::cout << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << std::endl;
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::cerr << "No window named " << argv[1] << " was drawn.\n";
    return 1;
}
