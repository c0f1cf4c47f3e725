#pragma once

#include <deque>
#include <map>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// A second base for the controller of a pooled object, such as a car's. On the way back to the pool
/// it is told, and then removed: the next user adds a fresh one.
class Recoverable {
public:
    virtual void OnRecovery() = 0;

protected:
    ~Recoverable() = default;
};

/// Keeps inactive objects for reuse, first in, first out. An object is filed under its node's name, so
/// it must keep the name that it came with. Asking for a template that does not exist throws; handing
/// back an object that is gone does nothing.
class GamePool : public Component, public SceneSingleton<GamePool> {
public:
    /// By the atlas of its last folder; null when there is no such sprite. Needs no pool.
    static AssetPtr<Sprite> GetSprite(std::string_view path);

    // Objects of the world
    Node& GetCar(std::string_view carName);
    template <class T>
    T& GetCar(std::string_view carName) {
        return GetCar(carName).GetOrAdd<T>();
    }
    /// Any template, by its whole package path. A new one is a scene root.
    Node& GetObj(std::string_view path);
    Node& GetRepairProp(std::string_view name);
    void RecoveryObj(Ref<Node> object);
    /// Removes `controller` from its object and takes that back.
    void RecoveryObj(Ref<Component> controller);

    // Walkers: one template under many names
    Node& GetVisitor(std::string_view name);
    Node& GetVipVisitor(std::string_view name);
    void RecoverVisitor(Ref<Node> visitor) { Store(visitor); }
    void RecoverVipVisitor(Ref<Node> visitor) { Store(visitor); }

    // Effects
    Node& GetEffect(std::string_view name);
    void RecoveryEffect(Ref<Node> effect) { Store(effect, GetNode()); }
    /// Plays once at `position`, then runs `call` and comes back by itself.
    Node& PlayEffect(std::string_view name, Vec3 position, Action call = {});
    void PlayCollectMoney(Vec3 position);
    void PlayReipairCollectMoney(Vec3 position);
    Node& GetUIEffect(std::string_view name);
    void RecoveryUIEffect(Ref<Node> effect) { Store(effect); }

    // Interface items that hang over the world, scaled for the camera's height. One that is no
    // `isItem` goes directly under the canvas.
    Node& GetUIItem(std::string_view name, bool isItem = true);
    Node& GetUIItemBy3DCanvas(std::string_view name, bool isItem = true);
    /// Both remove `controller` from its item and take that back.
    void RecoveryUIItem(Ref<Component> controller);
    void Recovery3DUIItem(Ref<Component> controller);
    void RecoveryUIItemObj(Ref<Node> item, bool changeParent);

    // Toasts
    Node& GetTips();
    void RecycleTips(Component& toast) { Store(toast.GetNode()); }

    /// Destroys an object, whether it is in use or waiting.
    void DestoryGo(Ref<Node> object);

private:
    void OnCreate() override;

    /// Only a new object goes under `parent`.
    Node& Take(std::string_view key, std::string_view path, Ref<Node> parent);
    Node& TakeMover(std::string_view key, std::string_view path);
    Node& TakeItem(std::string_view name, Node& parent);
    void Store(Ref<Node> object, Ref<Node> newParent = {});
    void StoreBare(Ref<Component> controller, Ref<Node> newParent);
    void PlayCoins(Vec3 position, std::string_view sound);

    std::map<std::string, std::deque<Ref<Node>>, std::less<>> pool;
};

}  // namespace game
