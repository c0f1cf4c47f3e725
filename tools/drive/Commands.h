#pragma once

#include <span>

#include "drive/Script.h"

namespace drive {

struct Command {
    std::string_view name;
    /// Such as "PATH [S]". Those in brackets may be left out, and "JSON" takes the rest of the line.
    std::string_view arguments;
    bool needsGame = true;
    void (*run)(Script& script, const Line& arguments) = nullptr;

    bool Takes(std::size_t argumentCount) const;
};

/// Every command of a script; docs/driver.md describes them.
std::span<const Command> Commands();

}  // namespace drive
