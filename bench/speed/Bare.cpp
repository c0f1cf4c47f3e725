// The least program with a window that the game's figures are set beside: SDL with an OpenGL ES 3
// context of the game's kind, nothing else. `window` clears it 30 times a second and tells its memory;
// `triangles` draws the bare triangles as fast as they go and tells their times. One line of JSON each.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>
#include <thread>
#include <vector>

#include "BareTriangles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The kernel gives this figure in kB, as in `VmRSS: 51200 kB`: the six characters of the label are
// cut, stoi skips the blanks and stops at the unit, and 51200 / 1024 gives 50. Without such a line
// the answer is 0.
int ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

// Takes its own copy because it sorts. A share picks an element by rank, without interpolation: of
// 4 times, 0.5 picks index 2, the upper of the middle two; of 50, 0.99 picks index 49, the
// largest. There must be at least one time.
std::string Spread(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return fmt::format(
        R"({{"count":{},"mean_us":{:.0f},"median_us":{:.0f},"p99_us":{:.0f},"max_us":{:.0f}}})", times.size(),
        mean, at(0.5), at(0.99), times.back());
}

struct Display {
    Display(int width, int height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // SDL reads these attributes when it makes the window and the context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL);
        if (window == nullptr || (context = SDL_GL_CreateContext(window)) == nullptr)
            throw std::runtime_error(SDL_GetError());
        // Swaps no longer wait for the display's refresh, which would put a floor under the times
        // of `triangles`. This acts on the current context, so it follows the context's creation.
        SDL_GL_SetSwapInterval(0);
    }
    ~Display() {
        // The context goes before its window, and SDL itself last.
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Present() const {
        // Events are taken off the queue and dropped, so the window stays responsive, but a
        // request to close it does not end the run.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_GL_SwapWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"A bare window, and the bare triangles drawn in one.", "forecourt-bare"};
    app.require_subcommand(1);
    double seconds = 30;
    int width = 540;
    int height = 960;
    CLI::App& window = *app.add_subcommand("window", "Clears a window 30 times a second; tells its memory");
    CLI::App& triangles = *app.add_subcommand("triangles", "Draws the bare triangles; tells their times");
    for (CLI::App* command : {&window, &triangles}) {
        command->add_option("--seconds", seconds)->capture_default_str();
        command->add_option("--width", width)->capture_default_str();
        command->add_option("--height", height)->capture_default_str();
    }
    // Returns from `main` on a bad argument or `--help`, before any window opens.
    CLI11_PARSE(app, argc, argv);

    try {
        // Has to come before all GL work, as it makes the context current; `drawn` is declared
        // later and so is destroyed while the context still lives. The end is reckoned after it,
        // so opening the window takes nothing from the run.
        const Display display(width, height);
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        // An App is true when its subcommand was given. Exactly one is required, so the other
        // branch is `triangles`.
        if (window) {
            for (Clock::time_point next = Clock::now(); Clock::now() < end;) {
                glClearColor(0.2f, 0.3f, 0.4f, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                display.Present();
                // Each deadline is 33333 microseconds after the last deadline, not after now, so
                // drawing time does not add up as drift. After a late frame the sleep returns at
                // once until the pace is caught up.
                next += std::chrono::microseconds(1'000'000 / 30);
                std::this_thread::sleep_until(next);
            }
            std::cout << fmt::format(R"({{"bench":"bare_window","seconds":{},"rss_mb":{}}})", seconds,
                                     ResidentMegabytes())
                      << std::endl;
        } else {
            const bench::BareTriangles drawn(width, height);
            std::vector<double> times;
            while (Clock::now() < end) {
                const Clock::time_point before = Clock::now();
                drawn.Draw(width, height);
                display.Present();
                // Waits until the drawing is complete, so that the time covers more than handing
                // over the commands.
                glFinish();
                times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            }
            std::cout << fmt::format(R"({{"bench":"bare_triangles","triangles":{},"frame":{}}})",
                                     bench::BareTriangles::kCount, Spread(std::move(times)))
                      << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
