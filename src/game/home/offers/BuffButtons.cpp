/*
 * Brings up the two buff buttons once a minute, from level 3 on, and leaves out a buff that is
 * already running. A button lapses after 20 seconds and takes its window with it. When the window
 * reports the video as watched, the button lapses early and AdBonuses starts the buff.
 */
#include "game/home/offers/BuffButtons.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/AD_BuffUI_UICtrl.h"
#include "game/home/screen/HomeButtons.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

constexpr int kFirstLevel = 3;
constexpr Seconds kPeriod = 60;
constexpr Seconds kAppearance = 20;

}  // namespace

void BuffButtons::OnCreate() {
    UICtrl::OnCreate();
    // Capturing the slot by reference works because the slots live in a fixed array inside this
    // object and do not move.
    for (Slot& slot : slots) AddButtonListener(slot.button, [this, &slot] { OnClick(slot); });
}

void BuffButtons::CreateADBuff() {
    const GameDataMgr& data = GameDataMgr::Instance();
    // The minute does not begin to count until both conditions hold.
    if (!data.playerData->guideData.isStart || data.Level() < kFirstLevel) return;
    adCreateTime += Time::Delta();
    if (adCreateTime < kPeriod) return;
    adCreateTime = 0;
    for (Slot& slot : slots) {
        const bool runs =
            slot.type == AdBuffType::DoubleSpeed ? data.adData->hasSpeedBuff : data.adData->hasMoneyBuff;
        if (!runs) Appear(slot);
    }
}

void BuffButtons::Appear(Slot& slot) {
    View(slot.button).SetActive(true);
    slot.appearance = DelayCall(kAppearance, [this, &slot] { Lapse(slot); });
}

void BuffButtons::Lapse(Slot& slot) {
    // The window can lead here before the 20 seconds are up, and the pending call must not run
    // afterwards.
    slot.appearance.Stop();
    View(slot.button).SetActive(false);
    // Forgotten first, since closing it leads back here.
    if (const Ref<AD_BuffUI_UICtrl> window = std::exchange(slot.window, nullptr)) window->Close();
}

void BuffButtons::OnClick(Slot& slot) {
    // Keeps a button to one window at a time; Lapse clears the reference.
    if (slot.window || HomeButtons::IsRefused()) return;
    const auto lapse = [this, &slot] { Lapse(slot); };
    const auto select = [this, &slot] {
        Lapse(slot);
        bonuses->Start(slot.bonus, AdOfferRules::kBuffSeconds);
    };
    slot.window = UIMgr::Instance().ShowUIViewNew<AD_BuffUI_UICtrl>("AD_BuffUI");
    slot.window->Init(slot.type, kAppearance, {this, select}, {this, lapse});
}

}  // namespace game
