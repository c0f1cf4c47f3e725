#pragma once

#include "game/business/buildings/SpecialBuildBase.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/workshop/money/SpaceMoney.h"

namespace engine {
class WorldText;
}

namespace game {

/// The billboard on "Billboard", there from the start. Its level shortens the wait between customer
/// cars; its tap opens its panel. It keeps no money, so its bubble never shows.
class BillBoardCtrl : public SpecialBuildBase, public SpaceInterface {
public:
    std::int64_t Money() const override { return 0; }
    bool IsMoneyFull() const override { return true; }
    void OnGetMoney() override {}
    Ref<Node> TargetTransform() const override { return moneyIcon; }

    Ref<SpaceMoney> spaceMoney;

private:
    void OnCreate() override;
};

/// Opens the billboard's panel.
class BillBoard_OnClick : public ObjOnClick {
public:
    static void Open();
    void OnClick() override { Open(); }
};

/// The billboard's pile, which stays empty.
class BillBoradGold_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

/// The business's name on the office's sign, "3DText": its tap renames the business from level 2.
class ChangeBillBoradName_OnClick : public ObjOnClick {
public:
    static constexpr int kNeedLevel = 2;
    void OnClick() override;
};

}  // namespace game
