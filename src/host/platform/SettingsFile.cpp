/*
 * Reads settings in the form of an ini file into a map from "section.key" to value and line
 * number. LoadSettings parses the shipped text first, which fixes the keys that exist and which of
 * them are switches; the player's file can then only replace values. The line numbers serve the
 * warnings about that file.
 */
#include "host/platform/SettingsFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "host/Warn.h"

namespace host {
namespace {

constexpr const char* kShippedSettings =
#include "ShippedSettings.inc"
    ;

/// A value with the number of the line that set it.
struct Line {
    std::string value;
    int number = 0;
};
using Lines = std::map<std::string, Line, std::less<>>;

// The result is a view into `text`. Carriage returns count as blanks, so files with Windows line
// ends read the same.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Lines Parse(std::istream& source, const std::string& name) {
    Lines settings;
    std::string section;
    int number = 0;
    for (std::string raw; std::getline(source, raw);) {
        ++number;
        const std::string_view line = Trim(raw);
        // A `#` opens a comment only at the start of a line; after a value it is part of the
        // value.
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // An empty `[]` leaves no section, so a key below it is refused like one above the
            // first section.
            section = Trim(line.substr(1, line.size() - 2));
        } else if (const auto equals = line.find('='); equals != std::string_view::npos && !section.empty()) {
            // The first equals sign divides the line: `a = b=c` sets a to "b=c". A key given twice
            // keeps its last value and line.
            settings[fmt::format("{}.{}", section, Trim(line.substr(0, equals)))] = {
                std::string(Trim(line.substr(equals + 1))), number};
        } else {
            throw std::runtime_error(
                fmt::format("{}:{}: expected [section], or key = value below one", name, number));
        }
    }
    return settings;
}

bool IsFlag(std::string_view value) {
    return value == "true" || value == "false";
}

/// The player's own lines; none, with a warning, when the file is there but cannot be read.
Lines ReadOwn(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file gives no warning. Other failures to get the status go on to the opening
    // below, which reports them.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (!error && std::filesystem::is_directory(status)) {
        Warn(fmt::format("{} is a folder, not a settings file; the shipped settings hold", file.string()));
        return {};
    }
    std::ifstream source(file);
    if (!source) {
        Warn(fmt::format("cannot read {} ({}); the shipped settings hold", file.string(),
                         std::strerror(errno)));
        return {};
    }
    Lines own = Parse(source, file.string());
    // Reading stops alike at the end of the file and at an error. Only this tells them apart, and
    // it drops the lines read so far rather than applying part of a file.
    if (source.bad()) {
        Warn(fmt::format("cannot read {} ({}); the shipped settings hold", file.string(),
                         std::strerror(errno)));
        return {};
    }
    return own;
}

}  // namespace

engine::Settings LoadSettings(const std::filesystem::path& file) {
    std::istringstream shipped(kShippedSettings);
    engine::Settings settings;
    for (auto& [key, line] : Parse(shipped, "content/settings.ini"))
        settings.values[key] = std::move(line.value);

    for (auto& [key, line] : ReadOwn(file)) {
        const auto known = settings.values.find(key);
        if (known == settings.values.end()) {
            Warn(fmt::format("{}:{}: there is no setting {}", file.string(), line.number, key));
        } else if (IsFlag(known->second) && !IsFlag(line.value)) {
            Warn(fmt::format("{}:{}: {} is \"{}\", but can only be true or false; it stays {}", file.string(),
                             line.number, key, line.value, known->second));
        } else {
            known->second = std::move(line.value);
        }
    }
    return settings;
}

}  // namespace host
