/*
 * Shows a worker's lines in a bubble, one after another with silences between. The one handle,
 * coro, holds either the speech or its delayed closing, so starting either cancels the other, and
 * an old closing cannot hide a new speech.
 */
#include "game/workshop/workers/WorkerDialog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/framework/text/LanMgr.h"

namespace game {

namespace {

constexpr Seconds kLineTime = 4.1f;
constexpr Seconds kShortestSilence = 3;
constexpr Seconds kLongestSilence = 5;
constexpr Seconds kCloseTime = 0.3f;

}  // namespace

void WorkerDialog::OnCreate() {
    chatTarget = GetNode().At("DialogPos");
    TakeBubble("Dialog_NPC_Right");
    chatStr = {LanMgr::GetStr("老板，收钱啊。"), LanMgr::GetStr("钱箱满了呀，老板。"),
               LanMgr::GetStr("钱没地方装，车辆只能先去其他车位。"),
               LanMgr::GetStr("腾空钱箱就能继续开工了。")};
}

void WorkerDialog::ShowDialog() {
    coro.Stop();
    chat->SetActive(false);  // It may be half closed; showing it anew plays its opening.
    coro = StartTask(IE_ShowChat());
}

Task WorkerDialog::IE_ShowChat() {
    while (true) {
        Say(chatStr[dialogIndex]);
        // Runs 0, 1, 2, 3 and back to 0. Advanced before the wait, so a speech cut short goes on
        // with the following line.
        dialogIndex = (dialogIndex + 1) % chatStr.size();
        co_await Wait(kLineTime);
        chat->SetActive(false);
        co_await Wait(Random::Range(kShortestSilence, kLongestSilence));
    }
}

void WorkerDialog::StopDialog() {
    coro.Stop();
    // In a silence the bubble is already hidden and needs no closing.
    if (!chat->IsActiveSelf()) return;
    chat->GetInChildren<Animator>(Search::IncludeInactive)->Play("CloseDialog");
    coro = DelayCall(kCloseTime, [this] { chat->SetActive(false); });
}

}  // namespace game
