// Times the real game's frames, with and without drawing, and its full save. bench/README.md says how
// to run it; each measurement prints one line of JSON.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "BareTriangles.h"
#include "drive/Reports.h"
#include "drive/Script.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "host/platform/HeapTrimmer.h"
#include "host/renderer/Program.h"
#include "host/renderer/Renderer.h"
#include "host/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Mean(const std::vector<double>& times) {
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

/// The spread of many timings of one thing, in microseconds.
Json Spread(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    const double mean = Mean(times);
    return Json::Members{{"count", static_cast<std::int64_t>(times.size())},
                         {"mean_us", std::round(mean)},
                         {"median_us", std::round(at(0.5))},
                         {"p99_us", std::round(at(0.99))},
                         {"max_us", std::round(times.back())}};
}

/// How many of them miss a frame's share of a second.
std::int64_t Late(const std::vector<double>& times) {
    return std::ranges::count_if(times, [](double time) { return time > 1e6 / engine::kFramesPerSecond; });
}

std::int64_t ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

void Print(std::string_view name, Json::Members members) {
    members.insert(members.begin(), {"bench", std::string(name)});
    std::cout << Json(std::move(members)).ToString() << std::endl;
}

/// The game after its set-up script, which launches it and brings it to the state to be measured.
struct Setup {
    explicit Setup(const std::string& script) {
        drive::Script(game, std::cerr).RunFile(script);
        if (!game.IsRunning()) throw drive::Failure("the set-up script leaves no game running");
    }

    drive::DrivenGame game;
};

/// Frames without drawing: how many times faster than real time the game can be played.
void Headless(const std::string& script, double seconds) {
    Setup setup(script);
    const int frames = static_cast<int>(seconds * engine::kFramesPerSecond);
    std::vector<double> times;
    times.reserve(frames);
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point before = Clock::now();
        setup.game.Step();
        times.push_back(MicrosecondsSince(before));
    }
    const double perFrame = MicrosecondsSince(start) / frames;
    Json::Members result = Spread(times).AsObject();
    result.emplace_back("times_real_time", std::round(1e6 / engine::kFramesPerSecond / perFrame));
    const Json stats = drive::Stats(setup.game);
    for (const auto& [key, value] : stats.AsObject()) {
        if (key == "nodes" || key == "tasks" || key == "rss_mb") result.emplace_back(key, value);
    }
    Print("headless", std::move(result));
}

/// Plays the frames whose instructions are counted: callgrind collects inside this function only.
[[gnu::noinline]] void CountedFrames(drive::DrivenGame& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) game.Step();
}

/// Frames without drawing, for an instruction counter: a few frames to settle, then the counted ones.
void Logic(const std::string& script, int frames) {
    Setup setup(script);
    for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) setup.game.Step();
    CountedFrames(setup.game, frames);
    Print("logic", {{"frames", static_cast<std::int64_t>(frames)}});
}

/// The full save that ends every frame in which a section was saved: the game's sections, then the commit.
/// There is one in every frame here, at the pace of the real game, which gives the file time to settle.
void Save(const std::string& script, int count) {
    Setup setup(script);
    auto& data = game::GameDataMgr::Instance();
    engine::KeyValueStore& saves = *engine::Platform::Current().saves;
    std::vector<double> times;
    Clock::time_point nextFrame = Clock::now();
    for (int round = 0; round < count; ++round) {
        setup.game.Step();
        data.SaveMoney();  // As a collected pocket does.
        const Clock::time_point before = Clock::now();
        engine::World::Current().beforeCommit.Raise();  // Where the frame's end saves.
        saves.Commit();
        times.push_back(MicrosecondsSince(before));
        nextFrame += std::chrono::microseconds(1'000'000 / engine::kFramesPerSecond);
        std::this_thread::sleep_until(nextFrame);
    }
    Print("save", Spread(times).AsObject());
}

