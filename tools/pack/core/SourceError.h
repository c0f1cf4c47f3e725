#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace pack {

/// A mistake in the content. Its message begins with "file:line".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& origin, const std::string& what);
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

/// Collects mistakes, so that one run reports them all. Several threads may add to it at once.
class Problems {
public:
    void Add(const SourceError& error);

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

    const std::set<std::string>& Messages() const { return messages; }

private:
    std::mutex guard;
    std::set<std::string> messages;
};

}  // namespace pack
