#pragma once

#include "game/business/buildings/SpecialBuildBase.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/workshop/money/SpaceMoney.h"

namespace game {

struct AutoPartsMarketConfig;
class UsedCarCtrl;

/// The parts supermarket on "Market". Once built it earns on its own: every ten seconds its pile grows
/// by its level's income, until the pile holds (stage + 1) x 5 minutes of it, and a tap on the money
/// bubble collects it.
class MarketCtrl : public SpecialBuildBase, public SpaceInterface {
public:
    void OnUnlock() override;
    void Unlock() override;
    /// Collects the pile; `money` is not read.
    void GetMoney(std::int64_t money) override;

    std::int64_t Money() const override;
    bool IsMoneyFull() const override;
    void OnGetMoney() override { GetMoney(0); }
    Ref<Node> TargetTransform() const override { return moneyIcon; }

    /// Of its present level.
    static const AutoPartsMarketConfig& Row();

    // The shoppers' cars, once started: one comes 3 to 7 s after the last one left, drives in from the
    // road, stays 3 to 7 s and drives on. The game does not start them.
    void CarToMarket();
    void CreateCar();
    void LeaveMarket(UsedCarCtrl& car);

    Ref<SpaceMoney> spaceMoney;

private:
    void OnCreate() override;
    void Tick() override;
    void ShowLooks(bool built) const;
};

/// The finished supermarket's tap: it has nothing to show yet.
class Market_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

/// Collects the supermarket's pile.
class MarketGold_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

}  // namespace game
