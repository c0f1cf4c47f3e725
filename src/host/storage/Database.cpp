#include "host/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace host {
namespace fs = std::filesystem;
namespace {

constexpr const char* kJournal = "-wal";
constexpr const char* kJournalIndex = "-shm";
/// Pages of journal after which they are folded into the file: SQLite's own choice.
constexpr int kPagesToFold = 1000;
/// Commits that come faster than the folding thread can catch up with wait for it beyond this.
constexpr int kMostPages = 4 * kPagesToFold;

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

/// 0 for a file that is missing.
std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return 0;
    if (error) throw StorageError(error.message());
    return size;
}

bool IsThere(const fs::path& file) {
    std::error_code error;
    const bool there = fs::exists(file, error);
    if (error) throw StorageError(error.message());
    return there;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw StorageError(error.message());
}

std::string Uri(const fs::path& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return fmt::format("{}?{}", uri, options);
}

/// SQLite opens a file whose header asks for another format read-only, or not at all.
void CheckFormat(const fs::path& file) {
    constexpr std::size_t kWriteVersion = 18;
    constexpr std::size_t kReadVersion = 19;
    std::array<char, kReadVersion + 1> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size())) throw StorageError("the file cannot be read");
    const auto isKnown = [](char version) { return version == 1 || version == 2; };  // Legacy or WAL
    if (!isKnown(header[kWriteVersion]) || !isKnown(header[kReadVersion])) {
        throw DamagedFile("its header is damaged");
    }
}

int Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so the general error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedFile(sqlite3_errmsg(connection));
    }
    throw StorageError(sqlite3_errmsg(connection));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Run(std::initializer_list<std::string_view> arguments) {
        int index = 0;
        for (const std::string_view text : arguments) {
            Check(connection, sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC,
                                                  SQLITE_UTF8));
        }
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() { return Check(connection, sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Column(int index) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }

private:
    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

/// Folds the journal into the file on a thread of its own. That waits for the disk, twice, and no
/// frame should: a commit only appends to the journal. It has its own connection to the file. The
/// journal can be begun anew only once everything is folded in, which a pause between two commits
/// allows, as every frame has.
class Database::Checkpointer {
public:
    explicit Checkpointer(const fs::path& file) : connection(nullptr, &sqlite3_close) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(Uri(file, "mode=rw").c_str(), &opened,
                                           SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE, nullptr);
        connection.reset(opened);
        if (result != SQLITE_OK) throw StorageError(sqlite3_errstr(result));
        // The writer's connection closes last and does the final fold; this one never touches a file
        // that may have been found damaged meanwhile.
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        thread = std::thread(&Checkpointer::Run, this);
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    ~Checkpointer() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    /// Told of every commit of the writer's connection, with the journal's length.
    static int OnCommit(void* checkpointer, sqlite3* writer, const char* /*schema*/, int pages) {
        if (pages >= kMostPages) sqlite3_wal_checkpoint(writer, nullptr);
        if (pages >= kPagesToFold) static_cast<Checkpointer*>(checkpointer)->Request();
        return SQLITE_OK;
    }

private:
    void Request() {
        {
            const std::scoped_lock lock(mutex);
            requested = true;
        }
        wake.notify_one();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return requested || stopping; });
            if (stopping) return;
            requested = false;
            lock.unlock();
            // A connection sees the journal only once it has read the file. A passive fold never holds
            // up the writer. One that fails is tried again at the next commit, and the writer's close
            // folds in whatever is left.
            if (sqlite3_exec(connection.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                             nullptr) == SQLITE_OK) {
                sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                          nullptr);
            }
            lock.lock();
        }
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false;
    bool stopping = false;
    std::thread thread;
};

bool Database::Exists(const fs::path& file) {
    return IsThere(file) || IsThere(WithSuffix(file, kJournal));
}

Database::Values Database::ReadAll(const fs::path& file) {
    // SQLite takes an empty file for a new database, and pads a cut-off last page with zeros.
    constexpr std::uintmax_t kPageSize = 4096;
    const std::uintmax_t size = SizeOf(file);
    const bool hasJournal = SizeOf(WithSuffix(file, kJournal)) > 0;
    if (size == 0 || (size % kPageSize != 0 && !hasJournal)) throw DamagedFile("the file is cut short");
    CheckFormat(file);

    // Without locks and in exclusive mode, the journal's index is built in memory rather than in a file.
    Database database(file, hasJournal ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
    database.LeaveFileAloneOnClose();
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");

    Statement check(database.connection.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Column(0) != "ok") throw DamagedFile("it fails the integrity check");

    Values values;
    Statement rows(database.connection.get(), "SELECT key, value FROM entries");
    while (rows.NextRow()) values[rows.Column(0)] = rows.Column(1);
    return values;
}

void Database::Replace(const fs::path& file, const Values& values) {
    const fs::path draft = WithSuffix(file, ".new");
    std::error_code ignored;  // Whatever stands in the way makes the opening fail.
    fs::create_directories(file.parent_path(), ignored);
    fs::remove(draft, ignored);
    {
        Database database(draft, "mode=rwc");
        database.Execute(
            "PRAGMA page_size = 4096; PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL;"
            "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        database.Apply(Changes(values.begin(), values.end()));
    }
    Rename(draft, file);
}

void Database::Move(const fs::path& from, const fs::path& to) {
    for (const char* suffix : {"", kJournal, kJournalIndex}) {
        if (IsThere(WithSuffix(from, suffix))) Rename(WithSuffix(from, suffix), WithSuffix(to, suffix));
    }
}

Database::Database(const fs::path& file) : Database(file, "mode=rw") {
    // A commit then costs no wait for the disk. A power cut may lose the last ones, but never half of one.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    try {
        checkpointer = std::make_unique<Checkpointer>(file);
    } catch (const std::exception&) {  // No connection or no thread.
        return;  // SQLite then folds the journal in during a commit, as it does by itself.
    }
    sqlite3_wal_hook(connection.get(), &Checkpointer::OnCommit, checkpointer.get());
}

Database::~Database() {
    StopCheckpoints();
}

Database::Database(const fs::path& file, std::string_view options) : connection(nullptr, &sqlite3_close) {
    constexpr int kFlags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(Uri(file, options).c_str(), &opened, kFlags, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) throw StorageError(sqlite3_errstr(result));
}

void Database::Apply(const Changes& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        Statement write(connection.get(),
                        "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
        Statement erase(connection.get(), "DELETE FROM entries WHERE key = ?1");
        for (const auto& [key, value] : changes) {
            if (value) {
                write.Run({key, *value});
            } else {
                erase.Run({key});
            }
        }
        Execute("COMMIT");
    } catch (const DamagedFile&) {
        LeaveFileAloneOnClose();
        throw;
    }
}

void Database::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::LeaveFileAloneOnClose() {
    StopCheckpoints();
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::StopCheckpoints() {
    if (!checkpointer) return;
    sqlite3_wal_hook(connection.get(), nullptr, nullptr);
    checkpointer.reset();
}

}  // namespace host
