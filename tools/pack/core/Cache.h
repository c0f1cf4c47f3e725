#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pack {

/// Sixteen hexadecimal digits that stand for `bytes`.
std::string Digest(std::string_view bytes);

/// Keeps the results of slow work from one run to the next. Several threads may use it at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The result kept for `input`, or else that of `make`. `input` is all that the result depends on.
    /// `kind` names the maker and its revision, such as "svg-1": raise it when the maker's output changes.
    std::string Get(std::string_view kind, std::string_view input,
                    const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder;
};

/// Calls `work` with every index below `count`, on several threads. Rethrows the first failure.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace pack
