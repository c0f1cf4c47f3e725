/*
 * Puts the save store through what can befall its files: kills, damage, full disks, read-only
 * folders and files that cannot be read. A test typically saves known values, harms the files or
 * the process, reopens the store, and then checks the values, the notices and what was set aside.
 * Three places matter throughout: `save.db`, its journal `save.db-wal`, and the last good copy
 * `save.good.db`. Tests that end a process run in a forked child, and those that already have a
 * store open close it first, because a fork carries over only the calling thread.
 */
#include "host/storage/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/platform/TemporaryFolder.h"
#include "host/storage/FolderLock.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::StoreNotice;
using testing::ElementsAre;
using testing::IsEmpty;

// A file that is missing or empty gives an empty string, so a comparison with it fails instead of
// throwing.
std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// No file can grow while one of these exists.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends a process that writes past the limit. Ignored, it lets the
        // write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. Keeping the hard one is what allows the destructor to
        // raise it again without privileges.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

/// Puts a disk of `bytes` over the folder for the rest of this process, which needs to have one thread.
/// False where the machine lets no test do that.
bool MountSmallDisk(const fs::path& folder, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    // The order matters: first a mount namespace of its own, then private propagation, and only
    // then the disk, so that the mount does not spread to the rest of the machine.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("forecourt-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

/// Takes what is left of the disk.
void FillDisk(const fs::path& ballast) {
    const int descriptor = open(ballast.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, '.');
    // A short write still counts as progress, so the loop ends only when not one more byte fits.
    // If the file could not be opened, the first write fails and ends it at once.
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    close(descriptor);
}

// Gives each test a folder of its own with an open store. The members are initialised before the
// constructor's body runs, so `Reopen` can already use `file`.
class SqliteStoreTest : public testing::Test {
protected:
    SqliteStoreTest() { Reopen(); }

    void Reopen() {
        // The old store is gone before the next one opens, so the new one knows only what reached
        // the files. If opening throws, `store` stays empty.
        store.reset();
        store.emplace(file);
    }

    void Save(std::string_view key, std::string value) {
        store->Write(key, std::move(value));
        store->Commit();
    }

    /// Leaves "good" in the last good copy and "latest" in the file, over several pages.
    void SaveTwoStates() {
        // At 20,000 bytes the value cannot fit in the first 8192 bytes of the file, so the cuts
        // and overwrites of later tests hit real content.
        Save("filler", std::string(20'000, 'x'));
        Save("money", "good");
        // The copy has to be made between the two commits: "good" then proves that a value came
        // from the copy, "latest" that it came from the file.
        store->KeepAsLastGood();
        Save("money", "latest");
    }

    // Taking a notice removes it, so each call returns only what was raised since the last one.
    std::vector<StoreNotice> Notices() {
        std::vector<StoreNotice> notices;
        while (const auto notice = store->TakeNotice()) notices.push_back(*notice);
        return notices;
    }

    // The order of these members counts. The paths are built from `temporary`, and `store`,
    // declared last, is destroyed first, while its folder still exists.
    TemporaryFolder temporary;
    // Characters such as `?`, `%` and `#` have a meaning in SQLite's URI file names; here they
    // must stay part of the path.
    fs::path folder = temporary.Path() / "a folder? 100% #1";
    fs::path file = folder / "save.db";
    std::optional<SqliteStore> store;
};

TEST_F(SqliteStoreTest, OnlyWhatWasCommittedLasts) {
    // The length is given because of the zero byte inside. With the quote and a byte that is not
    // UTF-8, it shows that keys and values travel as plain bytes.
    const std::string awkward("'); DROP TABLE entries; --\0\xff", 28);
    store->Write("erased", "1");
    store->Write("empty", "");
    // This commit also takes in the two writes before it, so "erased" is really stored before it
    // is erased.
    Save(awkward, awkward);
    store->Erase("erased");
    EXPECT_EQ(store->Read("erased"), std::nullopt);
    store->Commit();
    store->Write("late", "2");
    // Reads see writes and erasures that are still waiting. Closing does not commit them, so
    // "late" is gone after the reopening.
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
    // The value goes to 2 and back to the committed 1, so the commit has nothing to append. The
    // held commit of 3 must leave the journal alone as well.
    store->Write("money", "2");
    Save("money", "1");
    store->HoldCommits(true);
    Save("money", "3");
    EXPECT_EQ(BytesOf(folder / "save.db-wal"), journal);

    store->HoldCommits(false);
    // With the hold lifted, this commit writes the 3 that waited.
    store->Commit();
    Reopen();
    EXPECT_EQ(store->Read("money"), "3");
}

TEST_F(SqliteStoreTest, AKilledProcessLeavesWholeCommits) {
    store.reset();  // Its thread would not be there in the copy of this process that is killed.
    const auto saveUntilKilled = [&] {
        store.emplace(file);
        // The alarm is turned into a SIGKILL, which cannot be caught, so no destructor gets to
        // tidy up.
        std::signal(SIGALRM, [](int) { raise(SIGKILL); });
        for (int frame = 0;; ++frame) {
            // With 9000 spaces on each value a commit writes many bytes, which gives the kill a
            // chance to land in the middle of one.
            store->Write("paid", std::to_string(frame) + std::string(9000, ' '));
            Save("granted", std::to_string(frame) + std::string(9000, ' '));
            // The timer starts only after frame 10 is committed, so at least that frame must
            // survive. The kill comes about 20 ms later, wherever the loop then is.
            if (frame == 10) ualarm(20'000, 0);
        }
    };
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    Reopen();
    EXPECT_GE(std::stoi(store->Read("paid").value()), 10);
    // Both values belong to one commit, so a difference would mean that half of it survived.
    // `std::stoi` above reads the leading number and stops at the padding.
    EXPECT_EQ(store->Read("paid"), store->Read("granted"));
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(SqliteStoreTest, TheJournalNeverOutgrowsItsLimit) {
    // Each commit appends a page at least, far faster than the folds that the journal waits for.
    constexpr std::uintmax_t kFrame = 24 + Database::kPageSize;
    // SQLite's journal has a header of 32 bytes, and 24 bytes before each page. The limit allows
    // two pages above `kMostJournalPages`.
    constexpr std::uintmax_t kLimit = 32 + (Database::kMostJournalPages + 2) * kFrame;
    std::uintmax_t largest = 0;
    for (int commit = 0; commit < 2000; ++commit) {
        // The number makes each value new; an unchanged one would append nothing.
        Save("car", std::to_string(commit) + std::string(2000, ' '));
        // Measured after each commit, because the size at the end would not show an earlier peak.
        largest = std::max(largest, fs::file_size(folder / "save.db-wal"));
    }
    EXPECT_LE(largest, kLimit);
    Reopen();
    EXPECT_EQ(store->Read("car")->substr(0, 4), "1999");
}

TEST_F(SqliteStoreTest, ACommitReachesTheFileByItselfSoon) {
    Save("money", "first");
    store->KeepAsLastGood();
    Save("money", "brought to the disk");
    // Folding in is what syncs the journal; the file alone then holds the commit.
    const auto inFile = [&] { return BytesOf(file).find("brought to the disk") != std::string::npos; };
    const auto waitingSince = std::chrono::steady_clock::now();
    // Nothing here calls the store, so it has to fold the commit in by itself. The minute is only
    // an upper bound, and the loop ends as soon as the text turns up.
    while (!inFile() && std::chrono::steady_clock::now() - waitingSince < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(inFile());
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideUntouchedAndPlayGoesOnFromTheCopy) {
    // The damages range from plain loss to files that still look like a database. Renaming "value"
    // to the equally long "other" keeps all offsets in place, so only the table's layout is wrong.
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
        // Closing folds the journal into the file, so the bytes taken next are the whole save.
        store.reset();
        std::string bytes = BytesOf(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;

        Reopen();
        EXPECT_EQ(store->Read("money"), "good");
        EXPECT_THAT(Notices(), ElementsAre(StoreNotice::RestoredFromCopy));
        // Reading the copy is not enough: the restored save must take new writes and open again
        // without a notice.
        Save("money", "since");
        Reopen();
        EXPECT_EQ(store->Read("money"), "since");
        EXPECT_THAT(Notices(), IsEmpty());
        // All damages share one folder, so the number climbs with each round and earlier files
        // must not be overwritten.
        const fs::path aside = folder / ("save.damaged-" + std::to_string(++count) + ".db");
        EXPECT_TRUE(fs::exists(aside) && BytesOf(aside) == bytes);
    }
}

TEST_F(SqliteStoreTest, ADamagedJournalIsSetAsideWithItsFileAndPlayGoesOnFromTheCopy) {
    // SQLite takes a journal with an invalid header for an empty one and would quietly open the
    // older state. The store has to notice this itself.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"a bit of its header", [](std::string& bytes) { bytes[17] ^= 4; }},
        {"random bytes", [](std::string& bytes) { bytes.assign(bytes.size(), '\x5a'); }},
        {"cut below its header", [](std::string& bytes) { bytes.resize(20); }},
    };
    int count = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        SaveTwoStates();
        store.reset();
        // A process that ends without closing the file leaves its last commits in the journal.
        EXPECT_EXIT(
            {
                store.emplace(file);
                Save("money", "in the journal");
                _exit(0);
            },
            testing::ExitedWithCode(0), "");
        const fs::path journal = folder / "save.db-wal";
        std::string bytes = BytesOf(journal);
        // More than the 32 bytes of the header means that the journal really holds a commit to
        // lose.
        ASSERT_GT(bytes.size(), 32u);
        damage(bytes);
        std::ofstream(journal, std::ios::binary) << bytes;
        const std::string fileBytes = BytesOf(file);

        Reopen();
        // The file alone would still give "latest", but it lacks the lost commit, so the copy is
        // used instead.
        EXPECT_EQ(store->Read("money"), "good");
        EXPECT_THAT(Notices(), ElementsAre(StoreNotice::RestoredFromCopy));
        const fs::path aside = folder / ("save.damaged-" + std::to_string(++count) + ".db");
        EXPECT_EQ(BytesOf(aside), fileBytes);
        // File and journal are set aside under matching names, so they still belong together.
        EXPECT_EQ(BytesOf(fs::path(aside) += "-wal"), bytes);
    }
}

TEST_F(SqliteStoreTest, AFileDamagedDuringPlayIsSetAsideAndTheWholeSaveWrittenAgain) {
    // These strike while the store is open. After "removed" and "replaced" its open handle still
    // points to the old file, so writes could seem to succeed although the path no longer leads to
    // them.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"emptied", [&] { std::ofstream(file, std::ios::trunc); }},
        {"cut short", [&] { fs::resize_file(file, 4096); }},
        {"removed", [&] { fs::remove(file); }},
        {"replaced",
         [&] {
             std::ofstream(folder / "other", std::ios::binary) << std::string(8192, '?');
             fs::rename(folder / "other", file);
         }},
    };
    int count = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        SaveTwoStates();
        Save("money", "before");
        damage();
        Save("money", "after");
        EXPECT_THAT(Notices(), ElementsAre(StoreNotice::Rewritten));
        EXPECT_TRUE(Database::Exists(folder / ("save.damaged-" + std::to_string(++count) + ".db")));

        Reopen();
        EXPECT_EQ(store->Read("money"), "after");
        // "filler" was not saved again after the damage, so finding it shows that the whole save
        // was written and not just the last change.
        EXPECT_EQ(store->Read("filler"), std::string(20'000, 'x'));
        EXPECT_THAT(Notices(), IsEmpty());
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
    // Never committed, this write belongs to the rejected state and must vanish with it.
    store->Write("half loaded", "1");
    store->SetAsideAsDamaged("a test");
    EXPECT_EQ(store->Read("money"), "good");
    EXPECT_EQ(store->Read("half loaded"), std::nullopt);

    // The copy is rejected as well, which leaves nothing to fall back on. Only the final outcome
    // is told, since nobody took the notice of the first step.
    store->SetAsideAsDamaged("a test");
    EXPECT_EQ(store->Read("money"), std::nullopt);
    EXPECT_THAT(Notices(), ElementsAre(StoreNotice::StartedAfresh));

    Save("money", "new game");
    store->KeepAsLastGood();
    std::vector<std::string> kept;
    for (const char* name : {"save.damaged-1.db", "save.damaged-2.db", "save.damaged-3.db"}) {
        kept.push_back(Database::ReadAll(folder / name).at("money"));
    }
    // Two rejections leave three files: first the save, then the state restored from the copy and
    // the copy itself. Keeping a new good copy does not touch them.
    EXPECT_THAT(kept, ElementsAre("latest", "good", "good"));
}

TEST_F(SqliteStoreTest, AFullDiskIsReportedOnceAndNothingIsDropped) {
    SaveTwoStates();
    {
        const FullDisk full;
        Save("money", "waiting");
        // Making a copy fails here too. The earlier copy must stay whole, and no unfinished `.new`
        // file may remain.
        store->KeepAsLastGood();
        Save("parts", "waiting too");
        EXPECT_EQ(store->Read("money"), "waiting");
        // A second store sees only what is on the disk, while the first one reads its waiting
        // value from memory.
        EXPECT_EQ(SqliteStore(file).Read("money"), "latest");
    }
    EXPECT_THAT(Notices(), ElementsAre(StoreNotice::CannotWrite));
    EXPECT_EQ(Database::ReadAll(folder / "save.good.db").at("money"), "good");
    EXPECT_FALSE(fs::exists(folder / "save.good.db.new"));

    // The disk takes writes again, and one commit brings both waiting values.
    store->Commit();
    Reopen();
    EXPECT_EQ(store->Read("money"), "waiting");
    EXPECT_EQ(store->Read("parts"), "waiting too");
}

TEST_F(SqliteStoreTest, ACopyThatAKillCutShortIsRemoved) {
    SaveTwoStates();
    store.reset();
    // Stands for a copy that was cut off before it was finished. Opening removes it and leaves the
    // finished copy as it was.
    std::ofstream(folder / "save.good.db.new") << "half a copy";
    Reopen();
    EXPECT_FALSE(fs::exists(folder / "save.good.db.new"));
    EXPECT_EQ(Database::ReadAll(folder / "save.good.db").at("money"), "good");
}

TEST_F(SqliteStoreTest, OnAFullDiskSavingStopsIsToldEachTimeAndResumesWithNothingLost) {
    // An exit status of its own lets the parent tell a machine that cannot run the test from a
    // failure, which exits with 1.
    constexpr int kCannotMount = 77;
    store.reset();
    fs::create_directories(folder);
    const auto play = [&] {
        if (!MountSmallDisk(folder, 512 * 1024)) _exit(kCannotMount);
        // Expectations that fail in a forked child would not reach the parent's result, so the
        // child prints the reason and exits.
        const auto require = [](bool holds, const char* what) {
            if (holds) return;
            std::fputs(what, stderr);
            _exit(1);
        };
        // Holds the last value played for each key, to be compared with the save at the end.
        std::map<std::string, std::string> played;
        const auto frame = [&](const std::string& key, std::string value) {
            played[key] = value;
            Save(key, std::move(value));
        };
        store.emplace(file);
        frame("filler", std::string(20'000, 'x'));
        require(Notices().empty(), "a notice before the disk is full\n");
        for (int round = 0; round < 2; ++round) {
            FillDisk(folder / "ballast");
            // Each frame adds to the save, as a growing game does, until the disk takes no more.
            std::vector<StoreNotice> told;
            // Space already inside the save's files may take a few more frames, so it plays until
            // the first notice. The bound is ample: 200 values of 3000 bytes exceed the whole disk
            // of 524,288.
            for (int car = 0; car < 200 && told.empty(); ++car) {
                frame(fmt::format("car {}-{}", round, car), std::string(3000, 'c'));
                told = Notices();
            }
            require(told == std::vector{StoreNotice::CannotWrite}, "saving stopped untold\n");
            // Thirty more failing saves must stay silent, as the player has already been told. The
            // second round checks that a new stop is told again.
            for (int money = 0; money < 30; ++money) frame("money", std::to_string(money));
            require(Notices().empty(), "told more than once\n");
            require(store->Unsaved(), "waiting writes not reported\n");

            fs::remove(folder / "ballast");
            // Freeing the space is not enough for this test; the commit makes the store try again
            // and tell that it is writing.
            store->Commit();
            require(Notices() == std::vector{StoreNotice::WritingAgain}, "resuming untold\n");
            require(!store->Unsaved(), "writes still waiting\n");
        }
        Reopen();
        for (const auto& [key, value] : played) require(store->Read(key) == value, "a value lost\n");
        // Leaves without running destructors, since the temporary folder is the parent's to
        // remove.
        _exit(0);
    };
    const pid_t child = fork();
    if (child == 0) play();
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "this machine lets no test mount a small disk";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SqliteStoreTest, AReadOnlyFolderStillLoads) {
    SaveTwoStates();
    store.reset();
    using enum fs::perms;
    // The child may run as another user, who needs this permission to pass through the outer
    // folder.
    fs::permissions(temporary.Path(), group_exec | others_exec, fs::perm_options::add);
    fs::permissions(folder, owner_write, fs::perm_options::remove);
    const auto play = [&] {
        constexpr uid_t kNobody = 65534;  // Permissions do not bind root.
        if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
        // The lock, too, has to work in a folder where no file can be created.
        const FolderLock lock(folder);
        Reopen();
        const bool loaded = store->Read("money") == "latest";
        Save("money", "unsaved");
        // Loading and the notice both count towards status 0, and the parent also looks for
        // "cannot write" on stderr.
        _exit(loaded && Notices() == std::vector{StoreNotice::CannotWrite} ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "cannot write");
    // Without write permission the folder could not be emptied when the test ends.
    fs::permissions(folder, owner_write, fs::perm_options::add);
}

TEST_F(SqliteStoreTest, AFileThatCannotBeReadIsNotTakenForANewGameAndIsNamed) {
    // A folder in the file's place exists but cannot be read as a file. The second round has no
    // save at all, only an unreadable copy, and that must not pass for a new game either.
    for (const char* name : {"save.db", "save.good.db"}) {
        fs::remove_all(folder);
        fs::create_directories(folder / name);
        EXPECT_THAT([&] { Reopen(); }, testing::ThrowsMessage<StorageError>(testing::StartsWith(
                                           "cannot read " + (folder / name).string() + ":")));
    }
}

}  // namespace
}  // namespace host
