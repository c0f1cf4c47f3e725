/*
 * Reads a script line by line and runs each line as a command on the game. A command that runs
 * another file comes back in through `RunFile`, and `openFiles` is the stack of files being run,
 * innermost last.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "drive/Commands.h"

namespace drive {

void Script::RunFile(const std::filesystem::path& file) {
    // Normalized so that "a/../b" and "b" compare equal in the check below, which looks at the
    // whole stack and so also catches a loop through other files.
    const auto path = (openFiles.empty() ? file : openFiles.back().parent_path() / file).lexically_normal();
    if (std::ranges::count(openFiles, path) > 0) throw Failure(path.string() + " includes itself");
    std::ifstream lines(path);
    // On some platforms a directory opens as a stream without an error, so it is ruled out by
    // itself.
    if (!lines || std::filesystem::is_directory(path)) throw Failure("cannot read " + path.string());

    openFiles.push_back(path);
    Run(lines, path.string());
    openFiles.pop_back();
}

void Script::Run(std::istream& lines, std::string_view name) {
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        try {
            RunLine(Line(text));
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}\n  {}", name, number, text, error.what()));
        }
        out.flush();
    }
}

void Script::RunLine(Line line) {
    if (line.WordCount() > 0 && (line.Word(0) == "en:" || line.Word(0) == "zh:")) {
        // Lines for the other language are dropped before the command is looked up, so their
        // commands are not checked.
        if (line.Word(0) != game.Language() + ":") return;
        line.DropFirstWord();
    }
    if (line.WordCount() == 0) return;

    const auto commands = Commands();
    const auto command = std::ranges::find(commands, line.Word(0), &Command::name);
    if (command == commands.end()) throw Failure("there is no such command");
    line.DropFirstWord();
    if (!command->Takes(line.WordCount())) {
        throw Failure(fmt::format("expected: {} {}", command->name, command->arguments));
    }
    if (command->needsGame && !game.IsRunning()) throw Failure("the game is not running");
    command->run(*this, line);
}

}  // namespace drive
