#include "drive/Offers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/upgrades/ItemUpgrade.h"
#include "game/workshop/upgrades/StarUpgrade.h"
#include "game/workshop/upgrades/TesterUpgrade.h"
#include "game/workshop/upgrades/WorkerUpgrade.h"

namespace drive {
namespace {

using namespace game;

// Measured against what the sensible player earns in its first hour.
/// Seconds that a job takes beyond its bar: driving in and out, and the worker's walk.
constexpr double kJobOverhead = 8;
/// Seconds that a car holds a stop beyond its test, waiting for a bay among them.
constexpr double kStopOverhead = 12;
/// Of the time, the part that is not night, when cars come three times as seldom.
constexpr double kDaylight = 0.8;
constexpr int kTesters = 2;
/// Of what the first place of a kind earns, what another earns at least: cars come in bunches, and
/// those that wait too long go.
constexpr double kBunching = 0.1;

/// The lesser of the two, softened: where supply and demand are close, more of either helps a little,
/// as it does when cars come in bunches.
double SoftMin(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    return std::pow(std::pow(a, -3) + std::pow(b, -3), -1.0 / 3);
}

double ToDouble(const BigNumber& money) {
    return std::stod(GameUtils::ListToDigits(money));
}

/// The money that the game's offer asks, as it would check it.
double MoneyOf(const Terms& terms) {
    return ToDouble(terms.Amount(Currency::Money));
}

/// The bar's mean length over the items that the worker has learned.
double MeanJobTime(const WorkerData& worker) {
    double sum = 0;
    int count = 0;
    for (int item = 0; item < std::ssize(worker.skillItemLv); ++item) {
        if (worker.skillItemLv[item] <= 0) continue;
        ServiceData service{worker.SERVICE_TYPE, item};
        sum += ServiceRules::JobTime(worker, service, false);
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

double JobsPerSecond(const WorkerData& worker) {
    return 1 / (MeanJobTime(worker) + kJobOverhead);
}

/// The share of customers that ask for a kind of bay, when so many kinds are staffed.
double ShareOf(SERVICE_TYPE type, int staffedKinds) {
    if (type == SERVICE_TYPE::REPAIR) return 1;
    if (staffedKinds <= 1) return 0;
    const auto* row = GameConfigDataBase::GetConfigData<ServiceCountConfig>(std::to_string(staffedKinds));
    if (row == nullptr) return 0;
    const double weights = row->One + row->Two + row->Three;
    const double services =
        weights > 0 ? std::min<double>(staffedKinds, (row->One + 2.0 * row->Two + 3.0 * row->Three) / weights)
                    : 1;
    return (services - 1) / (staffedKinds - 1);
}

double CustomersPerSecond(const WorkshopData& workshop) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const auto& billboards = GameConfigDataBase::GetConfigDatas<BillBoardConfig>();
    const auto board = std::min<std::size_t>(workshop.indexBillBoard, billboards.size() - 1);
    const double interval = std::max(0.5, GameDataMgr::carInterval - double(billboards.at(board)->Time));
    const double arrivals = (kDaylight + (1 - kDaylight) / 3) / (interval + data.TrafficFlow().flowTime);

    double tested = 0;
    double slowestTest = 0;
    for (int tester = 0; tester < std::min(workshop.unlockCarStopCount, kTesters); ++tester) {
        const double time = data.testWorkLevelUpConfiges.at(workshop.testingWorkLv.at(tester))->WaitTime *
                            (1 - BuffMgr::Instance().diamondTestworkEfficiency);
        tested += 1 / (time + kJobOverhead);
        slowestTest = std::max(slowestTest, time);
    }
    const double held = workshop.unlockCarStopIndex / (slowestTest + kStopOverhead);
    return SoftMin(arrivals, SoftMin(tested, held));
}

/// An offer's taps start on the place's box in the map.
std::string PlaceBox(SERVICE_TYPE type, int index) {
    const PlaceKind& kind = PlaceKind::Of(type);
    return fmt::format("{}/{}_{}", kind.folder, kind.word, index + 1);
}

const std::string kItemCell = "Skill/Scroll View/Viewport/Content/{}/Button";
const std::string kStaffTab = "WorkshopUI/Content/Switch/Staff";

struct Appraiser {
    const WorkshopData& workshop;
    double income = IncomeOf(workshop);
    std::vector<Offer> offers;

    /// Adds an offer whose gain is what `change` does to a copy of the workshop.
    template <class Change>
    void Add(Offer offer, Change change) {
        WorkshopData changed = DeepCopy(workshop);
        change(changed);
        offer.gain = IncomeOf(changed) - income;
        offers.push_back(std::move(offer));
    }

    void AddItems(SERVICE_TYPE type, int place, const std::shared_ptr<WorkerData>& worker) {
        const int shown = GameDataMgr::ItemsCountByBuildingLevel(type, worker->buildingLevel);
        for (int item = 0; item < shown; ++item) {
            const ItemUpgrade upgrade(worker, item);
            const Terms terms = upgrade.Ask();
            if (terms.isAtTop) continue;
            Add({.what = fmt::format("{}: item {} to level {}", PlaceBox(type, place), item + 1,
                                     upgrade.SkillItemLv() + 1),
                 .price = MoneyOf(terms),
                 .level = terms.needLevel,
                 .needsParts = !Wallet::Has({Currency::Parts, terms.Amount(Currency::Parts)}),
                 .taps = {PlaceBox(type, place), fmt::format(fmt::runtime(kItemCell), item)}},
                [&](WorkshopData& changed) { ++changed.GetWorker(type, place)->skillItemLv.at(item); });
        }
    }

    void AddStar(SERVICE_TYPE type, int place, const std::shared_ptr<WorkerData>& worker) {
        const Terms terms = StarUpgrade(worker).Ask();
        if (terms.isAtTop || !terms.isOpen) return;
        // A star is worth the first item that it brings.
        const int opened = GameDataMgr::ItemsCountByBuildingLevel(type, worker->buildingLevel);
        const int after = GameDataMgr::ItemsCountByBuildingLevel(type, worker->buildingLevel + 1);
        const double learning = opened < after ? MoneyOf(ItemUpgrade(worker, opened).Ask()) : 0;
        Add({.what = fmt::format("{}: star {}", PlaceBox(type, place), worker->buildingLevel + 1),
             .price = MoneyOf(terms) + learning,
             .taps = {PlaceBox(type, place), "WorkshopUI/Content/Shop/BgWhite/Button"}},
            [&](WorkshopData& changed) {
                const auto copy = changed.GetWorker(type, place);
                ++copy->buildingLevel;
                if (opened < after) copy->skillItemLv.at(opened) = 1;
            });
    }

    void AddWorkerLevels(SERVICE_TYPE type, int place, const std::shared_ptr<WorkerData>& worker) {
        for (const auto& [track, card] :
             {std::pair{WorkerTrack::Proficiency, "Proficiency"}, std::pair{WorkerTrack::Skill, "Quality"}}) {
            const WorkerUpgrade upgrade(worker, track);
            if (upgrade.IsShownAsTop()) continue;
            Add({.what =
                     fmt::format("{}: {} to level {}", PlaceBox(type, place), card, upgrade.Row().Level + 1),
                 .price = MoneyOf(upgrade.Ask()),
                 .taps = {PlaceBox(type, place), kStaffTab, fmt::format("DetailsBg/{}/Button", card)}},
                [&](WorkshopData& changed) {
                    const auto copy = changed.GetWorker(type, place);
                    ++(track == WorkerTrack::Skill ? copy->skillIndex : copy->levelIndex);
                });
        }
    }

    void AddPlace(SERVICE_TYPE type) {
        const WorkerUnlockConfig* next = workshop.NextPlace(type);
        if (next == nullptr) return;
        const int index = workshop.GetUnlockCount(type);
        const WorkerList* workers = workshop.GetWorkerList(type);
        double least = 0;
        if (type == SERVICE_TYPE::TEST) {
            least = kBunching * income / workshop.unlockCarStopIndex;
        } else if (!workers->empty()) {
            least = kBunching * JobsPerSecond(*workers->front()) * double(workers->front()->JobRevenue());
        }
        const Terms terms = BuildOffer::For(PlaceKind::Of(type).space).Ask();
        Add({.what = fmt::format("build {}", PlaceBox(type, index)),
             .price = MoneyOf(terms),
             .level = terms.needLevel,
             .taps = {PlaceBox(type, index), "UnlockSpaceUI/Content/UnlockButton"}},
            [&](WorkshopData& changed) {
                if (type == SERVICE_TYPE::TEST) {
                    ++changed.unlockCarStopIndex;
                } else {
                    changed.AddWorker(type);
                }
            });
        offers.back().gain = std::max(offers.back().gain, least);
    }

    void AddTesters() {
        for (int tester = 0; tester < std::min(workshop.unlockCarStopCount, kTesters); ++tester) {
            const TesterUpgrade upgrade(tester);
            if (upgrade.IsAtTop()) continue;
            Add({.what =
                     fmt::format("tester {} to level {}", tester + 1, workshop.testingWorkLv.at(tester) + 2),
                 .price = MoneyOf(upgrade.Ask()),
                 .taps = {"Stop/OnClick", fmt::format("Lvup/Item{}/LvButton", tester + 1)}},
                [&](WorkshopData& changed) { ++changed.testingWorkLv.at(tester); });
        }
    }
};

}  // namespace

WorkshopData DeepCopy(const WorkshopData& workshop) {
    WorkshopData copy = workshop;
    for (WorkerList* list : {&copy.repairWorkers, &copy.washWorkers, &copy.paintWorkers,
                             &copy.performanceWorkers, &copy.canteenWorkers, &copy.gasWorkers}) {
        for (auto& worker : *list) worker = std::make_shared<WorkerData>(*worker);
    }
    return copy;
}

double IncomeOf(const WorkshopData& workshop) {
    int staffedKinds = 0;
    for (const SERVICE_TYPE type : kBayOrder) staffedKinds += !workshop.GetWorkerList(type)->empty();

    const double customers = CustomersPerSecond(workshop);
    double income = 0;
    for (const SERVICE_TYPE type : kBayOrder) {
        const WorkerList& workers = *workshop.GetWorkerList(type);
        if (workers.empty()) continue;
        // A car takes the first free bay, so the first ones are the busiest.
        double cars = customers * ShareOf(type, staffedKinds);
        for (const auto& worker : workers) {
            const double served = SoftMin(cars, JobsPerSecond(*worker));
            income += served * double(worker->JobRevenue());
            cars -= served;
        }
    }
    return income;
}

std::vector<Offer> WorkshopOffers() {
    const WorkshopData& workshop = *GameDataMgr::Instance().workshopData;
    Appraiser appraiser{workshop};
    appraiser.AddPlace(SERVICE_TYPE::TEST);
    appraiser.AddTesters();
    for (const SERVICE_TYPE type : kBayOrder) {
        const WorkerList& workers = *workshop.GetWorkerList(type);
        for (int place = 0; place < std::ssize(workers); ++place) {
            appraiser.AddItems(type, place, workers[place]);
            appraiser.AddStar(type, place, workers[place]);
            appraiser.AddWorkerLevels(type, place, workers[place]);
        }
        appraiser.AddPlace(type);
    }
    return std::move(appraiser.offers);
}

}  // namespace drive
