#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// The base of a side building that stands on the map unbuilt until the player builds it from its build
/// sign: the supermarket, the billboard and the used-car market. It shows the sign once the player's
/// popularity reaches the building's gate, plays the completion when it is finished, and gives the
/// feedback of a collected pile.
class SpecialBuildBase : public Component {
public:
    static constexpr Seconds kTick = 10;  ///< Of the income, once built.

    /// The build dialog's payment: the deriving class records and saves the building first; the
    /// finished look and its celebration follow half a second later.
    virtual void OnUnlock();
    /// The finished look at once, without effects.
    virtual void Unlock();
    /// The feedback of a collection: the coin sound and the analytics. The caller grants the money.
    virtual void GetMoney(std::int64_t money);
    void ShowAddBuild();

    bool isUnlock = false;           ///< Finished in the scene.
    Ref<Node> moneyIcon;             ///< The pile's marker, which the money bubble follows.
    Seconds getMoneyTime = 0;        ///< Of a tick; 0 until built.
    Seconds nowTime = 0;             ///< Towards the next tick.
    int gameTime = 0;                ///< Ticks since the last collection, in this run.
    Ref<BoxCollider> buildCollider;  ///< The finished building's tap area; may be missing.
    Ref<Node> addBuildGo;            ///< The build sign; may be missing.
    std::uint64_t unlockNeedPopularity = 0;

protected:
    /// Listens to the popularity; a deriving class calls it first.
    void OnCreate() override;
    /// The sign shows once the popularity reaches the gate, and stays.
    void OnUpdatePopularity();
};

}  // namespace game
