#include "host/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "host/renderer/Renderer.h"
#include "support/Meshes.h"
#include "support/WorldTest.h"

// Last, as they define words such as `Always` and `None` as numbers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace host {
namespace {

/// Names a display, or none, for as long as it lives.
class NamedDisplay {
public:
    explicit NamedDisplay(const char* name) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (const char* value = getenv(variable)) kept.emplace_back(variable, value);
            unsetenv(variable);
        }
        if (name != nullptr) setenv("DISPLAY", name, 1);
    }
    ~NamedDisplay() {
        unsetenv("DISPLAY");
        for (const auto& [variable, value] : kept) setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST(Window, ReachesADisplayThatClosesItsFirstConnections) {
    struct Case {
        const char* display;
        int refusals;
        bool reached;
        int attempts;
    };
    const Case cases[] = {
        {":7", 0, true, 1},
        {":7", 3, true, 4},
        {":7", 1000, false, 10},  // A display that is not there is given up soon.
        {nullptr, 1, false, 1},   // Without a display there is nothing to wait for.
    };
    for (const Case& c : cases) {
        const NamedDisplay named(c.display);
        int attempts = 0;
        EXPECT_EQ(ReachDisplay([&] { return ++attempts > c.refusals; }), c.reached);
        EXPECT_EQ(attempts, c.attempts) << (c.display ? c.display : "no display") << ", " << c.refusals;
    }
}

/// A real window on the display that `DISPLAY` names, with ground under a camera and a sheet over most of
/// it, as a bay's panel covers the town.
class ShownWindow : public engine::WorldTest {
protected:
    void SetUp() override {
        if (getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display is named";
        window.emplace();
        renderer.emplace(Multisampling::Never);
        Build(R"(<node at="0 60 0" turn="90 0 0"><Camera/></node>)");
        Build(R"(<node turn="45 90 0"><Light/></node>)");
        Build(R"(<node><Canvas/><node at="0 -222" size="750 890"><Image color="#3060a0"/></node></node>)");
        for (const engine::Vec3 place : {engine::Vec3(0, 0.1f, 0), engine::Vec3(0, 1, -4)}) {
            engine::Node& node = engine::Node::Create("Tile");
            node.SetLocalPosition(place);
            node.SetLocalScale(place.y < 1 ? 30 : 2);
            auto& renderer = node.Add<engine::MeshRenderer>();
            renderer.mesh = engine::Tile();
            renderer.castsShadow = false;
            if (place.y >= 1) {
                renderer.tint = {1, 0, 0};
                tile = &node;
            }
        }
    }

    /// What the display shows of the window, and what the frame drew, top row first, as `0xRRGGBB`.
    std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> ShownAndDrawn() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_EQ(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info), SDL_TRUE);
        const glm::ivec2 size = window->SizeInPixels();
        std::vector<std::uint32_t> shown;
        // Once the display has read all that the window sent it, through a connection of its own.
        XSync(info.info.x11.display, False);
        Display* const display = XOpenDisplay(nullptr);
        XImage* const image =
            XGetImage(display, info.info.x11.window, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        for (int y = 0; image != nullptr && y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) shown.push_back(XGetPixel(image, x, y) & 0xffffff);
        }
        if (image != nullptr) XDestroyImage(image);
        XCloseDisplay(display);

        std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(size.x) * size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<std::uint32_t> drawn;
        for (int y = size.y; y-- > 0;) {
            for (int x = 0; x < size.x; ++x) {
                const glm::u8vec4 pixel = pixels[static_cast<std::size_t>(y) * size.x + x];
                drawn.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
            }
        }
        return {shown, drawn};
    }

    std::optional<Window> window;
    std::optional<Renderer> renderer;
    engine::Node* tile = nullptr;
};

TEST_F(ShownWindow, ShowsEachFrameAsDrawnThoughOnlyWhatChangedIsSent) {
    if (!window->KeepPixels()) GTEST_SKIP() << "this display does not keep a window's pixels";
    // Until the display has mapped the window, it shows nothing of it.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info), SDL_TRUE);
    XWindowAttributes attributes{};
    for (int tries = 0; tries < 500; ++tries) {
        SDL_PumpEvents();
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            break;
        }
        SDL_Delay(20);
    }
    ASSERT_EQ(attributes.map_state, IsViewable) << "the display did not map the window";
    int inPart = 0;
    for (int frame = 0; frame < 8; ++frame) {
        tile->SetLocalPosition({frame % 4 - 2.0f, 1, 16.0f + frame % 3});
        Step();
        const glm::ivec2 size = window->SizeInPixels();
        const FrameStats stats = renderer->Draw(size.x, size.y, true);
        window->Present(stats.drawn);
        if (!stats.drawn.empty()) ++inPart;
        const auto [shown, drawn] = ShownAndDrawn();
        EXPECT_TRUE(shown == drawn) << "frame " << frame << " is not shown as it was drawn";
    }
    EXPECT_GT(inPart, 4) << "the frames over the last one drew only the part above the sheet";
    // A virtual display on this machine takes the parts through shared memory; a refusal gives that up.
    EXPECT_TRUE(window->SendsOnlyChanges()) << "the display was sent each frame whole";
}

}  // namespace
}  // namespace host
