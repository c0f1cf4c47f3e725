/*
 * Turns the command line into one picture and an exit code. The parsed options are applied to a
 * stage in a fixed order, the world runs for a while, and the result is saved as an image. The
 * entries for templates, fields and clips are small texts that get cut at their separators here,
 * while the stage does the matching and changing of nodes. Timing comes last, on the scene already
 * drawn.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "engine/scene/FieldText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "host/renderer/Screenshot.h"
#include "preview/Stage.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

struct Options {
    Texts templates;
    fs::path output = "preview.png";
    // Found beside the executable, whatever the working directory is. The lookup can throw, so
    // Options must be built inside the try block of main.
    fs::path data = fs::canonical("/proc/self/exe").parent_path() / "data";
    bool onCanvas = false;
    std::string language = "en";
    Texts on, off, fields, clips;
    float seconds = 1;
    std::string target;
    preview::Viewpoint viewpoint;
    std::string sun;
    bool night = false;
    std::string background = "#9aa3b0";
    int timedFrames = 0;
};

template <class T>
T Parse(std::string text, T value = {}) {
    // "1,0,2" becomes "1 0 2", which needs no quoting on the command line when written with
    // commas.
    std::ranges::replace(text, ',', ' ');
    engine::ParseField(text, value);
    return value;
}

/// What stands before and after the first separator.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
    // Without a separator the first part is the whole text and the second is empty, so "A" and
    // "A=" give the same result. Later separators stay in the second part: "A=b=c" gives "A" and
    // "b=c".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at != text.npos ? text.substr(at + 1) : ""};
}

// Takes a copy because the night and target options are folded into it. Templates go up first,
// since patterns and the camera's automatic fit need their nodes. A node matched by both lists
// ends switched off.
void Arrange(preview::Stage& stage, Options options) {
    for (const std::string& entry : options.templates) {
        // "Tree@1,0,2@90" gives the name "Tree", the place "1,0,2" and the yaw "90". "Tree@@90"
        // leaves the place empty and so turns the model at the origin.
        const auto [name, pose] = Split(entry, '@');
        const auto [place, yaw] = Split(pose, '@');
        stage.Show(fs::path(name).replace_extension(),
                   place.empty() ? engine::Vec3(0) : Parse<engine::Vec3>(place),
                   yaw.empty() ? 0 : Parse<float>(yaw), options.onCanvas);
    }
    for (const std::string& pattern : options.on) stage.SetActive(pattern, true);
    for (const std::string& pattern : options.off) stage.SetActive(pattern, false);
    for (const std::string& entry : options.fields) {
        // The "=" is cut before the ":", so a value may hold both: "Title:Text.text=a:b=c" sets
        // "a:b=c". The pattern can hold neither.
        const auto [where, value] = Split(entry, '=');
        const auto [pattern, field] = Split(where, ':');
        stage.SetField(pattern, field, value);
    }
    for (const std::string& entry : options.clips) {
        const auto [pattern, clip] = Split(entry, '=');
        stage.Play(pattern, clip);
    }
    // This path is relative to the working directory, unlike the data folder. Any other language
    // keeps the texts as they are.
    if (options.language == "en") stage.Translate("content/tables/MultConfig");
    if (options.night) options.sun = "#000000";
    if (!options.sun.empty()) stage.SetSun(Parse<engine::Color>(options.sun));
    if (!options.target.empty()) options.viewpoint.target = Parse<engine::Vec3>(options.target);
    stage.Aim(options.viewpoint, Parse<engine::Color>(options.background));
    stage.Run(options.seconds);
}

// The count must be above zero, as the median and the best are read from the list; Run checks
// this.
void TimeFrames(int count) {
    host::Screenshot window({540, 960}, host::Multisampling::OnHardware);
    // Drawn once untimed, so that the first frame's one-off costs stay out of the figures.
    window.Draw();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        window.Draw();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // For an even count this is the upper of the two middle times: with 4 frames, index 2.
    fmt::print("540 x 960: median {:.1f} ms a frame, best {:.1f} ms\n", times[times.size() / 2],
               times.front());
}

int Run(const Options& options) {
    preview::Stage stage(options.data);
    Arrange(stage, options);
    const host::FrameStats stats = host::Screenshot().Save(options.output);
    fmt::print("{}: {} triangles, {} draw calls\n", options.output.string(), stats.triangles,
               stats.drawCalls);
    for (const auto& text : engine::SpillingTexts()) fmt::print("does not fit: {}\n", text->GetNode().Path());
    if (options.timedFrames > 0) TimeFrames(options.timedFrames);
    // The picture is written even when there are faults; they only change the exit code.
    return stage.Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app(
            "Draws packed templates into a PNG file, without the game. Run it at the project's root.\n"
            "A PATTERN is the end of a node's path, with * ? [1-3] as in the shell.");
        // Must precede the options below, which take this setting over when they are added.
        app.option_defaults()->always_capture_default();
        const auto repeatable = [&](const char* name, Texts& values, const char* help) {
            // Each flag takes just one value, so in "--on Lamp Tree" the word Tree is still a
            // template.
            app.add_option(name, values, help)->allow_extra_args(false)->default_str("");
        };
        app.add_option("templates", options.templates, "NAME, NAME@x,y,z or NAME@x,y,z@yaw")->required();
        app.add_option("-o,--output", options.output, "The picture to write");
        app.add_option("--data", options.data, "The folder of the packed content");
        app.add_flag("--canvas", options.onCanvas, "Put all below a canvas, as those in GUI folders are");
        app.add_option("--lang", options.language)->check(CLI::IsMember({"en", "zh"}));
        repeatable("--on", options.on, "PATTERN: switch nodes on");
        repeatable("--off", options.off, "PATTERN: then switch nodes off");
        repeatable("--set", options.fields, "PATTERN:Type.field=VALUE");
        repeatable("--play", options.clips, "PATTERN=CLIP, or PATTERN=PARAMETER:NUMBER");
        app.add_option("--seconds", options.seconds, "How long to run before drawing");
        app.add_option("--look", options.target, "x,y,z in the middle of the picture; else all models fit");
        app.add_option("--distance", options.viewpoint.distance, "From there to the camera");
        app.add_option("--pitch", options.viewpoint.pitch);
        app.add_option("--yaw", options.viewpoint.yaw);
        app.add_option("--fov", options.viewpoint.fieldOfView);
        app.add_option("--sun", options.sun, "The sun's colour, such as #FFA23E for dusk");
        app.add_flag("--night", options.night, "A black sun");
        app.add_option("--background", options.background);
        app.add_option("--time", options.timedFrames,
                       "Also time this many frames as a small window draws them");
        // Returns from main by itself for help or bad arguments, without reaching the catch below.
        CLI11_PARSE(app, argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
