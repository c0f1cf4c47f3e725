/*
 * Declares the event bus's vocabulary as typed constants, which senders and listeners both pass to
 * EventMgr. The template argument fixes what a dispatch must supply and what a handler may accept,
 * and the bus looks listeners up by the string together with that type. Changing a type therefore
 * breaks the build at each use that no longer fits, whereas changing a string moves both sides
 * along, since they share the constant. A new entry must not repeat another's string and type, or
 * the two would share their listeners.
 */
#pragma once

#include <map>

#include "game/framework/events/Event.h"

namespace game {

// What the events carry. The bus only names them; each is defined by the feature that raises it.
enum class NightTimeType;
// An enum class declared without a base has int beneath it and is complete from here on, so it can
// already serve as a map key below.
enum class SERVICE_TYPE;
// A declaration is enough to name the payload, since Event stores only the name. Code that
// subscribes or dispatches needs the full definition, because EventMgr applies typeid to the type
// and copies the value.
struct BigNumber;
struct BusinessItemData;
struct CarSelectMarkInfo;
struct ElevatorData;
struct OperationBuffInfo;
struct OperationCenterBaseData;
struct PutAwayData;
struct UpdateMoneyData;
struct UpdateSceneData;
struct UsedCarTargetData;
struct VisitorIconInfo;
struct VisitorInfo;
class CarCtrl;
class CarNPCCtrl;
class HuntCard;
class TaskRewardItem;
class UsedCarCtrl;
class WorkerCtrl;

}  // namespace game

