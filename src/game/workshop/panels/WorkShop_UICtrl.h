#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/PanelGuide.h"
#include "game/workshop/records/WorkerData.h"

namespace engine {
class RecyclingList;
}

namespace game {

class SkillItem;
class SkillItemInfo_UICtrl;
class WorkerLevelCard;

/// "WorkshopUI": the upgrade panel of one built bay, pump or seat, which buys into the saved
/// `WorkshopData`. One page has the place's stars and its
/// service items, the other its worker. `PanelGuide::workshop` makes it point at one of them.
class WorkShop_UICtrl : public UICtrl {
public:
    void Init(SERVICE_TYPE placeType, int index);
    /// Opens the item's detail box, which buys a level if it can.
    void OnSkillItem(SkillItem& item);
    /// Hides the staff page's pointers; `reset` also takes back the request for one.
    void HideFinger(bool reset);
    void Close() override;

    std::shared_ptr<WorkerData> workerData;
    Ref<SkillItemInfo_UICtrl> itemInfo;
    Ref<Node> scrollContent;  ///< Holds the cells that are in view, in order.

private:
    void OnCreate() override;
    void OnDispose() override;
    Ref<WorkerLevelCard> AddCard(std::string_view name);

    void ShowKind();
    void ShowPage(bool staff);
    void ShowItems();
    void FillCell(Node& cell, int position);
    void ScrollToItem(int index);
    void OnUpdateBuildingExp();
    void OnBuildingLevelUp();
    void RenewPlace() const;
    void M_Close();

    SERVICE_TYPE type = SERVICE_TYPE::NONE;
    int placeIndex = 0;
    Ref<Node> content;
    Ref<RecyclingList> list;
    Ref<WorkerLevelCard> proficiency;
    Ref<WorkerLevelCard> skill;
};

}  // namespace game
