#pragma once

#include <deque>
#include <set>

#include "engine/platform/Platform.h"
#include "host/storage/Database.h"

namespace host {

/// A store in a file such as "save.db", with its last good copy "save.good.db" beside it. Reads come
/// from memory. A damaged file is never written to: it becomes "save.damaged-1.db", with its journal.
/// A commit that fails leaves its writes waiting for the next, and the player is told when writing
/// stops and when it works again.
class SqliteStore final : public engine::KeyValueStore {
public:
    /// Throws, naming it, when the file or its good copy is there but cannot be read (or is no file),
    /// rather than start a new game over it.
    explicit SqliteStore(std::filesystem::path file);

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string value) override { Change(key, std::move(value)); }
    void Erase(std::string_view key) override { Change(key, std::nullopt); }
    void Commit() override;
    void HoldCommits(bool hold) override { held = hold; }
    bool Unsaved() const override { return !held && !pending.empty(); }
    bool HasChanges() const override { return !pending.empty(); }

    void KeepAsLastGood() override;
    void SetAsideAsDamaged(std::string_view reason) override;
    std::optional<engine::StoreNotice> TakeNotice() override;

    /// What a restart would find now.
    std::optional<std::string> ReadCommitted(std::string_view key) const;

private:
    void Change(std::string_view key, std::optional<std::string> value);
    /// False, with the file marked as damaged, when it is.
    bool Load(const std::filesystem::path& source);
    void MarkDamaged(const std::filesystem::path& path, std::string_view reason);
    void FallBack();
    /// Runs `write` on a sound, open file. False when the disk refused.
    template <class F>
    bool TryWriting(F write);
    void MoveDamagedFilesAside();
    /// A notice that undoes one still untaken, such as saving again after failing, cancels it instead.
    void Tell(engine::StoreNotice notice);

    std::filesystem::path file;
    std::filesystem::path goodCopy;
    std::optional<Database> database;  ///< Opened at the first write, and anew after a failed one.

    Database::Values committed;
    Database::Changes pending;
    std::set<std::filesystem::path> damaged;  ///< Still to be set aside, before anything is written.
    std::deque<engine::StoreNotice> notices;
    bool held = false;
    bool onGoodCopy = false;  ///< The values came from the copy, and no load has accepted them yet.
    bool failing = false;     ///< The last write failed; the next one that succeeds is told.
};

}  // namespace host
