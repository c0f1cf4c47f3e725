#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/framework/widgets/Placement.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// A bubble that hangs over a place while money waits there. A tap collects it.
class SpaceMoneyBase : public Component {
public:
    virtual std::int64_t Money() const = 0;
    /// No more money fits, which the bubble shows.
    virtual bool IsFull() const = 0;

    /// The tap. Here it credits `Money` and hides the bubble; clearing the amount is the override's job.
    virtual void OnGetMoney();
    /// Shows the present amount, or hides the bubble when there is none.
    virtual void SetMoney();

protected:
    void OnCreate() override;
    void Follow(Ref<Node> anchor);

private:
    void OnEnable() override { Place(); }
    void LateTick() override { Place(); }
    void Place();

    Ref<Text> moneyText;
    Ref<Animator> animator;
    Ref<Node> bgTrans;
    Ref<Node> targetTrans;
    GameUtils::ScreenPin pin;
    Tween punch;
};

}  // namespace game
