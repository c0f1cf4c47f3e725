/*
 * Hands out scene objects by name and takes them back for reuse. The getters choose a key, a
 * template path and a parent, and pass them to `Take`, which reuses a waiting object or
 * instantiates one. What is handed back ends in `Store`, which files it in `pool` under its node's
 * name; `StoreBare` first strips the controller. Sprites are apart from this: they are cached per
 * World, not per pool.
 */
#include "game/framework/pool/GamePool.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/framework/motion/PathMover.h"
#include "game/framework/pool/ParticleCtrl.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/BusinessScene.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

constexpr std::string_view kToast = "GUI/TipsUI.prefab";

std::string TemplatePath(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}.prefab", folder, name);
}

struct SpriteCache {
    std::map<std::string, AssetPtr<Sprite>, std::less<>> spritePool;
};

}  // namespace

void GamePool::OnCreate() {
    // A pool that cannot become the instance takes its whole node with it, not just this
    // component.
    if (!BecomeInstance()) GetNode().Destroy();
}

AssetPtr<Sprite> GamePool::GetSprite(std::string_view path) {
    auto& known = World::Current().Single<SpriteCache>().spritePool;
    if (const auto cached = known.find(path); cached != known.end()) return cached->second;

    // "UI/Icons/car.png" is looked up as "car" in "Atlas/Icons.spriteatlas": only the last folder
    // counts, and the name ends at its first dot. A path without a slash names no atlas.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view folder = path.substr(0, slash);
    const std::string_view file = path.substr(slash + 1);

    const auto atlas = ResMgr::GetAssetCache<SpriteAtlas>(
        fmt::format("Atlas/{}.spriteatlas", folder.substr(folder.rfind('/') + 1)));
    if (!atlas) return nullptr;
    // The result is cached even when it is null, so a missing sprite is searched for once. A
    // missing atlas is not remembered and is tried again on the next call.
    return known[std::string(path)] = atlas->Find(file.substr(0, file.find('.')));
}

Node& GamePool::GetCar(std::string_view carName) {
    return TakeMover(carName, TemplatePath("GamePrefabs/CarPrefabs", carName));
}

// The path is both key and template, so the object bears its whole path as its name.
Node& GamePool::GetObj(std::string_view path) {
    return Take(path, path, nullptr);
}

Node& GamePool::GetRepairProp(std::string_view name) {
    return Take(name, TemplatePath("GamePrefabs/Prop", name), nullptr);
}

void GamePool::RecoveryObj(Ref<Node> object) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        // Only the first Recoverable found is told and removed; `StoreBare` then stores the node,
        // so the loop must not go on.
        if (dynamic_cast<Recoverable*>(component.get()) != nullptr) return StoreBare(*component, GetNode());
    }
    Store(object, GetNode());
}

void GamePool::RecoveryObj(Ref<Component> controller) {
    StoreBare(controller, GetNode());
}

Node& GamePool::GetVisitor(std::string_view name) {
    // All visitors share one template, but each name has its own queue, so a visitor comes back
    // only for the name it was first made for.
    Node& visitor = TakeMover(name, "GamePrefabs/RolePrefabs/Visitor.prefab");
    BusinessScene::AddVisitorCtrl(visitor);
    return visitor;
}

Node& GamePool::GetVipVisitor(std::string_view name) {
    Node& vip = TakeMover(name, "GamePrefabs/RolePrefabs/VipVisitor.prefab");
    BusinessScene::AddVipVisitorCtrl(vip);
    return vip;
}

Node& GamePool::GetEffect(std::string_view name) {
    return Take(name, TemplatePath("Effects", name), GetNode());
}

Node& GamePool::PlayEffect(std::string_view name, Vec3 position, Action call) {
    Node& effect = GetEffect(name);
    // Set anew before each play, since the callback is used up when the particles stop. `call`
    // runs while the effect is still out of the pool, so playing the same name from within it
    // takes another object.
    effect.GetOrAdd<ParticleCtrl>().callBack = {this, [this, call, played = Ref<Node>(effect)] {
                                                    call();
                                                    RecoveryEffect(played);
                                                }};
    effect.SetPosition(position);
    effect.Get<ParticleSystem>()->Play();
    return effect;
}

void GamePool::PlayCollectMoney(Vec3 position) {
    PlayCoins(position, Sound::RES_GoldCoins);
}

void GamePool::PlayReipairCollectMoney(Vec3 position) {
    PlayCoins(position, Sound::RepairComplete);
}

