#pragma once

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// A service component that outlives scene changes and is made when first asked for. A second one
/// destroys its whole node.
template <class T>
class ComponentSingleton : public Component, public SceneSingleton<T> {
public:
    static T& Instance() {
        const Ref<T> existing = SceneSingleton<T>::Existing();
        return existing ? *existing : Node::Create(TypeName(typeid(T))).template Add<T>();
    }

protected:
    void OnCreate() override {
        GetNode().survivesSceneChange = true;
        if (!this->BecomeInstance()) GetNode().Destroy();
    }
};

}  // namespace game
