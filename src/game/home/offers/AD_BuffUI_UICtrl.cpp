/*
 * Offers a money or speed buff in return for watching an ad. `Init` supplies the kind, the length
 * of the offer and the callbacks; `Tick` then fills the time bar, and `AdBtn` starts the video
 * whose reward switches the buff on.
 */
#include "game/home/offers/AD_BuffUI_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/WorkshopGlance.h"
#include "game/services/ads/ADMgr.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

constexpr Vec2 kFullBar{590, 18};

void SwitchOn(AdBuffType type) {
    GameDataMgr& data = GameDataMgr::Instance();
    AdData& buffs = *data.adData;
    if (type == AdBuffType::DoubleMoney) {
        buffs.openMoneyTime = Time::Now();
        buffs.hasMoneyBuff = true;
    } else {
        // Every type other than `DoubleMoney` lands here and counts as the speed buff.
        buffs.openSpeedBuffTime = Time::Now();
        buffs.hasSpeedBuff = true;
    }
    data.SaveADData();
    WorkshopGlance::AtFirstRepairBay();
    if (const Ref<SceneMgr> map = GameMgr::Instance().sceneMgr) map->ADSpeedEff(true);
}

}  // namespace

void AD_BuffUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(bar, "Content/BasePorgress/TimeoPrgress");
    AddButtonListener("Content/adButton", &AD_BuffUI_UICtrl::AdBtn);
    AddButtonListener("Content/closeButton", &AD_BuffUI_UICtrl::Close);
}

// Has to run before the player can use the window, because `AdBtn` and `Close` call the callbacks
// stored here.
void AD_BuffUI_UICtrl::Init(AdBuffType type, Seconds time, Action selectcallBack, Action onClose) {
    curType = type;
    maxTime = time;
    callBack = std::move(selectcallBack);
    closeCallBack = std::move(onClose);

    const bool isMoney = type == AdBuffType::DoubleMoney;
    SetText("Content/NameText", LanMgr::GetStr(isMoney ? "DOUBLE MONEY" : "DOUBLE EXP"));
    SetText("Content/Desc", LanMgr::GetStr(isMoney ? "money+100%buff" : "exp+100%buff"));
    View<Image>("Content/Icon").sprite =
        GamePool::GetSprite(isMoney ? "Sprite/SpriteIcon/001-主界面/010_buff/大钞票翻倍.png"
                                    : "Sprite/SpriteIcon/001-主界面/010_buff/大速度翻倍.png");
}

void AD_BuffUI_UICtrl::Tick() {
    // Once full, the bar stays as it is; running out of time does not close the window from here.
    if (times >= maxTime) return;
    times += Time::Delta();
    // After 15 of 30 seconds the bar is 295 wide, half of 590. The cap absorbs the last frame's
    // overshoot.
    bar->SetSizeDelta({std::min(times / maxTime, 1.0f) * kFullBar.x, kFullBar.y});
}

void AD_BuffUI_UICtrl::AdBtn() {
    // The offer may lapse during the video, so the reward does not belong to this window.
    const auto reward = [window = Ref<UICtrl>(*this), type = curType, select = callBack] {
        select();
        SwitchOn(type);
        if (window) window->Close();
    };
    // The action is tied to `UIMgr` rather than to this window, and the lambda carries its own
    // copies of the type and the callback.
    ADMgr::Instance().ShowAD(AdPlacement::kBuff, {&UIMgr::Instance(), reward});
}

void AD_BuffUI_UICtrl::Close() {
    // Keeps `closeCallBack` from running twice, as when the reward closes a window that is already
    // on its way out.
    if (IsClosing()) return;
    UICtrl::Close();
    closeCallBack();
}

}  // namespace game
