#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace host {

/// The file cannot be reached or written. What it holds may be sound.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is truncated, or is no database of ours.
class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

/// A SQLite file with one table of keys and values. Every failure is a `StorageError`.
///
/// Commits go to a journal beside the file, which a thread of its own folds into the file and so
/// brings to the disk: two seconds after a commit at the latest, and sooner once the journal holds
/// `kPagesToFold` pages. It never holds more than `kMostJournalPages` pages and one commit. A third file
/// keeps room for the file to grow into during a fold, on a disk that others fill.
class Database {
public:
    static constexpr int kPageSize = 4096;
    static constexpr int kPagesToFold = 64;
    /// Beyond this the commit that reached it folds the journal in itself, waiting for the disk.
    static constexpr int kMostJournalPages = 8 * kPagesToFold;
    /// The longest that a commit waits in the journal for the disk, so the most that a power cut loses.
    static constexpr std::chrono::milliseconds kMostUnsynced{2000};

    using Values = std::map<std::string, std::string, std::less<>>;
    /// A key without a value is erased.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// Whether the file or its journal is there.
    static bool Exists(const std::filesystem::path& file);
    /// Checks and reads the file without writing anything, so it works on a full or read-only disk.
    static Values ReadAll(const std::filesystem::path& file);
    /// Puts a complete new file in place, or leaves the old one as it was.
    static void Replace(const std::filesystem::path& file, const Values& values);
    /// Renames the file together with its journal.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Removes what a `Replace` that failed or was killed may have left.
    static void RemoveDraft(const std::filesystem::path& file);

    /// Opens an existing file for writing.
    explicit Database(const std::filesystem::path& file);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// One transaction. After a failure nothing has changed, and this object is of no further use.
    /// A file that has been emptied, cut short, removed or replaced since the last one is a `DamagedFile`.
    void Apply(const Changes& changes);

private:
    class Checkpointer;
    struct Commits;

    Database(const std::filesystem::path& file, std::string_view options);

    void Execute(const char* sql);
    /// Folds the whole journal in and empties it, with the room if need be, then keeps the room again.
    void FoldAndKeepRoom();
    void CheckUntouched();
    /// Closing a connection normally folds the journal into the file, which a damaged one must be spared.
    void LeaveFileAloneOnClose();
    void StopCheckpoints();

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    /// Goes before the connection, which closes only once its statements are finished.
    std::unique_ptr<Commits> commits;
    /// Who the writer's file is, and the size that it has reached: only another hand makes it smaller.
    struct Seen {
        std::uintmax_t device;
        std::uintmax_t inode;
        std::uintmax_t largest;
    };
    std::optional<Seen> seen;
    /// Goes before the connection, whose journal it folds in.
    std::unique_ptr<Checkpointer> checkpointer;
};

}  // namespace host
