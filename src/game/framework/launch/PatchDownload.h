#pragma once

#include <map>

#include "engine/task/Task.h"
#include "game/Prelude.h"

namespace game {

/// One entry of a verify file.
struct HOTFILE {
    std::string MD5;
    std::int64_t size = 0;  ///< Kilobytes.
};

/// Brings the writable bundle folder up to date with the patch server, file by file.
class PatchDownload {
public:
    /// Kilobytes done, and in all.
    using Progress = Callback<std::int64_t, std::int64_t>;

    /// A download was started, in this run or an earlier one, and has not ended.
    static bool IsUnfinished();

    /// Compares the server's verify file with the local one. It fails when the server is slow, or
    /// names a file outside the bundle folder.
    Task Check();
    /// Stops at the first file that does not arrive intact or cannot be written; those before it stay.
    Task Fetch(Progress progress);

    bool Failed() const { return failed; }
    bool HasFiles() const { return !wanted.empty(); }
    /// Of the files still to fetch, in kilobytes.
    std::int64_t Size() const;

private:
    using Files = std::map<std::string, HOTFILE>;

    static std::optional<Files> ParseVerifyFile(std::string_view text);
    bool Install(const std::string& name, const HOTFILE& file, std::string_view bytes);

    Files local;
    Files wanted;
    bool failed = false;
};

}  // namespace game
