#pragma once

#include <iosfwd>

#include "drive/Hand.h"
#include "drive/Line.h"

namespace drive {

/// Runs commands on a game. One that does not hold throws `Failure`, with its file and line.
class Script {
public:
    Script(DrivenGame& game, std::ostream& out) : game(game), hand(game), out(out) {}

    /// A relative path starts at the folder of the file that is being run.
    void RunFile(const std::filesystem::path& file);
    void Run(std::istream& lines, std::string_view name);

    // What the commands work with
    DrivenGame& game;
    Hand hand;
    std::ostream& out;

private:
    void RunLine(Line line);

    std::vector<std::filesystem::path> openFiles;
};

}  // namespace drive
