/*
 * Holds a save's keys and values in memory and brings changes to a SQLite file in single
 * transactions. Change gathers in `pending` what differs from `committed`, and Commit merges the
 * two only once the file has taken the changes. Writing goes through TryWriting, which opens the
 * database when needed and replaces a damaged file from memory. Damaged files are first noted in
 * `damaged` and renamed before the next opening, so that nothing is written over them. What
 * happened on the way is queued as notices.
 */
#include "host/storage/SqliteStore.h"

#include <fmt/format.h>

#include <utility>

#include "host/Warn.h"

namespace host {
namespace fs = std::filesystem;
using engine::StoreNotice;
namespace {

/// "save.db" and "good" make "save.good.db".
fs::path Variant(const fs::path& file, std::string_view label) {
    return file.parent_path() /
           fmt::format("{}.{}{}", file.stem().string(), label, file.extension().string());
}

/// Whether the file or its journal is there. Throws, naming it, when that cannot be known.
bool IsThere(const fs::path& file) {
    try {
        return Database::Exists(file);
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot read {}: {}", file.string(), error.what()));
    }
}

fs::path UnusedDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = Variant(file, fmt::format("damaged-{}", number));
        // A journal alone also makes a name taken, or it would end up beside a file that it does
        // not belong to.
        if (!Database::Exists(name)) return name;
    }
}

}  // namespace

SqliteStore::SqliteStore(fs::path path) : file(std::move(path)), goodCopy(Variant(file, "good")) {
    Database::RemoveDraft(file);
    Database::RemoveDraft(goodCopy);
    // With neither file there, the store starts empty and without a notice. A file that cannot be
    // read, as opposed to a damaged one, makes the constructor throw.
    if (IsThere(file) ? !Load(file) : IsThere(goodCopy)) FallBack();
}

std::optional<std::string> SqliteStore::Read(std::string_view key) const {
    const auto change = pending.find(key);
    // A pending erasure is an entry without a value, which hides the committed one.
    return change != pending.end() ? change->second : ReadCommitted(key);
}

std::optional<std::string> SqliteStore::ReadCommitted(std::string_view key) const {
    const auto entry = committed.find(key);
    return entry != committed.end() ? std::optional(entry->second) : std::nullopt;
}

void SqliteStore::Change(std::string_view key, std::optional<std::string> value) {
    const auto entry = committed.find(key);
    const bool unchanged = entry != committed.end() ? value == entry->second : !value;
    if (unchanged) {
        // Going back to the committed value cancels the change: with "5" committed, "6" and then
        // "5" leave nothing to write.
        pending.erase(std::string(key));
    } else {
        pending.insert_or_assign(std::string(key), std::move(value));
    }
}

// Runs `write` on an open database, at most twice, so `write` must not use up its input. Damage
// closes the database, and the second attempt then starts from a new file; any other failure ends
// the call at once.
template <class F>
bool SqliteStore::TryWriting(F write) {
    // A file found damaged is set aside and written anew from what the game holds, at once.
    for (int attempt = 1;; ++attempt) {
        try {
            if (!database) {
                MoveDamagedFilesAside();
                // The damaged file has been renamed by now, so its absence is what calls for a new
                // one.
                if (!Database::Exists(file)) Database::Replace(file, committed);
                database.emplace(file);
            }
            write();
            // `failing` spans a whole run of failures, so only its first and its end are told.
            if (std::exchange(failing, false)) {
                Warn(fmt::format("{} can be written again", file.string()));
                Tell(StoreNotice::WritingAgain);
            }
            return true;
        } catch (const DamagedFile& error) {
            MarkDamaged(file, error.what());
            if (attempt == 1 && !committed.empty()) Tell(StoreNotice::Rewritten);
            if (attempt == 2) break;
        } catch (const StorageError& error) {
            database.reset();
            if (!std::exchange(failing, true)) {
                Warn(fmt::format("cannot write {}: {}", file.string(), error.what()));
                Tell(StoreNotice::CannotWrite);
            }
            break;
        }
    }
    return false;
}

void SqliteStore::Commit() {
    if (held || pending.empty()) return;
    // After a failure the changes stay pending: Read still finds them, and the next Commit tries
    // again.
    if (!TryWriting([this] { database->Apply(pending); })) return;
    for (auto& [key, value] : pending) {
        if (value) {
            committed[key] = std::move(*value);
        } else {
            committed.erase(key);
        }
    }
    pending.clear();
}

void SqliteStore::KeepAsLastGood() {
    // From here a later SetAsideAsDamaged spares the copy and can fall back on it.
    onGoodCopy = false;
    if (!committed.empty()) TryWriting([this] { Database::Replace(goodCopy, committed); });
}

void SqliteStore::SetAsideAsDamaged(std::string_view reason) {
    MarkDamaged(file, reason);
    // Values that came from the copy condemn it too, or FallBack would load them again.
    if (onGoodCopy) MarkDamaged(goodCopy, reason);
    FallBack();
}

void SqliteStore::Tell(StoreNotice notice) {
    const auto undone = [notice](StoreNotice told) {
        return (notice == StoreNotice::WritingAgain && told == StoreNotice::CannotWrite) ||
               (notice == StoreNotice::CannotWrite && told == StoreNotice::WritingAgain);
    };
    // News that undoes an untaken notice removes it and is not queued itself.
    if (const auto untaken = std::ranges::find_if(notices, undone); untaken != notices.end()) {
        notices.erase(untaken);
    } else {
        notices.push_back(notice);
    }
}

std::optional<StoreNotice> SqliteStore::TakeNotice() {
    if (notices.empty()) return std::nullopt;
    const StoreNotice oldest = notices.front();
    notices.pop_front();
    return oldest;
}

bool SqliteStore::Load(const fs::path& source) {
    try {
        committed = Database::ReadAll(source);
        return true;
    } catch (const DamagedFile& error) {
        MarkDamaged(source, error.what());
        return false;
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot read {}: {}", source.string(), error.what()));
    }
}

void SqliteStore::MarkDamaged(const fs::path& path, std::string_view reason) {
    Warn(fmt::format("{} is damaged: {}", path.string(), reason));
    // Closed here, so that the file is no longer open when it is renamed.
    database.reset();
    damaged.insert(path);
}

void SqliteStore::FallBack() {
    committed.clear();
    pending.clear();
    // A copy marked as damaged may still be in its place, so the mark is checked first. If Load
    // fails, `committed` stays empty.
    onGoodCopy = !damaged.contains(goodCopy) && IsThere(goodCopy) && Load(goodCopy);
    std::erase(notices, StoreNotice::RestoredFromCopy);
    notices.push_back(onGoodCopy ? StoreNotice::RestoredFromCopy : StoreNotice::StartedAfresh);
    // Writing nothing still moves the damaged files aside and puts a new file in place at once.
    TryWriting([] {});
}

void SqliteStore::MoveDamagedFilesAside() {
    while (!damaged.empty()) {
        const fs::path& path = *damaged.begin();
        const fs::path aside = UnusedDamagedName(file);
        Database::Move(path, aside);
        Warn(fmt::format("{} is kept as {}", path.filename().string(), aside.string()));
        // `path` refers into the set, so the entry goes last; if the move throws, it stays for the
        // next attempt.
        damaged.erase(damaged.begin());
    }
}

}  // namespace host
