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
    int shares = 1;          ///< 2 under double checkout: a label for each.
    int popularity = 0;      ///< All of it, doubled with the money.
    Till till = Till::Pocket;
};

/// A bay job for the customer `carId`, and a repair counts for the schedule book. Double checkout
/// doubles the money and the popularity of a job that earns money. `pocketFilled` runs when money went to the
/// pocket, before the popularity counts, so that a full pocket is told before any level-up.
Receipt PayBayJob(WorkerData& worker, const ServiceData& service, const std::string& carId,
                  const Action& pocketFilled = {});
/// Puts money into a worker's pocket, all of it even beyond the capacity, and saves it.
void FillPocket(WorkerData& worker, std::int64_t money);

/// A job at a pump or a canteen seat for the road car `carId`: the single money goes to the place's pile
/// through "UPDATA_MONEYDATA", and only the popularity doubles.
Receipt PayBusinessJob(const WorkerData& worker, const ServiceData& service, const std::string& carId,
                       WORK_SPACE business, int placeIndex);

}  // namespace ServiceCheckout

}  // namespace game