void GamePool::PlayCoins(Vec3 position, std::string_view sound) {
    PlayEffect("CollectMoney", position);
    // The effect plays wherever it is; only the sound depends on the position being in view.
    if (GameUtils::IsInScreen(position)) SoundMgr::PlaySound(sound);
}

Node& GamePool::GetUIEffect(std::string_view name) {
    return Take(name, TemplatePath("Effects/UIEffects", name), UIMgr::Instance().UIEffectContent);
}

Node& GamePool::GetUIItem(std::string_view name, bool isItem) {
    UIMgr& windows = UIMgr::Instance();
    return TakeItem(name, isItem ? *windows.UIItemContent : windows.CanvasNode());
}

Node& GamePool::GetUIItemBy3DCanvas(std::string_view name, bool isItem) {
    UIMgr& windows = UIMgr::Instance();
    return TakeItem(name, isItem ? *windows.UIItemContent_3D : windows.CanvasNode());
}

void GamePool::RecoveryUIItem(Ref<Component> controller) {
    StoreBare(controller, UIMgr::Instance().UIItemContent);
}

void GamePool::Recovery3DUIItem(Ref<Component> controller) {
    StoreBare(controller, UIMgr::Instance().UIItemContent_3D);
}

void GamePool::RecoveryUIItemObj(Ref<Node> item, bool changeParent) {
    // Without `changeParent` the item stays where it hangs, and `TakeItem` moves it if the next
    // user wants another parent.
    Store(item, changeParent ? UIMgr::Instance().UIItemContent : nullptr);
}

Node& GamePool::GetTips() {
    return Take(kToast, kToast, UIMgr::Instance().TipsContent);
}

void GamePool::DestoryGo(Ref<Node> object) {
    if (!object) return;
    // Leaves the queue before it is destroyed; an object in use is simply not found there.
    std::erase(pool[object->name], object);
    object->Destroy();
}

Node& GamePool::Take(std::string_view key, std::string_view path, Ref<Node> parent) {
    auto& waiting = pool[std::string(key)];
    while (!waiting.empty()) {
        const Ref<Node> object = waiting.front();
        waiting.pop_front();
        // An object can be destroyed while it waits, for instance along with its parent. Such
        // entries are dropped for good and the search goes on.
        if (!object || object->IsBeingDestroyed()) continue;
        object->SetActive(true);
        return *object;
    }
    Node& made = ResMgr::Instantiate(path, std::move(parent));
    // `Store` finds the queue by this name, so it must be the key, which for visitors differs from
    // the template's file name.
    made.name = key;
    return made;
}

Node& GamePool::TakeMover(std::string_view key, std::string_view path) {
    Node& object = Take(key, path, GetNode());
    // A reused walker may still have a path from its last use, so it is stopped before it is
    // handed out.
    if (const Ref<PathMover> mover = object.Get<PathMover>()) mover->Stop();
    return object;
}

Node& GamePool::TakeItem(std::string_view name, Node& parent) {
    Node& item = Take(name, TemplatePath("GUI/UIItem", name), parent);
    // `Take` sets the parent of new objects only, and a reused item may hang elsewhere.
    if (item.Parent().Get() != &parent) item.SetParent(parent);
    // Over the map, what has words to read lies above the icons and bars, which would hide them.
    item.GetAllInChildren<Text>().empty() ? item.SetAsFirstSibling() : item.SetAsLastSibling();
    UIMgr::Instance().ApplySceneScale(item);
    return item;
}

void GamePool::Store(Ref<Node> object, Ref<Node> newParent) {
    if (!object) return;
    auto& waiting = pool[object->name];
    // Handed back twice, it would go to two users at once.
    if (std::ranges::find(waiting, object) == waiting.end()) waiting.push_back(object);
    object->SetActive(false);
    // Without a new parent the object stays where it is, merely inactive.
    if (newParent && object->Parent() != newParent) object->SetParent(newParent);
}

void GamePool::StoreBare(Ref<Component> controller, Ref<Node> newParent) {
    if (!controller) return;
    // The node is fetched first, because the controller may be gone by the time the node is
    // stored.
    Node& object = controller->GetNode();
    if (auto* recoverable = dynamic_cast<Recoverable*>(controller.Get())) recoverable->OnRecovery();
    // `OnRecovery` runs while the controller is still attached, and may itself get rid of it,
    // hence the second test.
    if (controller) controller->Remove();
    Store(object, std::move(newParent));
}

}  // namespace game
