/*
 * Looks up a fixed Chinese text by its short key in a table compiled into the program. What Get
 * returns is in turn the key for LanMgr::GetStr, so rewording an entry here also needs the
 * matching row in MultConfig, or the text stays untranslated.
 */
#include "game/framework/text/LangugeCHNConfig.h"

#include <algorithm>
#include <stdexcept>

namespace game::LangugeCHNConfig {

namespace {

struct Entry {
    std::string_view key;
    std::string_view text;
};

// Placeholders such as {0} are filled by LanMgr::GetStr after translation, so a caller of
// "carFans" passes one argument there, and a literal brace in such a text would have to be
// doubled.
constexpr Entry langugeCHN[] = {
    {"carBoss", "车行老板"},
    {"manyUseCar", "大量二手车上市!"},
    {"specialExpress", "特别快递"},
    {"carFans", "{0}汽车爱好者"},
    {"fansCarInMark", "市面上有许多闲置车辆需要转手出售，趁这个机会赶紧去淘点货吧"},
    {"useCarSale", "二手   <color=#3899CA>{0}</color>   大甩卖!"},
    {"warehouseMax", "车库已满，请现腾空回收车库"},
    {"gobroke", "有家租车公司破产了，大量品牌车流入市场，快去看看能不能捡漏吧！"},
    {"carSale", "<color=#3899CA>{0}</color> 车辆大甩卖"},
    {"carSale2", "市场上上架了一批二手车，赶快去看看能不能捡漏吧！"},
    {"notice", "注意"},
    {"isgiveup1", "是否放弃当前订单？"},
    {"isgiveup2", "放弃后订单将会取消,你将无法回收本次订单的车辆"},
    {"cancle", "取消"},
    {"giveup", "放弃"},
    {"failRecycle", "你回收了一辆报废车"},
    {"baofeiCar", "这辆车无法再次出售了,只能选择报废处理"},
    {"lowSale", "低价出售"},
    {"recoverDamage", "挽回损失"},
    {"moneyNoNeed", "现金不足"},
    {"noMoney", "你当前没有足够的价格回收该车辆,请选择其他车辆"},
    {"sure", "确定"},
    {"WaitHandel", "待处理"},
    {"HasRepaier", "已修理"},
    {"useCarIsCheck", "这辆车已经检测过了，请换其他车辆进行检测。"},
    {"buyUsedCar", "收购{0}二手车"},
    {"sellUseCar", "出售{0}二手车"},
    {"notAssign", "随意一种"},
    {"UsedCarTaskDes18", "完成一次回收"},
    {"UsedCarTaskDes19", "需要<color=#4b5cc4><b>{0}</b></color>"},
    {"UsedCarTaskDes20", "<color=#4b5cc4><b>{0}</b></color>订单"},
    {"UsedCarTaskDes21", "完成一次出售"},
    {"UsedCarTaskDes22", "出售<color=#ff0000><b>{0}</b></color>"},
    {"UsedCarTaskDes23", "<color=#ff0000><b>{0}</b></color>出售"},
    {"UnLockPopularity", "人气达到{0}时开放"},  // The number is a popularity, not a level.
    {"ShowAD", "Ad"},
    {"UnLockCarDes", "是否确定花费{0}金币解锁该车辆"},
    {"JumpShop", "当前金币不足，可前往商店购买"},
    {"Go", "前往"},
    {"JumpRacing",
     "听说你是个专业的赛车手？不如咱们来较量较量，看看谁的技术更好，开的更快！你若赢了，可以多给你些金币奖励"
     "！"},
};

}  // namespace

std::string_view Get(std::string_view key) {
    // Scans from the top and compares whole keys, so of two equal keys the first would win. The
    // view returned points at a literal and stays valid for the whole run.
    const auto entry = std::ranges::find(langugeCHN, key, &Entry::key);
    if (entry == std::end(langugeCHN)) throw std::out_of_range("no built-in text " + std::string(key));
    return entry->text;
}

}  // namespace game::LangugeCHNConfig
