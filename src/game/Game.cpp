/*
 * Starts the game and tells when loading is over. `Launch` registers the components, loads the
 * built-in assets, builds the main scene and hands its loading screen to `GameLaunch`. `HasLoaded`
 * later looks at whether that `GameLaunch` still holds a loading screen.
 */
#include "game/Game.h"

#include "engine/World.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/business/visitors/VisitorComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/launch/LoadingUI.h"
#include "game/framework/launch/MainScene.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/services/ServicesComponents.h"
#include "game/usedcar/check/CheckComponents.h"
#include "game/workshop/workers/WorkerComponents.h"

namespace game {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterServicesComponents(registry);
    RegisterWorkerComponents(registry);
    RegisterCheckComponents(registry);
    RegisterVisitorComponents(registry);
}

void Launch() {
    // Comes before the prefab is instantiated, since templates can use only components that are
    // registered.
    RegisterComponents(World::Current().Single<ComponentRegistry>());
    if (!LoadBuiltInAssets()) {
        // Without the built-in assets the launch ends here, before any scene is built.
        Platform::Current().application->Fail(GameLaunch::kBrokenInstallation);
        return;
    }
    LoadingUI& loadingScreen = MainScene::Build();
    ResMgr::Instantiate("Launch/GameLaunch.prefab").Add<GameLaunch>(loadingScreen);
}

bool HasLoaded() {
    // The order matters: `GameLaunch` is asked for only once a `GameMgr` exists.
    return GameMgr::Existing() && !GameLaunch::Instance().loadingUI;
}

}  // namespace game
