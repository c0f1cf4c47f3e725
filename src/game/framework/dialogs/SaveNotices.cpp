/*
 * Polls the platform's save store for notices and shows each as a message box. Tick takes a notice
 * only when no box is up, MessageOf turns it into translated text, and `box` remembers the window
 * until it is gone.
 */
#include "game/framework/dialogs/SaveNotices.h"

#include "engine/platform/Platform.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

std::string MessageOf(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::RestoredFromCopy:
            return LanMgr::GetStr("存档已损坏，已从最近的备份继续游戏。损坏的文件仍保留在存档文件夹中。");
        case StoreNotice::StartedAfresh:
            return LanMgr::GetStr(
                "存档已损坏且没有可用的备份，已开始新游戏。损坏的文件仍保留在存档文件夹中。");
        case StoreNotice::CannotWrite:
            return LanMgr::GetStr("无法保存进度：磁盘已满或文件夹为只读。你可以继续游戏，稍后会自动重试。");
        case StoreNotice::WritingAgain: return LanMgr::GetStr("进度又能保存了，之前未保存的进度也已保存。");
        case StoreNotice::Rewritten:
            return LanMgr::GetStr(
                "存档文件在游戏中被损坏或被改动。它已被保留在存档文件夹中，你的进度已重新完整保存。");
    }
    return {};
}

}  // namespace

void SaveNotices::Tick() {
    // Checked before TakeNotice, so that no notice is taken while there is nowhere to show it.
    if (box) return;
    const std::optional<StoreNotice> notice = Platform::Current().saves->TakeNotice();
    if (!notice) return;

    // A box of its own on the top layer: a tutorial or the offline window may be covering the others.
    UIMgr& ui = UIMgr::Instance();
    box = ui.ShowUIViewNew<Tips_UICtrl>("TipsUI", ui.TipsContent);
    // With the background tap off, only the box's own button answers it.
    box->Init(MessageOf(*notice)).SetBgButtonEnable(false);
}

}  // namespace game
