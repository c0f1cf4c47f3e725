/*
 * Wires up the billboard's node when it is created and answers the taps around it. `OnCreate`
 * looks up the parts by name and attaches the tap components, which then work on their own: one
 * opens the panel, one passes the tap on to the board found through `WorkSpaceMgr`, and one opens
 * the rename window.
 */
#include "game/business/billboard/BillBoardCtrl.h"

#include "engine/physics/BoxCollider.h"
#include "game/business/billboard/BillBorad_UICtrl.h"
#include "game/business/billboard/ChangeNameUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void BillBoardCtrl::OnCreate() {
    SpecialBuildBase::OnCreate();
    Node& board = GetNode();
    moneyIcon = board.Find("Billboard_Gold_3D/Gold");
    if (moneyIcon) {
        moneyIcon->GetOrAdd<BillBoradGold_OnClick>();
        // Hides the whole "Billboard_Gold_3D" node, not just the icon within it.
        moneyIcon->Parent()->SetActive(false);
    }
    if (const Ref<Node> tap = board.Find("OnClick")) {
        tap->GetOrAdd<BillBoard_OnClick>();
        buildCollider = tap->Get<BoxCollider>();
    }
    // An empty node, which the popularity shows at its first change; nothing taps it.
    addBuildGo = board.Find("BillBoard_Add_Build");
    if (addBuildGo) addBuildGo->SetActive(false);

    // A bubble that is already there is kept, so `Init` runs once for each bubble taken from the
    // pool.
    if (!spaceMoney) {
        spaceMoney = GamePool::Instance().GetUIItem("SpaceMoney").GetOrAdd<SpaceMoney>();
        spaceMoney->Init(*this);
    }
    spaceMoney->SetMoney();
}

void BillBoard_OnClick::Open() {
    UIMgr::Instance().Open<BillBorad_UICtrl>("BillBoardUI");
}

void BillBoradGold_OnClick::OnClick() {
    // The reference can be empty, and then the tap does nothing.
    if (const Ref<BillBoardCtrl> board = WorkSpaceMgr::Instance().billBoardCtrl) board->GetMoney(0);
}

void ChangeBillBoradName_OnClick::OnClick() {
    // At level 1 the tap only shows the tip, which names the level needed; from level 2 it opens
    // the window.
    if (GameDataMgr::Instance().Level() < kNeedLevel) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("{0}级解锁招牌改名功能", kNeedLevel));
        return;
    }
    UIMgr::Instance().Open<ChangeNameUI_UICtrl>("ChangeNameUI").Init();
}

}  // namespace game
