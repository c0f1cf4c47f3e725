#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

/// A mistake in the content. Its message begins with "file:line".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& origin, const std::string& what)
        : std::runtime_error(origin + ": " + what) {}
};

/// Runs `work`. A failure that names no place yet is put down to `origin`.
template <class F>
decltype(auto) At(const std::string& origin, F&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(origin, error.what());
    }
}

/// Collects mistakes, so that one run reports them all.
class Problems {
public:
    void Add(const SourceError& error) { messages.emplace_back(error.what()); }

    /// Runs `work` as `At` does, and notes its failure. False when it failed.
    template <class F>
    bool Try(const std::string& origin, F&& work) {
        try {
            At(origin, work);
            return true;
        } catch (const SourceError& error) {
            Add(error);
            return false;
        }
    }

    std::vector<std::string> messages;
};

}  // namespace pack
