/*
 * Packs the content into bundles, or prints a single asset, as the command line asks. The function
 * main fills the options and Run does the work. Mistakes gathered in the package's problems are
 * printed while the work goes on, whereas an exception ends it with one message. Either way the
 * exit code reports failure and no stamp is written.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/assets/Bundle.h"
#include "game/Game.h"
#include "pack/Bundles.h"
#include "pack/Packer.h"
#include "pack/core/Files.h"

namespace {

namespace fs = std::filesystem;

// An empty stamp or print means that the option was not given. The data and cache folders get
// their defaults in main, where the program's own folder is known.
struct Options {
    pack::Sources sources;
    fs::path data;
    fs::path cache;
    std::string packageName = "Haiwai";
    fs::path stamp;
    std::string print;
};

// A bare space would end the path in a make rule and a # would start a comment, so both get a
// backslash. Absolute paths keep the rule valid from whatever folder it is read.
std::string ForMake(const fs::path& path) {
    std::string escaped;
    for (const char letter : fs::absolute(path).string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

/// Lists every source for the build system. A folder's date shows that a file has come or gone.
void WriteStamp(const fs::path& stamp, const fs::path& content) {
    std::string rule = ForMake(stamp) + ": " + ForMake(content);
    for (const auto& entry : fs::recursive_directory_iterator(content)) rule += ' ' + ForMake(entry);
    pack::WriteFile(stamp.string() + ".d", rule + '\n');
    pack::WriteFile(stamp, "");
    // The date is what the build system compares, so it is set outright once the list of sources
    // is written.
    fs::last_write_time(stamp, fs::file_time_type::clock::now());
}

int Run(const Options& options) {
    engine::ComponentRegistry registry;
    game::RegisterComponents(registry);
    pack::Package package{.cache = pack::Cache(options.cache)};
    pack::PackContent(options.sources, registry, package);
    for (const std::string& problem : package.problems.Messages()) fmt::print(stderr, "{}\n", problem);

    if (options.print.empty()) {
        // Even after a mistake: the author can then look at the rest.
        pack::WriteBundles(package, options.packageName, options.data / engine::kBundleFolder);
    } else if (const auto asset = package.assets.find(options.print); asset != package.assets.end()) {
        // No line break is added, so the output is the asset alone.
        fmt::print("{}", asset->second);
    } else {
        throw std::invalid_argument("there is no asset " + options.print);
    }
    // Leaving before the stamp is touched keeps its old date, so the build system still sees the
    // step as due.
    if (!package.problems.Messages().empty()) return EXIT_FAILURE;
    if (!options.stamp.empty()) WriteStamp(options.stamp, options.sources.content);
    return EXIT_SUCCESS;
}

}  // namespace

/// The font library that draws the sprites keeps its configuration until the process ends, on purpose:
/// the leak checker of the sanitized build is told so.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by its plain C name, so it has to stay outside the
    // unnamed namespace.
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    try {
        // On Linux this link leads to the running program, so the default folders don't depend on
        // the working directory.
        const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
        Options options{.data = programFolder / "data", .cache = programFolder / "pack-cache"};

        CLI::App app("Packs the content of Forecourt into bundles.");
        // Defaults apply only to options added afterwards, so this comes first. The values set
        // above are captured as each option is added and show up in the help.
        app.option_defaults()->always_capture_default();
        app.add_option("--content", options.sources.content, "The folder of the sources");
        app.add_option("--code", options.sources.code, "The game's code, whose texts are checked");
        app.add_option("--fonts", options.sources.fonts, "The system's font folder");
        app.add_option("--data", options.data, "The game's read-only data folder, to write into");
        app.add_option("--cache", options.cache, "Where slow results are kept");
        app.add_option("--name", options.packageName, "The name of the manifest and the channel");
        app.add_option("--stamp", options.stamp, "A file to touch on success, with its sources in FILE.d");
        app.add_option("--print", options.print, "Print the asset at this package path and write nothing");
        // The macro returns from main by itself after a bad option or a request for help.
        CLI11_PARSE(app, argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
