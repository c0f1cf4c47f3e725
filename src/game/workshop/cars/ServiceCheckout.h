#pragma once

#include "engine/core/Callback.h"
#include "game/workshop/records/ServiceData.h"

namespace game {

struct WorkerData;

/// Settles a finished job: credits its income and its popularity, saved at once, before any view
/// shows them. The amounts are `ServiceRules`'; this decides only whether they double and where the
/// money goes.
namespace ServiceCheckout {

/// Where a job's money went.
enum class Till {
    Pocket,  ///< The worker's, which the player collects from its bubble.
    Wallet,  ///< Straight to the player, while pockets empty themselves.
    Pile,    ///< The pending money of a gas pump or a canteen seat.
};

/// What a job paid, for the views that show it.
struct Receipt {
    std::int64_t money = 0;  ///< One share: what an income label shows. 0 pays nothing.
    /// 2 under double checkout, which doubles every job's popularity and a bay job's money, with a
    /// label for each share. A pile gets one share.
    int shares = 1;
    int popularity = 0;  ///< All of it.
    Till till = Till::Pocket;
};

/// A bay job for the customer `carId`; a repair also counts for the schedule book. `pocketFilled` runs
/// when money went to the pocket, before the popularity counts, so that a full pocket is told before
/// any level-up.
Receipt PayBayJob(WorkerData& worker, const ServiceData& service, const std::string& carId,
                  const Action& pocketFilled = {});
/// A job at a pump or a canteen seat for the road car `carId`: its money goes to the place's pile
/// through "UPDATA_MONEYDATA".
Receipt PayBusinessJob(const WorkerData& worker, const ServiceData& service, const std::string& carId,
                       WORK_SPACE business, int placeIndex);

/// Puts money into a worker's pocket, all of it even beyond the capacity, and saves it.
void FillPocket(WorkerData& worker, std::int64_t money);

}  // namespace ServiceCheckout

}  // namespace game
