/*
 * Shows a badge with the bonus text for each staffed post. At creation the text is looked up in
 * the staff table for whoever is on duty; later changes arrive as events that already carry their
 * text. Both end in `ShowBadge`.
 */
#include "game/home/screen/OperationBadges.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeRules.h"

namespace game {

namespace {

using Post = OperatationCenterRoleType;

std::string_view BadgeOf(Post post) {
    switch (post) {
        case Post::OnLine: return "BuffComtent/OnLineBuff";
        case Post::OffLine: return "BuffComtent/OffLineBuff";
        case Post::AddOffLineTime: return "BuffComtent/AddOffTimeBuff";
        // Stands for `InteractuionTime`, and for any value not named above.
        default: return "BuffComtent/InteractionTime";
    }
}

}  // namespace

void OperationBadges::OnCreate() {
    UICtrl::OnCreate();
    Listen(EventName::UPDATA_OPERATIONBUFF, &OperationBadges::ShowBadge);
    // Taken over once from a marker in the top bar; the strip does not follow if the marker moves
    // later.
    View("BuffComtent").SetPosition(topBar->At("Content/BuffContent").Position());

    const OperationCenterData& staff = *GameDataMgr::Instance().operationCenterData;
    CheckOperationBuff(Post::OnLine, staff.curOnLine);
    CheckOperationBuff(Post::OffLine, staff.curOffLine);
    CheckOperationBuff(Post::AddOffLineTime, staff.curAddOffLineTime);
    CheckOperationBuff(Post::InteractuionTime, staff.curInteractuionTime);
}

void OperationBadges::CheckOperationBuff(Post post, const OperationCenterBaseData& onDuty) const {
    // The table keeps the post's number as text, so a post numbered 2 is compared as "2". Without
    // a row for both post and member, the badge stays as it was.
    const std::string buffType = std::to_string(static_cast<int>(post));
    for (const auto* member : GameConfigDataBase::GetConfigDatas<OperationCenterConfig>()) {
        if (member->AdditionBuffType == buffType && member->Member == onDuty.menber) {
            return ShowBadge({post, HomeRules::BadgeText(*member)});
        }
    }
}

void OperationBadges::ShowBadge(const OperationBuffInfo& info) const {
    Node& badge = View(BadgeOf(info.buffType));
    // Badges are only ever switched on here; a later event replaces the text.
    badge.SetActive(true);
    badge.At<Text>("Text").text = info.buffContent;
}

}  // namespace game
