/*
 * Collects samples from the files and folders on the command line, runs each once through the fuzz
 * target, then runs mutations of samples picked at random. One generator, started from the seed,
 * makes the choices, so the same seed and samples in the same order give the same inputs. A target
 * reports a failure by ending the process, so the closing line is reached only when nothing
 * failed.
 */
#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Stands in for the fuzzing engine where there is none: runs each sample, then mutations of them.
// Usage: PROGRAM [--runs N] [--seed S] SAMPLE_OR_FOLDER...

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// Pieces that make and break the structure of the formats under test.
constexpr std::string_view kTokens[] = {
    "\"",
    "\"\"",
    ",",
    "\n",
    "\r",
    "\r\n",
    "\t",
    "[",
    "]",
    "{",
    "}",
    ":",
    "null",
    "true",
    "-1",
    "0",
    "1e99",
    "9999999999",
    "18446744073709551616",
    "-9223372036854775809",
    "[]",
    "{}",
    "\"\"",
    "\\u0000",
};

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutated(std::string text, std::mt19937_64& random) {
    const auto below = [&](std::size_t bound) {
        // An empty text gives a bound of 0, which must not reach the modulo.
        return bound == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % bound);
    };
    for (std::size_t changes = 1 + below(4); changes > 0; --changes) {
        // Drawn anew for each change, as the text may have grown or shrunk; it may equal the size,
        // which insert, erase and resize accept but an index does not.
        const std::size_t at = below(text.size() + 1);
        switch (below(5)) {
            case 0: text.insert(at, kTokens[below(std::size(kTokens))]); break;
            case 1:
                if (at < text.size()) text[at] = static_cast<char>(random());
                break;
            case 2: text.erase(at, 1 + below(16)); break;
            case 3: text.insert(at, text.substr(below(text.size()), below(32))); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    std::uint64_t seed = 1;
    std::vector<std::string> samples;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option that comes last has no value and is taken as a path. A value that does not
        // begin with a number leaves the default.
        if ((argument == "--runs" || argument == "--seed") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (argument == "--runs") std::from_chars(value.begin(), value.end(), runs);
            if (argument == "--seed") std::from_chars(value.begin(), value.end(), seed);
            continue;
        }
        const fs::path path(argument);
        const auto read = [&](const fs::path& file) {
            std::ostringstream text;
            text << std::ifstream(file, std::ios::binary).rdbuf();
            samples.push_back(text.str());
        };
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::directory_iterator(path)) read(entry.path());
        } else {
            read(path);
        }
    }
    // Keeps the modulo by samples.size() below from dividing by zero when no file was given.
    if (samples.empty()) samples.emplace_back();

    for (const std::string& sample : samples) Run(sample);
    std::mt19937_64 random(seed);
    for (long run = 0; run < runs; ++run) Run(Mutated(samples[random() % samples.size()], random));
    fmt::print("{} samples and {} mutations passed\n", samples.size(), runs);
    return 0;
}