/// Covers the bound framebuffer with one colour: the least that a frame can draw.
class Fill {
public:
    void Draw() const {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        program.Use();
        glBindVertexArray(vertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    Fill() { glGenVertexArrays(1, &vertices); }
    ~Fill() { glDeleteVertexArrays(1, &vertices); }
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

private:
    host::Program program{R"(
        void main() {
            vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
            gl_Position = vec4(corner, 0.0, 1.0);
        })",
                          R"(
        out vec4 colour;
        void main() { colour = vec4(0.95, 0.9, 0.8, 1.0); })"};
    GLuint vertices = 0;
};

/// Frames in a real window of the given size, played and drawn as fast as they go, beside frames that
/// only fill the screen and frames of the bare triangles, in the same run and context, one of each in
/// turn. Then the memory that the program holds.
void Windowed(const std::string& script, double seconds, glm::ivec2 size) {
    // The allocator as the game's frame loop sets it and trims it.
    host::HeapTrimmer heap;
    host::Window window;
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(shown, size.x, size.y);
    SDL_GL_SetSwapInterval(0);  // The frame's own cost, not the display's pace.
    host::Renderer renderer;
    const Fill fill;
    const bool keeps = renderer.UsesKeptPixels() && window.KeepPixels();
    // The references draw into a window of their own in the same context, so that the game's window keeps
    // its picture from one of its frames to the next, as in play.
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    // Side by side, as a window that another covers would show less of its picture.
    SDL_SetWindowPosition(shown, 0, 0);
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> references(
        SDL_CreateWindow("references", size.x, 0, size.x, size.y, SDL_WINDOW_OPENGL), &SDL_DestroyWindow);
    if (!references || SDL_GL_MakeCurrent(references.get(), context) != 0) {
        throw std::runtime_error(std::string("no second window: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(0);
    glm::ivec2 referenceSize;
    SDL_GL_GetDrawableSize(references.get(), &referenceSize.x, &referenceSize.y);
    const bench::BareTriangles triangles(referenceSize.x, referenceSize.y);
    SDL_GL_MakeCurrent(shown, context);
    Setup setup(script);

    const auto pump = [] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
    };
    const int frames = static_cast<int>(seconds * engine::kFramesPerSecond);
    std::vector<double> played;
    std::vector<double> filled;
    std::vector<double> bare;
    host::FrameStats stats;
    for (int frame = 0; frame < frames; ++frame) {
        pump();
        const glm::ivec2 pixels = window.SizeInPixels();
        Clock::time_point before = Clock::now();
        setup.game.Step();
        stats = renderer.Draw(pixels.x, pixels.y, keeps);
        window.Present(stats.drawn);
        glFinish();
        heap.Frame();
        played.push_back(MicrosecondsSince(before));

        SDL_GL_MakeCurrent(references.get(), context);
        before = Clock::now();
        fill.Draw();
        SDL_GL_SwapWindow(references.get());
        glFinish();
        filled.push_back(MicrosecondsSince(before));

        before = Clock::now();
        triangles.Draw(referenceSize.x, referenceSize.y);
        SDL_GL_SwapWindow(references.get());
        glFinish();
        bare.push_back(MicrosecondsSince(before));
        SDL_GL_MakeCurrent(shown, context);
    }
    const glm::ivec2 pixels = window.SizeInPixels();
    Print("window", {{"size", fmt::format("{}x{}", pixels.x, pixels.y)},
                     {"renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER))},
                     {"frame", Spread(played)},
                     {"late_frames", Late(played)},
                     {"fill_only", Spread(filled)},
                     {"bare_triangles", Spread(bare)},
                     {"to_bare_triangles", std::round(Mean(played) / Mean(bare) * 1000) / 1000},
                     {"draw_calls", stats.drawCalls},
                     {"triangles", stats.triangles},
                     {"kept_pixels", keeps},
                     {"sends_changes", window.SendsOnlyChanges()},
                     {"rss_mb", ResidentMegabytes()}});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Times the frames and the save of Forecourt.", "forecourt-bench"};
    app.require_subcommand(1);
    std::string script;
    double seconds = 60;
    int count = 900;
    int frames = 300;
    glm::ivec2 size{540, 960};

    CLI::App& headless = *app.add_subcommand("headless", "Frames without drawing");
    CLI::App& save = *app.add_subcommand("save", "The automatic full save");
    CLI::App& windowed = *app.add_subcommand("window", "Frames drawn in a real window");
    CLI::App& logic = *app.add_subcommand("logic", "Frames without drawing, for an instruction counter");
    for (CLI::App* command : {&headless, &save, &windowed, &logic}) {
        command->add_option("SETUP", script, "A driver script that launches the game and sets the scene")
            ->required();
    }
    for (CLI::App* command : {&headless, &windowed}) {
        command->add_option("--seconds", seconds, "Game time to play")->capture_default_str();
    }
    save.add_option("--count", count, "Saves to time")->capture_default_str();
    logic.add_option("--frames", frames, "Frames to count")->capture_default_str();
    windowed.add_option("--width", size.x)->capture_default_str();
    windowed.add_option("--height", size.y)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        if (headless) Headless(script, seconds);
        if (save) Save(script, count);
        if (windowed) Windowed(script, seconds, size);
        if (logic) Logic(script, frames);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
