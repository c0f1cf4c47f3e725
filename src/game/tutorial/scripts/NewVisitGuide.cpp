#include "game/tutorial/scripts/NewVisitGuide.h"

#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/carshow/ShowCenterUI_UICtrl.h"
#include "game/tutorial/scripts/GuideCamera.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr std::string_view kFirstStand = "Rest/bookParent/bookCar_1";

}  // namespace

void NewVisitGuide::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_VISIT_GUIDE, .guideId = 1000, .reportId = 10},
         WomanSay("好消息，隔壁展厅在举办车展，我们可以将我们收集的车辆上架展出。"),
         ManSay("这会给我们带来什么呢?"), WomanSay("好处很多，展出的车辆可以获得额外的收入用来经营汽修厂。"),
         WomanSay("不仅如此，还能给你带来更多的客户，帮你拓展你的业务。"), ManSay("听起来非常棒。"),
         PointAtTheStand(), ShowTheCar(),
         WomanSay("每个顾客的兴趣点都不同，如果顾客对车辆的品级很满意就能获得越高比例的收益；"),
         WomanSay("当然，也有要求比较高的顾客，如果没有达到他们的预期，获得的收益也相对较少；"),
         ManSay("毕竟众口难调..."), WomanSay("所以要加把劲收集更多的高品质车辆了。"));
}

Task NewVisitGuide::PointAtTheStand() {
    HideNPC();
    const Ref<Node> stand = WorkSpaceMgr::Instance().GetWorkSpace(kFirstStand);
    co_await GuideCamera::MoveTo(Need(stand).Position());
    co_await ShowScenePointer(stand);
}

Task NewVisitGuide::ShowTheCar() {
    Hide();
    const Ref<Node> stand = WorkSpaceMgr::Instance().GetWorkSpace(kFirstStand);
    Need(Need(stand).Get<Carshow_OnClick>()).OnClick();
    co_await Pause();

    const Ref<ShowCenterUI_UICtrl> list = FindWindow<ShowCenterUI_UICtrl>();
    const std::vector<Ref<CarshowUIItem>> cards = Need(list).Cards();
    const Ref<CarshowUIItem> first = cards.empty() ? nullptr : cards.front();
    co_await Show(Need(first).GetNode(), Finger::Below);
    Hide();
    // The first card is the car on the stand when there is one, and tapping it would take it down;
    // a car from another stand would ask to be moved. Either way the stand already shows a car or the
    // player chooses: the tutorial only closes the list then.
    if (CarshowCtrl::CarAt(0) == 0 && CarshowCtrl::SlotOfCar(first->carID) < 0) {
        first->OnSelect();
        co_await Pause();
    }
    co_await Dismiss(list);
}

}  // namespace game
