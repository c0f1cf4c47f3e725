#include "host/storage/SqliteStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "host/platform/TemporaryFolder.h"
#include "host/storage/FolderLock.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::StoreNotice;
using testing::ElementsAre;
using testing::IsEmpty;

std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// No file can grow while one of these exists.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class SqliteStoreTest : public testing::Test {
protected:
    SqliteStoreTest() { Reopen(); }

    void Reopen() {
        store.reset();
        store.emplace(file);
    }

    void Save(std::string_view key, std::string value) {
        store->Write(key, std::move(value));
        store->Commit();
    }

    /// Leaves "good" in the last good copy and "latest" in the file, over several pages.
    void SaveTwoStates() {
        Save("filler", std::string(20'000, 'x'));
        Save("money", "good");
        store->KeepAsLastGood();
        Save("money", "latest");
    }

    std::vector<StoreNotice> Notices() {
        std::vector<StoreNotice> notices;
        while (const auto notice = store->TakeNotice()) notices.push_back(*notice);
        return notices;
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "a folder? 100% #1";
    fs::path file = folder / "save.db";
    std::optional<SqliteStore> store;
};

TEST_F(SqliteStoreTest, OnlyWhatWasCommittedLasts) {
    const std::string awkward("'); DROP TABLE entries; --\0\xff", 28);
    store->Write("erased", "1");
    store->Write("empty", "");
    Save(awkward, awkward);
    store->Erase("erased");
    EXPECT_EQ(store->Read("erased"), std::nullopt);
    store->Commit();
    store->Write("late", "2");
    EXPECT_EQ(store->Read("late"), "2");

    Reopen();
    EXPECT_EQ(store->Read(awkward), awkward);
    EXPECT_EQ(store->Read("empty"), "");
    EXPECT_EQ(store->Read("erased"), std::nullopt);
    EXPECT_EQ(store->Read("late"), std::nullopt);
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(SqliteStoreTest, HeldWritesWaitAndUnchangedOnesCostNothing) {
    Save("money", "1");
    const std::string journal = BytesOf(folder / "save.db-wal");
    store->Write("money", "2");
    Save("money", "1");
    store->HoldCommits(true);
    Save("money", "3");
    EXPECT_EQ(BytesOf(folder / "save.db-wal"), journal);

    store->HoldCommits(false);
    store->Commit();
    Reopen();
    EXPECT_EQ(store->Read("money"), "3");
}

TEST_F(SqliteStoreTest, AKilledProcessLeavesWholeCommits) {
    store.reset();  // Its thread would not be there in the copy of this process that is killed.
    const auto saveUntilKilled = [&] {
        store.emplace(file);
        std::signal(SIGALRM, [](int) { raise(SIGKILL); });
        for (int frame = 0;; ++frame) {
            store->Write("paid", std::to_string(frame) + std::string(9000, ' '));
            Save("granted", std::to_string(frame) + std::string(9000, ' '));
            if (frame == 10) ualarm(20'000, 0);
        }
    };
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    Reopen();
    EXPECT_GE(std::stoi(store->Read("paid").value()), 10);
    EXPECT_EQ(store->Read("paid"), store->Read("granted"));
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(SqliteStoreTest, TheJournalIsFoldedInAsItGrows) {
    // Each commit appends a page at least: without folding, the journal would hold 6000 of them.
    constexpr int kCommits = 6000;
    for (int commit = 0; commit < kCommits; ++commit) {
        Save("car", std::to_string(commit) + std::string(2000, ' '));
    }
    EXPECT_LT(fs::file_size(folder / "save.db-wal"), kCommits * 4096u * 3 / 4);
    Reopen();
    EXPECT_EQ(store->Read("car")->substr(0, 4), std::to_string(kCommits - 1));
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideUntouchedAndPlayGoesOnFromTheCopy) {
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"cut at a page", [](std::string& bytes) { bytes.resize(8192); }},
        {"cut in its last page", [](std::string& bytes) { bytes.resize(bytes.size() - 100); }},
        {"no database", [](std::string& bytes) { bytes.assign(8192, '?'); }},
        {"a page overwritten", [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '?'); }},
        {"another table", [](std::string& bytes) { bytes.replace(bytes.find("value"), 5, "other"); }},
        // Which SQLite would open for reading only, so that no save would ever be written.
        {"a newer format", [](std::string& bytes) { bytes[18] = 3; }},
    };
    int count = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        SaveTwoStates();
        store.reset();
        std::string bytes = BytesOf(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;

        Reopen();
        EXPECT_EQ(store->Read("money"), "good");
        EXPECT_THAT(Notices(), ElementsAre(StoreNotice::RestoredFromCopy));
        Save("money", "since");
        Reopen();
        EXPECT_EQ(store->Read("money"), "since");
        EXPECT_THAT(Notices(), IsEmpty());
        const fs::path aside = folder / ("save.damaged-" + std::to_string(++count) + ".db");
        EXPECT_TRUE(fs::exists(aside) && BytesOf(aside) == bytes);
    }
}

TEST_F(SqliteStoreTest, AMissingFileIsRestoredFromTheCopy) {
    SaveTwoStates();
    store.reset();
    fs::remove(file);
    Reopen();
    EXPECT_EQ(store->Read("money"), "good");
    EXPECT_THAT(Notices(), ElementsAre(StoreNotice::RestoredFromCopy));
}

TEST_F(SqliteStoreTest, RejectedValuesFallBackToTheCopyAndThenToNothing) {
    SaveTwoStates();
    store->Write("half loaded", "1");
    store->SetAsideAsDamaged("a test");
    EXPECT_EQ(store->Read("money"), "good");
    EXPECT_EQ(store->Read("half loaded"), std::nullopt);

    store->SetAsideAsDamaged("a test");
    EXPECT_EQ(store->Read("money"), std::nullopt);
    EXPECT_THAT(Notices(), ElementsAre(StoreNotice::StartedAfresh));

    Save("money", "new game");
    store->KeepAsLastGood();
    std::vector<std::string> kept;
    for (const char* name : {"save.damaged-1.db", "save.damaged-2.db", "save.damaged-3.db"}) {
        kept.push_back(Database::ReadAll(folder / name).at("money"));
    }
    EXPECT_THAT(kept, ElementsAre("latest", "good", "good"));
}

TEST_F(SqliteStoreTest, AFullDiskIsReportedOnceAndNothingIsDropped) {
    SaveTwoStates();
    {
        const FullDisk full;
        Save("money", "waiting");
        store->KeepAsLastGood();
        Save("parts", "waiting too");
        EXPECT_EQ(store->Read("money"), "waiting");
        EXPECT_EQ(SqliteStore(file).Read("money"), "latest");
    }
    EXPECT_THAT(Notices(), ElementsAre(StoreNotice::CannotWrite));
    EXPECT_EQ(Database::ReadAll(folder / "save.good.db").at("money"), "good");

    store->Commit();
    Reopen();
    EXPECT_EQ(store->Read("money"), "waiting");
    EXPECT_EQ(store->Read("parts"), "waiting too");
}

TEST_F(SqliteStoreTest, AReadOnlyFolderStillLoads) {
    SaveTwoStates();
    store.reset();
    using enum fs::perms;
    fs::permissions(temporary.Path(), group_exec | others_exec, fs::perm_options::add);
    fs::permissions(folder, owner_write, fs::perm_options::remove);
    const auto play = [&] {
        constexpr uid_t kNobody = 65534;  // Permissions do not bind root.
        if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
        const FolderLock lock(folder);
        Reopen();
        const bool loaded = store->Read("money") == "latest";
        Save("money", "unsaved");
        _exit(loaded && Notices() == std::vector{StoreNotice::CannotWrite} ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "cannot write");
    fs::permissions(folder, owner_write, fs::perm_options::add);
}

TEST_F(SqliteStoreTest, AFileThatCannotBeReadIsNotTakenForANewGame) {
    fs::create_directories(file);
    EXPECT_THROW(Reopen(), StorageError);
}

}  // namespace
}  // namespace host
