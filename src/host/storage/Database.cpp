#include "host/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

namespace host {
namespace fs = std::filesystem;
namespace {

constexpr const char* kJournal = "-wal";
constexpr const char* kJournalIndex = "-shm";
/// Room kept free for the file to grow into while the journal is folded in. A fold adds to the file the
/// pages by which the save has grown since the last, which the seconds between two folds keep far below
/// this. A larger growth finds the disk full, and is folded in once it has room again.
constexpr const char* kRoom = "-room";
constexpr std::uintmax_t kRoomBytes = std::uintmax_t{16} * Database::kPageSize;
/// What the journal's file is cut back to once it has been folded in, if it grew larger. Cutting it
/// waits for the disk on the frame's thread, so it is kept to the journal's limit.
constexpr std::uintmax_t kJournalBytesKept =
    std::uintmax_t{Database::kMostJournalPages} * Database::kPageSize;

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

std::uint32_t ReadWord(const unsigned char* bytes, bool bigEndian) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= std::uint32_t{bytes[bigEndian ? i : 3 - i]} << (24 - 8 * i);
    return word;
}

/// SQLite takes a journal whose header is damaged for an empty one, and so the file for the whole save.
void CheckJournal(const fs::path& journal) {
    constexpr std::size_t kHeader = 32;
    constexpr std::uint32_t kMagic = 0x377f0682;  // The low bit tells the order of the checksum's words.
    constexpr std::uint32_t kVersion = 3007000;
    std::array<unsigned char, kHeader> header{};
    std::ifstream stream(journal, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) {
        throw DamagedFile("its journal is cut short");
    }
    const std::uint32_t magic = ReadWord(header.data(), true);
    if ((magic & ~1u) != kMagic || ReadWord(&header[4], true) != kVersion ||
        ReadWord(&header[8], true) != Database::kPageSize) {
        throw DamagedFile("its journal's header is damaged");
    }
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t word = 0; word < 24; word += 8) {
        first += ReadWord(&header[word], magic & 1) + second;
        second += ReadWord(&header[word + 4], magic & 1) + first;
    }
    if (first != ReadWord(&header[24], true) || second != ReadWord(&header[28], true)) {
        throw DamagedFile("its journal's header is damaged");
    }
}

int Check(sqlite3* connection, int result, const std::string& message = {}) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string what = message.empty() ? sqlite3_errmsg(connection) : message;
    // Our statements are fixed, so the general error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedFile(what);
    throw StorageError(what);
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

/// What every commit runs, prepared at the first.
struct Database::Commits {
    explicit Commits(sqlite3* connection)
        : begin(connection, "BEGIN IMMEDIATE"),
          write(connection, "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2"),
          erase(connection, "DELETE FROM entries WHERE key = ?1"),
          commit(connection, "COMMIT") {}

    Statement begin;
    Statement write;
    Statement erase;
    Statement commit;
};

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
    static int OnCommit(void* self, sqlite3* /*writer*/, const char* /*schema*/, int pages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        checkpointer.full = pages >= kMostJournalPages;
        checkpointer.Request(pages >= kPagesToFold);
        return SQLITE_OK;
    }

    /// The journal has reached its limit: the next commit waits for it to be folded in and begun anew.
    bool full = false;

    /// Waits for a fold of this thread to end, then folds everything in from the writer's connection, so
    /// that its next commit begins the journal anew.
    void FoldAll(sqlite3* writer) {
        const std::scoped_lock lock(folding);
        Check(writer,
              sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr));
    }

    /// Throws the error of a fold that failed since the last call.
    void ThrowFailure() {
        const std::scoped_lock lock(mutex);
        if (!failure) return;
        const auto [result, message] = *std::exchange(failure, std::nullopt);
        Check(connection.get(), result, "the journal cannot be folded in: " + message);
    }

private:
    using Clock = std::chrono::steady_clock;

    void Request(bool now) {
        bool first = false;
        {
            const std::scoped_lock lock(mutex);
            first = !unsynced;
            if (first) unsynced = Clock::now();
            foldNow = foldNow || now;
        }
        if (first || now) wake.notify_one();
    }

    void Fail(int result, std::string message) {
        const std::scoped_lock lock(mutex);
        if (!failure) failure.emplace(result, std::move(message));
    }

    void Fold() {
        // SQLite lets one fold run at a time, and fails the others at once.
        const std::scoped_lock lock(folding);
        // A connection sees the journal only once it has read the file. A passive fold never holds up
        // the writer, and syncs the journal before anything else.
        int result =
            sqlite3_exec(connection.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                               nullptr);
        }
        if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(result, sqlite3_errmsg(connection.get()));
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (!unsynced) {
                wake.wait(lock);
                continue;
            }
            wake.wait_until(lock, *unsynced + kMostUnsynced, [this] { return foldNow || stopping; });
            if (stopping) return;  // The writer's close folds in whatever is left.
            foldNow = false;
            unsynced.reset();
            lock.unlock();
            Fold();
            lock.lock();
        }
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex folding;
    std::mutex mutex;
    std::condition_variable wake;
    /// Since the oldest commit that no fold has brought to the disk.
    std::optional<Clock::time_point> unsynced;
    bool foldNow = false;
    bool stopping = false;
    std::optional<std::pair<int, std::string>> failure;
    std::thread thread;
};

