#pragma once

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
class Database {
public:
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

    /// Opens an existing file for writing.
    explicit Database(const std::filesystem::path& file);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// One transaction. After a failure nothing has changed, and this object is of no further use.
    void Apply(const Changes& changes);

private:
    class Checkpointer;

    Database(const std::filesystem::path& file, std::string_view options);

    void Execute(const char* sql);
    /// Closing a connection normally folds the journal into the file, which a damaged one must be spared.
    void LeaveFileAloneOnClose();
    void StopCheckpoints();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    /// Goes before the connection, whose journal it folds in.
    std::unique_ptr<Checkpointer> checkpointer;
};

}  // namespace host
