/*
 * Turns a refusal into what the player sees and hears. `ShowRefusal` picks the answer from the
 * offer's set, then goes through its toast, sound and shop, each of which may be absent.
 */
#include "game/framework/buying/RefusalAnswers.h"

#include "game/framework/sound/SoundMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

const RefusalAnswer& RefusalAnswers::For(Refusal why) const {
    switch (why) {
        case Refusal::AtTop: return atTop;
        case Refusal::NotOpenYet: return notOpenYet;
        case Refusal::NeedsLevel: return needsLevel;
        case Refusal::NeedsMoney: return needsMoney;
        case Refusal::NeedsDiamonds: return needsDiamonds;
        case Refusal::NeedsParts: return needsParts;
    }
    return atTop;
}

void ShowRefusal(Refusal why, const RefusalAnswers& answers, int needLevel) {
    const RefusalAnswer& answer = answers.For(why);
    UIMgr& windows = UIMgr::Instance();
    // Only a text with a placeholder is given the level. An empty text has no "{0}" either, so it
    // falls through to the second test and shows no toast.
    if (answer.toast.find("{0}") != std::string_view::npos) {
        windows.ShowTips(LanMgr::GetStr(answer.toast, needLevel));
    } else if (!answer.toast.empty()) {
        windows.ShowTips(LanMgr::GetStr(answer.toast));
    }
    if (answer.sound) SoundMgr::PlaySound(Sound::NotUnlocked);
    switch (answer.shop) {
        case MeansShop::None: return;
        // `None` ends here, after any toast and sound have already been given.
        case MeansShop::Money: return windows.JumpShopMoneyNotEnough();
        case MeansShop::Diamonds: return windows.JumpShopMoneyNotEnough2();
        case MeansShop::Parts: return windows.JumpPartsNotEnough();
    }
}

}  // namespace game
