#include "game/framework/launch/Main.h"

#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/launch/GameApp.h"
#include "game/framework/scene/GameMgr.h"

namespace game::Main {

void Init() {
    Node::FindInScene("GameLaunch")->Add<GameApp>();
}

void SaveGame() {
    GameDataMgr::Instance().SaveGame();
    // The caller may end the program before the frame commits.
    Platform::Current().saves->Commit();
    Platform::Current().preferences->Commit();
}

void BackGame() {
    if (const Ref<GameMgr> game = GameMgr::Existing()) game->CheckOffLine();
}

}  // namespace game::Main
