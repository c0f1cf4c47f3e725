/*
 * Prices a finished job and pays it out. Price works out money, shares and popularity for both
 * kinds of job. A bay job then pays into the wallet or the worker's pocket, while a business job
 * announces its money in an event for the pile at its place. Popularity is credited directly in
 * both cases, and the returned receipt tells the caller what was earned and where it went.
 */
#include "game/workshop/cars/ServiceCheckout.h"

#include "game/data/GameDataMgr.h"
#include "game/data/PlayerData.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/rewards/Rewards.h"
#include "game/framework/scene/GameMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/records/WorkerData.h"

namespace game::ServiceCheckout {

namespace {

Receipt Price(const WorkerData& worker, const ServiceData& service, const std::string& carId, Till till) {
    Receipt receipt{ServiceRules::ServiceMoney(worker, carId)};
    // A job that earns nothing is never doubled, so its popularity isn't either.
    if (receipt.money > 0 && GameMgr::Instance().IsAdDoubleCheckout()) receipt.shares = 2;
    // Popularity already includes the shares, but `money` stays the amount of one share: 100 money
    // and 3 popularity at 2 shares give a receipt with 100 and 6.
    receipt.popularity = ServiceRules::ServicePopularity(worker, service) * receipt.shares;
    receipt.till = till;
    return receipt;
}

void CreditPopularity(const Receipt& receipt) {
    GameDataMgr& data = GameDataMgr::Instance();
    if (receipt.popularity > 0) data.SetPopularity(data.Popularity() + receipt.popularity);
}

}  // namespace

Receipt PayBayJob(WorkerData& worker, const ServiceData& service, const std::string& carId,
                  const Action& pocketFilled) {
    GameDataMgr& data = GameDataMgr::Instance();
    const bool toWallet = data.playerData->isAutoGetMoney || GameLaunch::Instance().isAutoGetMoney;
    const Receipt receipt = Price(worker, service, carId, toWallet ? Till::Wallet : Till::Pocket);

    if (receipt.money > 0) {
        // The doubled sum stops at the largest value instead of overflowing.
        const std::int64_t total =
            receipt.shares == 2 ? SaturatingAdd(receipt.money, receipt.money) : receipt.money;
        if (toWallet) {
            Rewards::Grant(AWARD_TYPE::MONEY, total);
        } else {
            // The pocket is filled before the callback, which can then read the new sum. The
            // callback runs only when money went into the pocket.
            FillPocket(worker, total);
            pocketFilled();
        }
    }
    CreditPopularity(receipt);
    if (service.serviceType == SERVICE_TYPE::REPAIR)
        data.taskScheduleData->CheckFinish(TASK_TYPE::qicheweixiu);
    return receipt;
}

void FillPocket(WorkerData& worker, std::int64_t money) {
    // Adds to what the worker already holds, and saves at once so that the sum outlasts the
    // session.
    worker.currentMoney = SaturatingAdd(worker.currentMoney, money);
    GameDataMgr::Instance().SaveWorkshopData();
}

Receipt PayBusinessJob(const WorkerData& worker, const ServiceData& service, const std::string& carId,
                       WORK_SPACE business, int placeIndex) {
    const Receipt receipt = Price(worker, service, carId, Till::Pile);
    // Goes out even when the job earned 0, unlike the payment of a bay job. The worker's own
    // pocket is not touched here.
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_MONEYDATA,
                                       UpdateMoneyData{receipt.money, placeIndex, business});
    CreditPopularity(receipt);
    return receipt;
}

}  // namespace game::ServiceCheckout
