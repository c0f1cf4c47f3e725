/*
 * Checks what happens to the save and to the player's notices when files are damaged, blocked or
 * changed on disk. Each test gives the driven game a temporary folder or its default one, prepares
 * files or stored sections, and launches; some then change data through GameDataMgr while the game
 * runs. Results are read back from the sections, from the files beside the save, from the message
 * box, or from the Failure that a launch or quit throws. Files and sections meant for the start
 * have to be in place before Launch.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "drive/Hand.h"
#include "drive/Sight.h"
#include "engine/ui/UiQueries.h"
#include "game/data/GameDataMgr.h"
#include "game/data/save/SaveUtil.h"
#include "game/workshop/records/WorkshopData.h"
#include "host/platform/Folders.h"
#include "host/storage/Database.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The parameter is the language the game runs in, and it also picks which of the two expected
// texts a notice must hold.
class SaveFileTest : public testing::TestWithParam<std::string> {
protected:
    /// Reads the message box, which has to hold its whole text, and closes it.
    void ExpectNotice(const char* english, const char* chinese) {
        game.Wait(1);
        const Ref<Node> notice = drive::FindShown("TipsUI/Content/DescText");
        // Leaves this helper before an empty notice is read; the calling test goes on.
        ASSERT_TRUE(notice);
        EXPECT_THAT(*drive::TextOf(*notice), HasSubstr(GetParam() == "en" ? english : chinese));
        EXPECT_THAT(SpillingTexts(), testing::IsEmpty());
        drive::Hand(game).Tap("TipsUI/Content/Button");
        game.Wait(2);
        EXPECT_FALSE(drive::FindShown("TipsUI/Content/DescText"));
    }

    host::TemporaryFolder folder;
    // Takes its path from the folder, so it is declared after it, and is destroyed before the
    // folder is.
    drive::DrivenGame game{{.data = folder.Path(), .language = GetParam(), .customize = {}}};
};

TEST_P(SaveFileTest, ADamagedFileWithoutACopyIsKeptAndTheNewGameIsAnnounced) {
    std::ofstream(folder.Path() / "save.db") << "no database";
    game.Launch();
    ExpectNotice("this is a new game", "已开始新游戏");
    EXPECT_TRUE(fs::exists(folder.Path() / "save.damaged-1.db"));
}

TEST_P(SaveFileTest, AFailedWriteIsAnnouncedOnceAndMadeUpForLater) {
    const fs::path inTheWay = folder.Path() / "save.db.new";
    // A folder that has something in it can be neither opened as a file nor taken away by a plain
    // remove, so writing to this path keeps failing.
    fs::create_directories(inTheWay / "full");
    game.Launch();
    GameDataMgr::Instance().SetCarPart3(7);
    ExpectNotice("cannot be saved", "无法保存进度");
    // The new value lives only in the running game until a write succeeds.
    EXPECT_TRUE(game.Load("CAR_PART").IsNull());

    fs::remove_all(inTheWay);
    // One frame is enough to make up for the failed write, with no further change to the data.
    game.Step();
    EXPECT_EQ(game.Load("CAR_PART").AsInteger(), 7);
    ExpectNotice("can be saved again", "进度又能保存了");
}

TEST_P(SaveFileTest, AFileEmptiedDuringPlayIsSetAsideAndTheSaveWrittenAgain) {
    game.Store("PLAYER_DATA", Json::Parse(R"({"guideData": {"isStart": true}})"));
    game.Store("DIAMOND", Json(5));
    game.Launch();
    GameDataMgr::Instance().SetOfflineIncome(OfflineIncome::Settled);
    // Opening with trunc and closing at once leaves a file of zero bytes under the running game.
    std::ofstream(folder.Path() / "save.db", std::ios::trunc);
    GameDataMgr::Instance().SetDiamond(6);
    ExpectNotice("damaged or changed while you played", "在游戏中被损坏或被改动");
    EXPECT_TRUE(fs::exists(folder.Path() / "save.damaged-1.db"));
    game.Quit();
    EXPECT_EQ(game.Load("DIAMOND").AsInteger(), 6);
    // The test never stored this section, so finding it shows that more than the changed value was
    // written again.
    EXPECT_TRUE(game.Load("WORKSHOP").IsObject());
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFileTest, testing::Values("en", "zh"));

TEST(DrivenSaveTest, AQuitInOrderMakesTheSaveTheGoodCopy) {
    host::TemporaryFolder folder;
    drive::DrivenGame game({.data = folder.Path()});
    game.Store("PLAYER_DATA", Json::Parse(R"({"guideData": {"isStart": true}})"));
    game.Store("DIAMOND", Json(5));
    game.Launch();
    GameDataMgr::Instance().SetOfflineIncome(OfflineIncome::Settled);
    GameDataMgr::Instance().SetDiamond(6);
    game.Step();
    game.Quit();
    // Reads the copy directly, past the game, so the key needs its stored form and the value is
    // JSON text.
    const auto copy = host::Database::ReadAll(folder.Path() / "save.good.db");
    EXPECT_EQ(copy.at(SaveUtil::KeyOf("DIAMOND")), "6");
}

TEST(DrivenSaveTest, ADamagedBundleEndsTheGameWithItsNameAndLeavesTheSaveAlone) {
    host::TemporaryFolder folder;
    drive::DrivenGame game({.data = folder.Path()});
    game.Store("DIAMOND", Json(5));
    // A downloaded copy takes the place of the installed bundle.
    fs::create_directories(folder.Path() / "AssetBundles");
    std::ofstream(folder.Path() / "AssetBundles" / "sounds.assetbundle") << "no bundle";
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<drive::Failure>(
                                            HasSubstr("Please install it again. (sounds.assetbundle)")));
    // The failed launch must leave the stored value as it was.
    EXPECT_EQ(game.Load("DIAMOND").AsInteger(), 5);
}

TEST(DrivenSaveTest, OneChangedByteInABundleEndsTheGameAsAMissingBundleDoes) {
    host::TemporaryFolder folder;
    drive::DrivenGame game({.data = folder.Path()});
    const char* name = "gameprefabs.assetbundle";
    std::ifstream installed(host::Folders::Within(folder.Path()).content / "AssetBundles" / name,
                            std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(installed), {});
    // An installed bundle that could not be opened also reads as empty, and there would be no byte
    // to change.
    ASSERT_FALSE(bytes.empty());
    // Flipping one bit always changes the byte, 0x41 to 0x61 for example, and keeps the length, so
    // the size alone cannot give the damage away.
    bytes[bytes.size() / 2] ^= 0x20;
    fs::create_directories(folder.Path() / "AssetBundles");
    std::ofstream(folder.Path() / "AssetBundles" / name, std::ios::binary) << bytes;
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<drive::Failure>(
                                            HasSubstr("Please install it again. (gameprefabs.assetbundle)")));
}

TEST(DrivenSaveTest, ASaveThatTheNextLaunchWouldRefuseFailsTheRun) {
    drive::DrivenGame game;
    game.Store("PLAYER_DATA", Json::Parse(R"({"guideData": {"isStart": true}})"));
    game.Launch();
    // Set directly in memory, so the bad value is first met when the game quits.
    GameDataMgr::Instance().workshopData->indexBillBoard = -1;
    EXPECT_THAT([&] { game.Quit(); }, testing::ThrowsMessage<drive::Failure>(HasSubstr("indexBillBoard")));
}

}  // namespace
}  // namespace game
