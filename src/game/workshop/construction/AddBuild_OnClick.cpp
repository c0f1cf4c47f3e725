/*
 * Guards the build dialog of a side building behind a popularity gate. A tap looks up the gate of
 * the sign's `workSpace`, compares it with the player's popularity, and then either opens the
 * dialog for that building or shows a tip with a sound.
 */
#include "game/workshop/construction/AddBuild_OnClick.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"

namespace game {

std::uint64_t AddBuild_OnClick::NeedPopularity(WORK_SPACE type) {
    // Any other kind keeps the gate of a new sign, the racing one.
    GUIDE_NEED_POPULARITY kind = GUIDE_NEED_POPULARITY::RACING;
    switch (type) {
        case WORK_SPACE::GASSTATION: kind = GUIDE_NEED_POPULARITY::GASSTATION; break;
        case WORK_SPACE::AUTOPARTSMARKET: kind = GUIDE_NEED_POPULARITY::MARKET; break;
        case WORK_SPACE::USEDCARROOM: kind = GUIDE_NEED_POPULARITY::USEDCAR_MARKET; break;
        default: break;
    }
    const auto& gates = GameDataMgr::Instance().unlockSpecialNeedPopularity;
    const auto gate = gates.find(kind);
    // The popularity is compared unsigned, so a negative gate is raised to 0 before the cast; a -1
    // would otherwise become a gate that no one reaches. A kind missing from the table gives 0
    // too, which lets everyone in.
    return gate != gates.end() ? static_cast<std::uint64_t>(std::max(gate->second, 0)) : 0;
}

void AddBuild_OnClick::OnClick() {
    const std::uint64_t need = NeedPopularity(workSpace);
    if (GameDataMgr::Instance().Popularity() < need) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("需要声望") + ":" + std::to_string(need));
        SoundMgr::PlaySound(Sound::NotUnlocked);
        return;
    }
    UIMgr::Instance().Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(workSpace);
}

}  // namespace game
