/*
 * Works out what the next building of a kind costs and which level it needs, and starts its
 * construction. `For` collects the terms from the tables and from what the player already owns,
 * `Ask` states them, and `Buy` hands the actual start to `Take`. An offer is a snapshot, so after
 * a purchase the next place needs a new one. Two static helpers convert between waiting time and
 * diamonds.
 */
#include "game/workshop/construction/BuildOffer.h"

#include <algorithm>

#include "game/business/carshow/CarShowData.h"
#include "game/business/roadside/CanteenData.h"
#include "game/business/roadside/GasStationData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/construction/Construction.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr std::int64_t kPriceOfUnknownKind = 10000;
// Each started step costs the same.
constexpr int kSkipStepSeconds = 30;
constexpr int kSkipStepDiamonds = 2;

// `index` counts from 0, so the number of places already unlocked is also the index of the next
// one: with two unlocked it is 2, the third place. Without a row the offer keeps its default price
// and level.
BuildOffer Place(SERVICE_TYPE type, int index) {
    const WorkerUnlockConfig* row = WorkerUnlockConfig::Find(type, index);
    BuildOffer offer;
    offer.index = index;
    if (row != nullptr) {
        offer.price = row->Money;
        offer.needLevel = row->Level;
    }
    return offer;
}

BuildOffer Stand(const CarShowData& show) {
    const auto next = std::ranges::find(show.carIDs, CarShowData::kNextToBuild);
    BuildOffer offer;
    offer.index = static_cast<int>(next - show.carIDs.begin());
    // The table counts from 1: a marker at position 2 of `carIDs` reads row 3. Without a marker
    // the index is the size of the list, and the row after the last stand has to exist.
    const auto& row = GameConfigDataBase::Require<CarShowUnLookConfig>(offer.index + 1);
    offer.price = row.NeedMoney;
    offer.needLevel = row.NeedLevel;
    return offer;
}

BuildOffer PriceOnly(std::int64_t price) {
    BuildOffer offer;
    offer.price = price;
    return offer;
}

BuildOffer OfKind(WORK_SPACE space) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const SERVICE_TYPE type = PlaceKind::OfSpace(space).type;
    switch (space) {
        case WORK_SPACE::STOP:
        case WORK_SPACE::REPAIR:
        case WORK_SPACE::WASH:
        case WORK_SPACE::PAINT:
        case WORK_SPACE::PERFORMANCE: return Place(type, data.workshopData->GetUnlockCount(type));
        case WORK_SPACE::GASSTATION: return Place(type, data.gasStationData->unlockIndex);
        case WORK_SPACE::CANTEEN: return Place(type, data.canteenData->unlockIndex);
        case WORK_SPACE::CARSHOW: return Stand(*data.carShowData);
        case WORK_SPACE::AUTOPARTSMARKET:
            return PriceOnly(GameConfig::Instance().unlockUsedcarMarketNeedMoney);
        case WORK_SPACE::PARTHOUSE: {
            BuildOffer offer = PriceOnly(GameConfigDataBase::Require<PartsConfig>("1_1").NeedMoney);
            offer.needLevel = GameConfigDataBase::Require<ServiceUnlockConfig>(1).Part;
            return offer;
        }
        // Only the level is set here; the price keeps its default.
        case WORK_SPACE::OPERATIONCENTER: {
            BuildOffer offer;
            offer.needLevel = GameConfigDataBase::Require<ServiceUnlockConfig>(1).Operation;
            return offer;
        }
        case WORK_SPACE::USEDCARROOM: return {};
        default: return PriceOnly(kPriceOfUnknownKind);
    }
}

}  // namespace

BuildOffer BuildOffer::For(WORK_SPACE space) {
    BuildOffer offer = OfKind(space);
    // The helpers above leave `space` unset, and both `Ask` and `Buy` depend on it.
    offer.space = space;
    return offer;
}

Terms BuildOffer::Ask() const {
    // Not open while `GetUnlockCD` still gives a positive value for this kind.
    return {.isOpen = GameDataMgr::Instance().GetUnlockCD(space) <= 0,
            .needLevel = needLevel,
            .prices = {Price::Money(price)}};
}

std::optional<Refusal> BuildOffer::Buy() const {
    return Take([this] {
        // Begun before the save, so that the saved data includes the new construction.
        Construction::Begin(space);
        GameDataMgr::Instance().SaveWorkshopData();
    });
}

int BuildOffer::SkipPrice(int secondsLeft) {
    // Rounds up to whole steps: 60 s are 2 steps and cost 4 diamonds, 61 s are 3 steps and cost 6.
    // No time left costs nothing.
    const int steps = secondsLeft / kSkipStepSeconds + (secondsLeft % kSkipStepSeconds > 0 ? 1 : 0);
    return steps * kSkipStepDiamonds;
}

int BuildOffer::SecondsSkipped(int diamonds) {
    // Divides first, so that only full steps count: 5 diamonds skip 60 s, the same as 4. Paying
    // the full `SkipPrice` covers the whole wait, as the 6 diamonds for 61 s skip 90.
    return diamonds / kSkipStepDiamonds * kSkipStepSeconds;
}

}  // namespace game
