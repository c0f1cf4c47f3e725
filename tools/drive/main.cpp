/*
 * Plays one script on one game, from a file or standard input, and turns any exception into a
 * message on standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Commands.h"

namespace {

std::string CommandList() {
    std::string list = "Commands (see docs/driver.md):";
    for (const drive::Command& command : drive::Commands()) {
        list.append("\n  ").append(command.name).append(" ").append(command.arguments);
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    // Held as text so that the command line can fill it and the help can show its default; it is
    // parsed once the options are read.
    std::string clock = options.clock.ToString();
    std::string file;
    CLI::App app{"Plays Forecourt from a script, without a window.", "forecourt-drive"};
    app.add_option("--data", options.data, "The data folder; a temporary one unless given")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of chance")->capture_default_str();
    app.add_option("--clock", clock, "The wall clock at the start")->capture_default_str();
    app.add_option("--lang", options.language, "The system's language")->check(CLI::IsMember({"en", "zh"}));
    app.add_option("SCRIPT", file, "The script, or - for standard input")->required();
    app.footer(CommandList());
    // Returns from `main` by itself on `--help` or a bad option, before a game exists.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto start = engine::DateTime::Parse(clock);
        if (!start) throw drive::Failure("--clock takes a time such as 2026-05-01T10:00:00");
        options.clock = *start;

        drive::DrivenGame game(options);
        drive::Script script(game, std::cout);
        if (file == "-") {
            // No file is open here, so a relative path that the script runs starts at the working
            // directory.
            script.Run(std::cin, "stdin");
        } else {
            script.RunFile(file);
        }
        // The script may already have quit the game.
        if (game.IsRunning()) game.Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
