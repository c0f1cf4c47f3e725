/*
 * Unpacks the launch prefab into scene roots, and finds scene nodes by name, creating one where
 * there is none.
 */
#include "game/framework/launch/MainScene.h"

#include "game/framework/launch/LoadingUI.h"
#include "game/framework/resources/ResMgr.h"

namespace game {

LoadingUI& MainScene::Build() {
    Node& scene = ResMgr::Instantiate("Launch/MainScene.prefab");
    // Looked up first, since the path holds only while the canvas is still under the prefab's
    // node.
    auto& loadingScreen = scene.At<LoadingUI>("Canvas/Loading");
    for (const Ref<Node>& root : scene.Children()) root->SetParent(nullptr);
    scene.Destroy();
    return loadingScreen;
}

Node& MainScene::Root(std::string name) {
    const Ref<Node> found = Node::FindInScene(name);
    return found ? *found : Node::Create(std::move(name));
}

}  // namespace game