/// The names that travel on the event bus, each with the type of what it carries (see `Event`): a
/// car or a worker as a `Ref`, a place or slot as its index.
namespace game::EventName {

// Empty brackets mean void: the dispatch takes no value, and a handler with a parameter does not
// compile.
inline constexpr Event<> SET_PLAYERNAME{"SET_PLAYERNAME"};
// A handler may take the Ref itself or a CarCtrl&. For the latter the bus dereferences the Ref, so
// the sender must pass one that leads to a car.
inline constexpr Event<Ref<CarCtrl>> CAR_LEAVE{"CAR_LEAVE"};
inline constexpr Event<> UPDATE_LAYOUT{"UPDATE_LAYOUT"};
// Handlers take a BigNumber by value or const reference. A plain BigNumber& is refused, so no
// listener can alter what the next one receives.
inline constexpr Event<BigNumber> UPDATE_MONEY{"UPDATE_MONEY"};
inline constexpr Event<> UPDATE_BUILDINGEXP{"UPDATE_BUILDINGEXP"};
inline constexpr Event<> UPDATE_POPULARITY{"UPDATE_POPULARITY"};
inline constexpr Event<> INFO_LEVELUP{"INFO_LEVELUP"};
// Sending an int is fine, as it widens. The handler's parameter must be std::int64_t exactly,
// because the bus compares types without converting.
inline constexpr Event<std::int64_t> UPDATE_DIAMOND{"UPDATE_DIAMOND"};
// A std::int64_t variable does not compile as payload here, since narrowing to int is refused.
inline constexpr Event<int> NEW_CARSTOP{"NEW_CARSTOP"};
inline constexpr Event<int> NEW_REPAIR{"NEW_REPAIR"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_STOP{"CAR_ARRIVED_STOP"};
inline constexpr Event<Ref<CarCtrl>> TEST_COMPLETE{"TEST_COMPLETE"};
inline constexpr Event<Ref<WorkerCtrl>> WORKER_TEST_COMPLETE{"WORKER_TEST_COMPLETE"};
// The map is copied once per dispatch; a handler taking it by const reference avoids another copy.
inline constexpr Event<std::map<SERVICE_TYPE, int>> UNLOCK_NEW_SERVICE{"UNLOCK_NEW_SERVICE"};
inline constexpr Event<int> NEW_WASH{"NEW_WASH"};
inline constexpr Event<Ref<CarCtrl>> REPAIR_COMPLETE{"REPAIR_COMPLETE"};
inline constexpr Event<Ref<CarCtrl>> PAINT_COMPLETE{"PAINT_COMPLETE"};
inline constexpr Event<Ref<CarCtrl>> PERFORMANCE_COMPLETE{"PERFORMANCE_COMPLETE"};
inline constexpr Event<Ref<CarCtrl>> WASH_COMPLETE{"WASH_COMPLETE"};
inline constexpr Event<int> NEW_PAINT{"NEW_PAINT"};
inline constexpr Event<> SHOW_WORKER_INFO{"SHOW_WORKER_INFO"};
inline constexpr Event<> UPDATE_WORKER_INFO{"UPDATE_WORKER_INFO"};
inline constexpr Event<int> NEW_PERFORMANCE{"NEW_PERFORMANCE"};
inline constexpr Event<> ON_CHECKOUT_UNLOCK{"ON_CHECKOUT_UNLOCK"};
inline constexpr Event<> WORKER_STAGE_CHANGE{"WORKER_STAGE_CHANGE"};
inline constexpr Event<> UNLOCK_WORKSPACE{"UNLOCK_WORKSPACE"};
inline constexpr Event<> UPDATE_CHECKOUT_AVERAGE{"UPDATE_CHECKOUT_AVERAGE"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_WAITSTOP{"CAR_ARRIVED_WAITSTOP"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_REPAIR{"CAR_ARRIVED_REPAIR"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_PAINT{"CAR_ARRIVED_PAINT"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_PERFORMANCE{"CAR_ARRIVED_PERFORMANCE"};
inline constexpr Event<Ref<CarCtrl>> CAR_ARRIVED_WASH{"CAR_ARRIVED_WASH"};
inline constexpr Event<> GOTO_WORKSHOP{"GOTO_WORKSHOP"};
inline constexpr Event<UpdateSceneData> UPDATE_SCENE{"UPDATE_SCENE"};
inline constexpr Event<int> REPAIR_WORK_COMPLETE{"REPAIR_WORK_COMPLETE"};
inline constexpr Event<Ref<CarCtrl>> REPAIR_ANIM_OVER{"REPAIR_ANIM_OVER"};
// May be sent bare, in which case handlers receive an empty optional and must check it before
// reading. They declare std::optional<double>, not double.
inline constexpr Event<std::optional<double>> AD_TEAM{"AD_TEAM"};
inline constexpr Event<> AD_TEAM_END{"AD_TEAM_END"};
inline constexpr Event<> ITEM_LEVELUP{"ITEM_LEVELUP"};
inline constexpr Event<> SKILLITEM_CLICKED{"SKILLITEM_CLICKED"};
inline constexpr Event<> VEHICLE_ITEM_SELECT{"VEHICLE_ITEM_SELECT"};
inline constexpr Event<> VEHICLE_UNLOCK{"VEHICLE_UNLOCK"};
inline constexpr Event<Ref<HuntCard>> HUNT_CARD_CLICK{"HUNT_CARD_CLICK"};
inline constexpr Event<> TYPEITEM_HIDE{"TYPEITEM_HIDE"};
inline constexpr Event<> TYPEITEM_OPENING{"TYPEITEM_OPENING"};
inline constexpr Event<> TYPEITEM_HIDING{"TYPEITEM_HIDING"};
inline constexpr Event<> UPDATE_DAILY_ID_5{"UPDATE_DAILY_ID_5"};
// A string literal may be sent, as it converts to std::string. A handler cannot take
// std::string_view, though, because the type has to match.
inline constexpr Event<std::string> ACHIEVEMENT_COMPLETE{"ACHIEVEMENT_COMPLETE"};
inline constexpr Event<int> SELECT_CAR_SHOW{"SELECT_CAR_SHOW"};
inline constexpr Event<> MILEPOST_COMPLETE{"MILEPOST_COMPLETE"};
inline constexpr Event<> UPDATE_LOGIN_TIPS{"UPDATE_LOGIN_TIPS"};
inline constexpr Event<Ref<TaskRewardItem>> GET_TASKREWARD{"GET_TASKREWARD"};
inline constexpr Event<> TASKREWARD_TIPS_IN_HOME{"TASKREWARD_TIPS_IN_HOME"};
inline constexpr Event<ElevatorData> REPAIR_ELEVATOR_STATE{"REPAIR_ELEVATOR_STATE"};
// An int variable is refused, since int to bool narrows; send a comparison such as count > 0.
inline constexpr Event<bool> UPDATE_MOVETOGETMONEY{"UPDATE_MOVETOGETMONEY"};
inline constexpr Event<> CAR_MOVE_TRAINING{"CAR_MOVE_TRAINING"};
inline constexpr Event<> CAR_MOVEOUT{"CAR_MOVEOUT"};
inline constexpr Event<> CAR_MOVE_IN_REFIT{"CAR_MOVE_IN_REFIT"};
inline constexpr Event<> WORKER_ARRIVED_REFIT{"WORKER_ARRIVED_REFIT"};
inline constexpr Event<> RACE_START{"RACE_START"};
inline constexpr Event<> RACE_END{"RACE_END"};
inline constexpr Event<> HIDE_UIITEMCONTENT{"HIDE_UIITEMCONTENT"};
inline constexpr Event<> SHOW_UIITEMCONTENT{"SHOW_UIITEMCONTENT"};
inline constexpr Event<> RETRY_RACE{"RETRY_RACE"};
inline constexpr Event<> SELECT_RACING_CAR{"SELECT_RACING_CAR"};
inline constexpr Event<> UPDATE_HANDEBOOKITEM{"UPDATE_HANDEBOOKITEM"};
inline constexpr Event<> UPDATE_CAR_PARTS{"UPDATE_CAR_PARTS"};
inline constexpr Event<int> RACE_HANDLE{"RACE_HANDLE"};
inline constexpr Event<> LEVEUP_CAR{"LEVEUP_CAR"};
inline constexpr Event<> UPDATE_HOME_HONOR_TIPS{"UPDATE_HOME_HONOR_TIPS"};
inline constexpr Event<int> UNLOCK_RACING_CAR{"UNLOCK_RACING_CAR"};
inline constexpr Event<int> SELECT_CAR{"SELECT_CAR"};
inline constexpr Event<> CONTIUE_SELL{"CONTIUE_SELL"};
inline constexpr Event<> CLOSE_SELL{"CLOSE_SELL"};
// With no payload, the answer lies in the name alone, so a listener that wants both outcomes
// subscribes to this event and to CHECK_NO_SELL.
inline constexpr Event<> CHECK_OK_SELL{"CHECK_OK_SELL"};
inline constexpr Event<> CHECK_NO_SELL{"CHECK_NO_SELL"};
inline constexpr Event<> NEW_ORDER{"NEW_ORDER"};
inline constexpr Event<> MODIFY_SELL_PRICE{"MODIFY_SELL_PRICE"};
inline constexpr Event<int> ADD_SELL_CHAT{"ADD_SELL_CHAT"};
inline constexpr Event<int> SUCC_SELL{"SUCC_SELL"};
inline constexpr Event<> FAIL_SELL{"FAIL_SELL"};
inline constexpr Event<> NO_CAR_SELL{"NO_CAR_SELL"};
inline constexpr Event<int> UNLOCK_USDCARMARKET_CARSHOW{"UNLOCK_USDCARMARKET_CARSHOW"};
// Copying the payload copies the pointer, not the data: sender and handlers share one
// BusinessItemData, and a change by one handler is seen by the next. The shortcut to a plain
// reference is for Ref only, so handlers take the shared_ptr.
inline constexpr Event<std::shared_ptr<BusinessItemData>> NEW_USEDCARBUSINESS{"NEW_USEDCARBUSINESS"};
inline constexpr Event<std::shared_ptr<BusinessItemData>> USEDCARBUSINESS_CHANGESTATE{
    "USEDCARBUSINESS_CHANGESTATE"};
inline constexpr Event<int> ACCEPT_BUSINESS_TASK{"ACCEPT_BUSINESS_TASK"};
inline constexpr Event<std::shared_ptr<BusinessItemData>> UPDATE_BUSINESS_TASK{"UPDATE_BUSINESS_TASK"};
inline constexpr Event<Ref<UsedCarCtrl>> AUTOMARKETCAR_ARRAIVED_WAREHOUSE{"AUTOMARKETCAR_ARRAIVED_WAREHOUSE"};
inline constexpr Event<> AUTOMARKETCAR_ARRAIVED_REPAIR{"AUTOMARKETCAR_ARRAIVED_REPAIR"};
inline constexpr Event<> AUTOMARKETCAR_REPAIR_COMPLETE{"AUTOMARKETCAR_REPAIR_COMPLETE"};
inline constexpr Event<> AUTOMARKETCAR_ARRAIVED_WASH{"AUTOMARKETCAR_ARRAIVED_WASH"};
inline constexpr Event<> AUTOMARKETCAR_LEAVE_WASH{"AUTOMARKETCAR_LEAVE_WASH"};
inline constexpr Event<> CHANGE_CHAT{"CHANGE_CHAT"};
inline constexpr Event<> PLAYER_SELL{"PLAYER_SELL"};
inline constexpr Event<> UPDATE_DIALOG_SCROLL{"UPDATE_DIALOG_SCROLL"};
inline constexpr Event<> ON_BUY{"ON_BUY"};
inline constexpr Event<int> SHOW_BUYDETAIL{"SHOW_BUYDETAIL"};
inline constexpr Event<> CLOSE_BUYDETAIL{"CLOSE_BUYDETAIL"};
// A single index does not convert to a vector; wrap it, as in std::vector<int>{3}.
inline constexpr Event<std::vector<int>> SELLED_CARS{"SELLED_CARS"};
inline constexpr Event<> UPDATE_MISSION_DATA{"UPDATE_MISSION_DATA"};
inline constexpr Event<> UPDATE_ASSISTANT{"UPDATE_ASSISTANT"};
inline constexpr Event<int> SHOW_PUTAWAYCAR{"SHOW_PUTAWAYCAR"};
inline constexpr Event<int> REMOVE_PUTAWAYCAR{"REMOVE_PUTAWAYCAR"};
inline constexpr Event<PutAwayData> PUTAWAYCAR{"PUTAWAYCAR"};
inline constexpr Event<> PUTAWAYCARCLOSE{"PUTAWAYCARCLOSE"};
inline constexpr Event<std::shared_ptr<UsedCarTargetData>> GIVEUPDAILYTASK{"GIVEUPDAILYTASK"};
inline constexpr Event<int> GIVEUPCARLIST{"GIVEUPCARLIST"};
inline constexpr Event<> REFRESHUSEDCARTASKLIST{"REFRESHUSEDCARTASKLIST"};
inline constexpr Event<> BUY_VIP_SUCCESS{"BUY_VIP_SUCCESS"};
inline constexpr Event<> BUY_DIAMOND_SUCCESS{"BUY_DIAMOND_SUCCESS"};
inline constexpr Event<> BUY_GIFT_SUCCESS{"BUY_GIFT_SUCCESS"};
inline constexpr Event<int> NEW_CANTEEN{"NEW_CANTEEN"};
inline constexpr Event<int> NEW_GASSTATION{"NEW_GASSTATION"};
// CarNPCCtrl must match exactly: a handler written for CarCtrl& cannot listen here, whatever the
// two classes have in common.
inline constexpr Event<Ref<CarNPCCtrl>> CAR_ARRIVED_CANTEEN{"CAR_ARRIVED_CANTEEN"};
inline constexpr Event<Ref<CarNPCCtrl>> CANTEEN_COMPLETE{"CANTEEN_COMPLETE"};
inline constexpr Event<Ref<CarNPCCtrl>> CAR_ARRIVED_GASSTATION{"CAR_ARRIVED_GASSTATION"};
inline constexpr Event<Ref<CarNPCCtrl>> GASSTATION_COMPLETE{"GASSTATION_COMPLETE"};
// Separate from UPDATE_MONEY in both string and type, so listeners of one do not hear the other.
inline constexpr Event<UpdateMoneyData> UPDATA_MONEYDATA{"UPDATA_MONEYDATA"};

// These differ from their constant.
inline constexpr Event<std::optional<double>> AD_DOUBLECHECKOUT{"DOUBLECHECKOUT"};
// The bus sees only the string, so a key inspected at run time reads GET_DIAMONDFLIP_REWARDS and
// has to be traced back to this constant.
inline constexpr Event<> GET_HUNT_REWARDS{"GET_DIAMONDFLIP_REWARDS"};
inline constexpr Event<> CAR_ARRIVED_TRAINING{"CAR_ARIVED_TRAINING"};
inline constexpr Event<> RACINGCAR_STATE_REPAIR{"REPAIR_MAXUSE"};
inline constexpr Event<> HONOR_ITEM_SELECT{"ACHIEVEMENT_FIRST"};
inline constexpr Event<> END_SELL{"REFUSE_SELL"};
inline constexpr Event<int> REMOVE_BUSINESS_TASK{"REJECT_BUSINESS_TASK"};
inline constexpr Event<> REFRESH_WAREHOUSEITEM{"UNLOCK_WAREHOUSEITEM"};
// Not to be confused with UPDATE_MISSION_DATA, which is an event of its own with its own
// listeners.
inline constexpr Event<> UPDATE_MISSION{"GET_MISSION_REWARD"};
// Chinese text works as a key like any other: the bus compares its bytes and never translates it.
inline constexpr Event<> UPDATE_ASSISTANT_PROGRESS{"更新任务小秘书的进度条条(HomeUI)"};
inline constexpr Event<> UPDATE_MIANPOLT{"更新收车主线任务"};
inline constexpr Event<VisitorInfo> UPDATE_CARSHOU_FLOORMONEY{"更新地板留下的钱"};
inline constexpr Event<bool> UPDATE_VIPVISITOR_STAYTIME{"更新VIP停留时间"};
inline constexpr Event<> UPDATE_VIPVISITOR_MOVEOUT{"VIP离开"};
inline constexpr Event<bool> ACCEPTTASK_CORRUPTOFFICIALS{"接受委托人收车任务"};
inline constexpr Event<> ACCEPTTASK_FINISH{"完成委托人收车任务"};
inline constexpr Event<> SET_NEXTCDTIME{"设置下一个任务车出现的CD时间"};
// A double variable does not compile here, as it would narrow; convert it to float first.
inline constexpr Event<float> UPDATE_NEXTCDTIME{"更新下一个任务车出现的CD时间"};
inline constexpr Event<CarSelectMarkInfo> UPDATE_SELECTMARKICON{"更新选中汽车mark"};
// Shares its payload type with UPDATE_CARSHOU_FLOORMONEY; the differing strings alone keep their
// listeners apart.
inline constexpr Event<VisitorInfo> UPDATE_CARDSHOWMONEY{"更新车展收益"};
inline constexpr Event<bool> UPDATE_CARSHOU_STATE{"更新车展状态"};
inline constexpr Event<VisitorIconInfo> UPDATE_VIPVISITORICON{"更新VIP客户的图标"};
inline constexpr Event<> CLICKVIPVISITORTASK{"开启循环收车任务"};
inline constexpr Event<> CLICKGIFTMONEY{"收礼物"};
inline constexpr Event<> CLICKCOUNTCOUNT{"清除点击次数"};
inline constexpr Event<> UPDATA_HANDBOOKTIP{"图鉴更新提示"};
inline constexpr Event<bool> UPDATEISDIALOGOVERBASE{"是否对话超过了基础对话框"};
inline constexpr Event<> UPDATETASkSCHEDULE{"更新日程任务"};
inline constexpr Event<bool> CHECKLOGINTIP{"检查7日登录提示"};
inline constexpr Event<> UODATE_OPERATIONCENTERUNLOCKSTATE{"更新运营中心解锁状态"};
inline constexpr Event<OperationCenterBaseData> UPDATA_OPERATION_SELECT{"更新运营中心上岗"};
inline constexpr Event<> UPDATA_OPERATION_BUY{"更新运营中心购买"};
// A scoped enum takes no plain int, so senders have to name a NightTimeType value.
inline constexpr Event<NightTimeType> UPDATA_ENTERNIAGHTTIME{"进入黑夜"};
inline constexpr Event<NightTimeType> UPDATA_CHANGENIGHTTIMESTAT{"更新昼夜状态-跳过黑夜"};
inline constexpr Event<> UPDATA_UNLOCKLIGHT{"解锁昼夜状态"};
inline constexpr Event<std::string> UPDATA_SHOPVIPBUYSTATE{"更新VIP购买状态"};
inline constexpr Event<bool> UPDATA_SETCHANGEBILLBORADNAME{"更新改名状态显示"};
inline constexpr Event<bool> UODATE_CHECKOPERATIONSTAT{"检测运营中心解锁状态"};
inline constexpr Event<OperationBuffInfo> UPDATA_OPERATIONBUFF{"更新运营中心的buff"};

}  // namespace game::EventName
