/*
 * Parses the manifest text into two maps, one of direct needs and one of sizes and checksums, and
 * answers questions from them. The constructor reads back what `Describe` writes, and `FindDamage`
 * compares a file with it, so the three must agree on the order of the fields, the base of each
 * number and the steps of `Checksum`.
 */
#include "engine/assets/BundleManifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/scene/FieldText.h"

namespace engine {
namespace {

// The number must fill the whole text: "12x", "" and a value too large for the type all give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

BundleManifest::BundleManifest(std::string_view text) {
    for (const std::string_view line : SplitFields(text, '\n')) {
        const auto names = SplitFields(line, ',');
        if (names.empty()) continue;
        const auto described = SplitFields(names.front(), ' ');
        const std::string name(described.front());
        // A bundle that needs nothing still gets its entry, as `BundleNames` lists these keys. A
        // repeated name replaces the earlier needs.
        needs[name].assign(names.begin() + 1, names.end());
        // A bare name gets no entry in `contents`, which `FindDamage` takes as nothing to compare.
        if (described.size() != 3) continue;
        const auto size = ParseNumber<std::uint64_t>(described[1], 10);
        const auto checksum = ParseNumber<std::uint64_t>(described[2], 16);
        // A line that cannot be read describes a file that nothing matches.
        contents[name] = {size.value_or(UINT64_MAX), checksum.value_or(0)};
    }
}

std::string BundleManifest::Describe(std::string_view bundle, std::string_view bytes) {
    return fmt::format("{} {} {:016x}", bundle, bytes.size(), Checksum(bytes));
}

std::uint64_t BundleManifest::Checksum(std::string_view bytes) {
    // The steps of 64-bit FNV-1a, eight bytes at a time with the high bits folded back in, then the rest
    // byte by byte.
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    // Of 20 bytes, the loop above takes two words and this one the last four.
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    return hash;
}

std::vector<std::string> BundleManifest::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, needed] : needs) names.push_back(name);
    return names;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> found{std::string(bundle)};
    // Walks by index, because the list grows on the way and may move. If a needs b and c, and b
    // needs c and d, it becomes a, b, c, d. No name enters twice, so circular needs come to an
    // end.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const auto entry = needs.find(found[next]);
        if (entry == needs.end()) continue;
        for (const std::string& needed : entry->second) {
            if (std::ranges::find(found, needed) == found.end()) found.push_back(needed);
        }
    }
    found.erase(found.begin());
    return found;
}

std::optional<std::string> BundleManifest::FindDamage(std::string_view bundle, std::string_view bytes) const {
    const auto expected = contents.find(bundle);
    if (expected == contents.end()) return std::nullopt;
    // The size goes first, as it spares a checksum over the whole file.
    if (bytes.size() != expected->second.size) {
        return fmt::format("{} has {} bytes instead of {}", bundle, bytes.size(), expected->second.size);
    }
    if (Checksum(bytes) != expected->second.checksum)
        return fmt::format("{} has changed since it was packed", bundle);
    return std::nullopt;
}

}  // namespace engine
