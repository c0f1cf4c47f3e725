#include "host/platform/SettingsFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "host/Warn.h"

namespace host {
namespace {

constexpr const char* kShippedSettings =
#include "ShippedSettings.inc"
    ;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

engine::Settings Parse(std::istream&& source, const std::string& name) {
    engine::Settings settings;
    std::string section;
    int number = 0;
    for (std::string raw; std::getline(source, raw);) {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = Trim(line.substr(1, line.size() - 2));
        } else if (const auto equals = line.find('='); equals != std::string_view::npos && !section.empty()) {
            settings.values[fmt::format("{}.{}", section, Trim(line.substr(0, equals)))] =
                Trim(line.substr(equals + 1));
        } else {
            throw std::runtime_error(
                fmt::format("{}:{}: expected [section], or key = value below one", name, number));
        }
    }
    return settings;
}

}  // namespace

engine::Settings LoadSettings(const std::filesystem::path& file) {
    engine::Settings settings = Parse(std::istringstream(kShippedSettings), "content/settings.ini");
    for (auto& [key, value] : Parse(std::ifstream(file), file.string()).values) {
        if (const auto known = settings.values.find(key); known != settings.values.end()) {
            known->second = std::move(value);
        } else {
            Warn(fmt::format("{}: there is no setting {}", file.string(), key));
        }
    }
    return settings;
}

}  // namespace host