bool Database::Exists(const fs::path& file) {
    return IsThere(file) || IsThere(WithSuffix(file, kJournal));
}

Database::Values Database::ReadAll(const fs::path& file) {
    // SQLite takes an empty file for a new database, and pads a cut-off last page with zeros.
    const std::uintmax_t size = SizeOf(file);
    const bool hasJournal = SizeOf(WithSuffix(file, kJournal)) > 0;
    if (size == 0 || (size % kPageSize != 0 && !hasJournal)) throw DamagedFile("the file is cut short");
    CheckFormat(file);
    if (hasJournal) CheckJournal(WithSuffix(file, kJournal));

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
    RemoveDraft(file);
    try {
        {
            Database database(draft, "mode=rwc");
            database.Execute(
                "PRAGMA page_size = 4096; PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL;"
                "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            database.Apply(Changes(values.begin(), values.end()));
        }
        Rename(draft, file);
    } catch (const StorageError&) {
        RemoveDraft(file);
        throw;
    }
}

void Database::RemoveDraft(const fs::path& file) {
    std::error_code ignored;
    fs::remove(WithSuffix(file, ".new"), ignored);
}

void Database::Move(const fs::path& from, const fs::path& to) {
    for (const char* suffix : {"", kJournal, kJournalIndex}) {
        if (IsThere(WithSuffix(from, suffix))) Rename(WithSuffix(from, suffix), WithSuffix(to, suffix));
    }
}

Database::Database(const fs::path& file) : Database(file, "mode=rw") {
    // A commit then costs no wait for the disk. A power cut may lose the last ones, but never half of one.
    Execute(
        fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {}",
                    kJournalBytesKept)
            .c_str());
    // A fold that waits for the other connection's.
    constexpr int kLongestWaitMs = 60'000;
    sqlite3_busy_timeout(connection.get(), kLongestWaitMs);
    FoldAndKeepRoom();
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw StorageError(std::strerror(errno));
    seen = Seen{status.st_dev, status.st_ino, static_cast<std::uintmax_t>(status.st_size)};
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

Database::Database(const fs::path& file, std::string_view options)
    : file(file), connection(nullptr, &sqlite3_close) {
    constexpr int kFlags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(Uri(file, options).c_str(), &opened, kFlags, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) throw StorageError(sqlite3_errstr(result));
}

void Database::Apply(const Changes& changes) {
    try {
        if (checkpointer) {
            checkpointer->ThrowFailure();
            if (std::exchange(checkpointer->full, false)) checkpointer->FoldAll(connection.get());
        }
        CheckUntouched();
        if (!commits) commits = std::make_unique<Commits>(connection.get());
        commits->begin.Run({});
        for (const auto& [key, value] : changes) {
            if (value) {
                commits->write.Run({key, *value});
            } else {
                commits->erase.Run({key});
            }
        }
        commits->commit.Run({});
    } catch (const DamagedFile&) {
        LeaveFileAloneOnClose();
        throw;
    }
}

void Database::FoldAndKeepRoom() {
    const fs::path room = WithSuffix(file, kRoom);
    const auto fold = [this] {
        return sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr);
    };
    if (fold() != SQLITE_OK) {
        std::error_code ignored;
        fs::remove(room, ignored);
        Check(connection.get(), fold());
    }
    if (SizeOf(room) >= kRoomBytes) return;
    const int descriptor = open(room.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw StorageError(fmt::format("cannot keep room: {}", std::strerror(errno)));
    const int error = posix_fallocate(descriptor, 0, static_cast<off_t>(kRoomBytes));
    close(descriptor);
    if (error != 0) throw StorageError(fmt::format("cannot keep room: {}", std::strerror(error)));
}

void Database::CheckUntouched() {
    if (!seen) return;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) throw DamagedFile("the file has been removed");
        throw StorageError(std::strerror(errno));
    }
    if (status.st_dev != seen->device || status.st_ino != seen->inode) {
        throw DamagedFile("the file has been replaced");
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size < seen->largest) throw DamagedFile("the file has been cut short");
    seen->largest = size;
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
