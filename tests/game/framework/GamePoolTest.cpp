/*
 * Checks how pooled cars, effects and interface items are handed out, returned and reused, and
 * also sprite lookup and the rotation of sound channels. The fixture launches a game and adds
 * small templates of its own to the asset library, so the pool loads them by name like real ones.
 * The last test walks the real asset lists to keep pooled names unique.
 */
#include "game/framework/pool/GamePool.h"

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/framework/resources/AssetBundleManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/widgets/Placement.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

struct Driver : Component, Recoverable {
    // Appends and does not assign, so that a second recovery of the same car would read
    // "recoveredrecovered".
    void OnRecovery() override { GetNode().tag += "recovered"; }
};

class GamePoolTest : public GameTest {
protected:
    GamePoolTest() {
        LaunchStartedGame();
        Provide("GamePrefabs/CarPrefabs/Box.prefab", "<node/>");
        Provide("GUI/UIItem/Mirrored.prefab", R"(<node scale="-2 2 0"/>)");
        Provide("Effects/Puff.prefab", R"(<node><ParticleSystem duration="0.2" loop="true"/></node>)");
    }

    void Provide(std::string path, std::string_view xml) {
        world->Single<AssetLibrary>().Add(std::move(path), std::make_shared<Template>(Element::Parse(xml)));
    }
    static GamePool& Pool() { return GamePool::Instance(); }
};

TEST_F(GamePoolTest, CarsComeBackBareAndInTheOrderOfTheirReturn) {
    const Ref<Driver> driver = Pool().GetCar<Driver>("Box");
    Node& first = driver->GetNode();
    Node& second = Pool().GetCar("Box");
    Node& third = Pool().GetCar("Box");
    // first goes back twice, and the second return must have no effect. Once third is destroyed
    // the pool holds second and then first, so the requests below get them in that order and the
    // one after those must get another car.
    for (Node* car : {&third, &second, &first, &first}) Pool().RecoveryObj(car);
    Pool().DestoryGo(third);
    EXPECT_FALSE(driver || first.IsActive());
    EXPECT_EQ(first.tag, "recovered");

    EXPECT_EQ(&Pool().GetCar("Box"), &second);
    EXPECT_EQ(&Pool().GetCar<Driver>("Box").GetNode(), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_NE(&Pool().GetCar("Box"), &first) << "although it was handed back twice";
}

TEST_F(GamePoolTest, AnEffectPlaysOnceAndComesBack) {
    int ended = 0;
    const Node* first = nullptr;
    for (int round = 1; round <= 2; ++round) {
        // The template loops, yet the effect must end after one pass, call back once, and return
        // to the pool, so the second round gets the same node.
        const Node& effect = Pool().PlayEffect("Puff", {1, 2, 3}, {kNoOwner, [&] { ++ended; }});
        if (round == 1) first = &effect;
        EXPECT_EQ(&effect, first);
        EXPECT_TRUE(RunUntil([&] { return !effect.IsActive(); }, 5));
        EXPECT_EQ(ended, round);
    }
}

TEST_F(GamePoolTest, AWorldItemFollowsTheSceneScaleAndItsTarget) {
    Windows().SetSceneScale(0.5f);
    Node& item = Pool().GetUIItem("Mirrored");
    // The scene scale replaces the size and keeps the sign of each axis: -2, 2 and 0 at scale 0.5
    // become -0.5, 0.5 and 0.
    EXPECT_EQ(item.LocalScale(), Vec3(-0.5f, 0.5f, 0));
    Windows().SetSceneScale(0.75f);
    EXPECT_EQ(item.LocalScale(), Vec3(-0.75f, 0.75f, 0));

    Node& target = Node::Create("target");
    const Vec2 screen{100, 900};
    // The order matters. The target in front of the camera brings the item to the expected spot,
    // and the one behind the camera, made from another screen point, must leave it there.
    for (const float depth : {50.0f, -50.0f}) {
        target.SetPosition(Camera::Main()->ScreenToWorld(depth > 0 ? screen : Vec2(300), depth));
        GameUtils::SetUIItemPosition(target, item);
        EXPECT_LT(glm::distance(Canvas::WorldToScreen(item.Position()), screen), 0.5f);
        EXPECT_EQ(GameUtils::IsInScreen(target.Position()), depth > 0);
    }
}

TEST_F(GamePoolTest, ASpriteIsFoundByItsLastFolderAlone) {
    EXPECT_TRUE(GamePool::GetSprite("Anywhere/Icon/Diamond.png"));
    // These lack a folder, name a missing file or name a missing folder. A sprite needs both its
    // last folder and its file name to match.
    for (const char* path : {"", "Diamond.png", "Sprite/New/Icon/None.png", "Sprite/None/Diamond.png"}) {
        EXPECT_FALSE(GamePool::GetSprite(path)) << path;
    }
}

TEST_F(GamePoolTest, SoundsTakeTheChannelsInTurnAndCutTheirOwnEcho) {
    const int first = SoundMgr::PlaySound(Sound::Victory);
    const int second = SoundMgr::PlaySound(Sound::Victory);
    // The same sound again silences its own earlier channel, while the new one plays on.
    EXPECT_FALSE(SoundManager::Instance().SoundChannel(first).IsPlaying());
    EXPECT_TRUE(SoundManager::Instance().SoundChannel(second).IsPlaying());
    // Two channels are taken, so this uses up the rest of the MAX_SOUNDS, and the next sound must
    // come round to the first.
    for (int i = 2; i < SoundManager::MAX_SOUNDS; ++i) SoundMgr::PlayOneShot(Sound::Cash);
    EXPECT_EQ(SoundMgr::PlaySound(Sound::Click), first);
}

// The pool files an object under its bare name, so a car, an effect, an item and a prop of one name
// would be handed out for each other.
TEST_F(GamePoolTest, NoTwoPooledTemplatesShareAName) {
    const std::pair<std::string_view, std::string_view> pooledFolders[] = {
        {"gameprefabs.assetbundle", "GamePrefabs/CarPrefabs/"},
        {"gameprefabs.assetbundle", "GamePrefabs/Prop/"},
        {"effects.assetbundle", "Effects/"},
        {"gui.assetbundle", "GUI/UIItem/"},
    };
    std::map<std::string, std::string> byKey;
    for (const auto& [bundle, folder] : pooledFolders) {
        for (const std::string& path :
             AssetBundleManager::Instance().AssetsPathMap().GetAllAssetNames(bundle)) {
            if (!path.starts_with(folder) || !path.ends_with(".prefab")) continue;
            const std::string key = std::filesystem::path(path).stem();
            const auto [first, isNew] = byKey.emplace(key, path);
            // A path that is listed twice is no clash. Only another path with the same stem is,
            // such as a Puff in both Effects and GUI/UIItem.
            EXPECT_TRUE(isNew || first->second == path) << path << " and " << first->second;
        }
    }
    // Without these two checks an empty asset list would pass unnoticed.
    EXPECT_TRUE(byKey.contains("CollectMoney"));
    EXPECT_GT(byKey.size(), 10u);
}

}  // namespace
}  // namespace game
