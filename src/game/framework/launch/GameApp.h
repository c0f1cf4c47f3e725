#pragma once

#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// The game's entry: it loads the bundles, tables and saved game behind the loading screen, enters the
/// workshop, and saves when the player leaves.
class GameApp : public Component, public SceneSingleton<GameApp> {
public:
    /// Moves on to the next map stage, behind the loading screen.
    void ChangeScene();

    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    void OnCreate() override;
    void OnDispose() override;

    Task Enter();
    Task LoadTables();
    Task LoadStage(int stage);
    void AddLoadingStep();
    void EnterGameScene();

    int loadProgress = 0;
};

}  // namespace game
