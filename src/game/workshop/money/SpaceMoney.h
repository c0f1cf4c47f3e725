#pragma once

#include "game/workshop/money/SpaceMoneyBase.h"

namespace game {

/// A second base for a component that keeps money and shows it in a `SpaceMoney`.
class SpaceInterface {
public:
    virtual std::int64_t Money() const = 0;
    virtual bool IsMoneyFull() const = 0;
    /// The tap. The holder calls the bubble's `GetMoney`, and only then clears its amount.
    virtual void OnGetMoney() = 0;
    /// What the bubble hangs over.
    virtual Ref<Node> TargetTransform() const = 0;

protected:
    ~SpaceInterface() = default;
};

/// A bubble, on the item "SpaceMoney", whose amount belongs to its holder.
class SpaceMoney : public SpaceMoneyBase {
public:
    template <std::derived_from<SpaceInterface> Holder>
    void Init(Holder& newHolder) {
        holder = newHolder;
        spaceInterface = &newHolder;
        Follow(spaceInterface->TargetTransform());
    }
    /// Credits what the holder has.
    void GetMoney() { SpaceMoneyBase::OnGetMoney(); }

    std::int64_t Money() const override { return holder ? spaceInterface->Money() : 0; }
    bool IsFull() const override { return holder && spaceInterface->IsMoneyFull(); }
    void OnGetMoney() override {
        if (holder) spaceInterface->OnGetMoney();
    }

private:
    Ref<Object> holder;  ///< `spaceInterface` is good for as long as this is.
    SpaceInterface* spaceInterface = nullptr;
};

}  // namespace game
