/*
 * Looks assets up by path in the current world's library, and runs bundle loads as tasks on the
 * bundle manager.
 */
#include "game/framework/resources/ResMgr.h"

#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "game/framework/resources/AssetBundleManager.h"

namespace game::ResMgr {

AssetPtr<Asset> FindAsset(std::string_view path) {
    return World::Current().Single<AssetLibrary>().Find(path);
}

void ReleaseAsset(std::string_view path) {
    World::Current().Single<AssetLibrary>().Remove(path);
}

Node& Instantiate(std::string_view path, Ref<Node> parent) {
    const AssetPtr<Template> source = GetAssetCache<Template>(path);
    // An asset of another type ends here too, since the cast in GetAssetCache() gives null for it.
    if (!source) throw std::runtime_error("there is no template " + std::string(path));
    return source->Instantiate(std::move(parent));
}

void LoadAssetBundleAsync(std::string bundle, Action done) {
    AssetBundleManager::Instance().StartTask(IE_LoadAssetBundleAsync(std::move(bundle), std::move(done)));
}

Task IE_LoadAssetBundleAsync(std::string bundle, Action done) {
    const auto loader = AssetBundleManager::Instance().LoadAssetBundleAsync(bundle);
    // Finished() reads the operation again each frame, so `loader` has to stay valid until the
    // wait ends.
    co_await loader->Finished();
    done();
}

}  // namespace game::ResMgr
