/*
 * Holds the state of the used-car market and the rules that move it: buy slots that offer cars on
 * a timed cycle, cars with random age, faults and prices, and sale slots that draw a buyer.
 * CheckDatas drives the buy side: it either starts a new day through ResetData or lets CheckState
 * catch each slot up with the clock. A RecycleCarData builds its car through Init, which draws age
 * and prices first and the fault list after. States change only when these methods are called; no
 * timer runs here.
 */
#include "game/usedcar/market/AutomarketData.h"

#include "engine/core/Random.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"

namespace game {

namespace {

constexpr int kResetHour = 4;
constexpr int kMaxFaults = 3;
constexpr int kFaultDraws = 10;  ///< Draws of the further faults, which may repeat one.

std::vector<std::shared_ptr<UsedCarItemData>> Slots(std::initializer_list<UsedCarItemData::STATE> states) {
    std::vector<std::shared_ptr<UsedCarItemData>> slots;
    for (const auto state : states) slots.emplace_back(std::make_shared<UsedCarItemData>())->state = state;
    return slots;
}

/// Prices are reckoned in single precision and cut toward zero, as the sale side reckons them too.
std::int64_t Truncate(float price) {
    return Saturate(price);
}

float Entry(const std::vector<float>& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

}  // namespace

// A slot

void UsedCarItemData::UnlockBuyModel() {
    state = STATE::FULL;
    updateTime = Time::Now();
}

// Reduces the time since updateTime to a place within one cycle, so many missed cycles still take
// one call. A FULL slot after 200 s is emptied; after 700 s it is 160 s into its second cycle and
// stays FULL. An EMPTY slot waits for 540 s to pass: after 600 s it is 60 s into a new offer and
// fills, after 800 s it is 260 s in and stays EMPTY.
void UsedCarItemData::CheckState() {
    if (state == STATE::LOCKED) return;
    const DateTime now = Time::Now();
    const double elapsed = (now - updateTime).TotalSeconds();
    if (elapsed < 0) return;  // The clock was set back.
    const double intoCycle = std::fmod(elapsed, kCycleSeconds);
    const bool cyclesPassed = elapsed >= kCycleSeconds;
    if (state == STATE::FULL) {
        if (intoCycle >= kOfferSeconds) {
            ChangeEmptyData();
            updateTime = now.AddSeconds(-intoCycle);
        } else if (cyclesPassed) {
            // The start moves by whole cycles, so the offer under way keeps its remaining time.
            updateTime = now.AddSeconds(-intoCycle);
        }
        return;
    }
    if (!cyclesPassed) return;
    updateTime = now.AddSeconds(-intoCycle);
    if (intoCycle < kOfferSeconds) state = STATE::FULL;
}

void UsedCarItemData::ChangeEmptyData() {
    state = STATE::EMPTY;
    failNum = 0;
    faultNum = 0;
    isChat = false;
    canChat = false;
    sellMoney = 0;
    newCarPrice = 0;
    pro = 100;
    carIndex = kNoCar;
    yearNum = 0;
    sellTime = DateTime(1970, 1, 1);
    buyMoney = 0;
}

void UsedCarItemData::ResetData() {
    if (state == STATE::LOCKED) return;
    state = STATE::FULL;
    updateTime = Time::Now();
}

void UsedCarItemData::OnBuy() {
    ChangeEmptyData();
    // A start 180 s back puts the slot at the end of its offer, so CheckState can fill it again
    // 360 s from now.
    updateTime = Time::Now().AddSeconds(-kOfferSeconds);
}

void UsedCarItemData::CopyData(const UsedCarItemData& itemData) {
    sellTime = itemData.sellTime;
    failNum = itemData.failNum;
    pro = itemData.pro;
    carIndex = itemData.carIndex;
    faultNum = itemData.faultNum;
    yearNum = itemData.yearNum;
    newCarPrice = itemData.newCarPrice;
    buyMoney = itemData.buyMoney;
    sellMoney = itemData.sellMoney;
    recyclePrice = itemData.recyclePrice;
    canChat = itemData.canChat;
    currSellMoney = sellMoney;
    state = STATE::FULL;
    isChat = false;
}

// A bought car

void UseCarWareHouseData::Init(int index) {
    InitData(index);
    RandomRepairId();
}

void UseCarWareHouseData::InitData(int index) {
    const GameDataMgr& game = GameDataMgr::Instance();
    const GameConfig& tuning = GameConfig::Instance();
    const float factor = game.UsedCarByPopularity();
    if (index == kAnyCar) index = Random::Range(0, game.UsedcarMaxCarIndex());
    carIndex = index;
    // The upper bound is exclusive, so this gives 0 to 3 and faultRatio needs four entries. It is
    // drawn apart from faultId, whose length may differ.
    faultNum = Random::Range(0, kMaxFaults + 1);
    yearNum = Random::Range(0, static_cast<int>(tuning.yearRotio.size()));

    PriceAt(factor, game.autoGuideConfigs.at(static_cast<std::size_t>(carIndex))->SellMoney);
}

void UseCarWareHouseData::PriceAt(float factor, int cataloguePrice) {
    const GameConfig& tuning = GameConfig::Instance();
    // A new car keeps all its value, one of the greatest age 0.15 of it.
    const float kept = (1 - Entry(tuning.yearRotio, yearNum)) * 0.85f + 0.15f;
    newCarPrice = Truncate(factor * static_cast<float>(cataloguePrice) * kept);
    // The factor kept enters a second time here, so age weighs more on the base value than on
    // newCarPrice. With factor 1, a catalogue price of 10000, an age entry of 0.5 and a fault
    // entry of 1, kept is 0.575, newCarPrice about 5750 and buyMoney about 3306.
    buyMoney = Truncate(kept * static_cast<float>(newCarPrice) * Entry(tuning.faultRatio, faultNum));
}

// Appends to faultId without clearing it, so it expects a car that has no faults yet. A player
// without skills gets no first fault, which leaves zero to two.
void UseCarWareHouseData::RandomRepairId() {
    GameDataMgr& game = GameDataMgr::Instance();
    const std::vector<int>& owned = game.playerData->allUnlockSkills;
    // With two skills or more, the one unlocked last is never the first fault.
    if (!owned.empty())
        faultId.push_back(
            owned[static_cast<std::size_t>(Random::Range(0, static_cast<int>(owned.size()) - 1))]);

    std::vector<int>& skills = game.allSkills;
    int added = 0;
    int draws = 0;
    while (added < kMaxFaults - 1 && !skills.empty()) {
        ++draws;
        const int id =
            skills[static_cast<std::size_t>(Random::Range(0, static_cast<int>(skills.size()) - 1))];
        if (std::ranges::find(faultId, id) == faultId.end()) {
            // An id holds the service kind in its hundreds and the item in its last two digits:
            // 305 is kind 3, item "5", without a leading zero.
            if (!GameDataMgr::GetShopConfig(static_cast<SERVICE_TYPE>(id / 100), std::to_string(id % 100))) {
                // An item that no table has any more is not drawn again in this run.
                std::erase(skills, id);
                // This skips the draw limit below, but the loop still ends because each such pass
                // shortens the list.
                continue;
            }
            faultId.push_back(id);
            ++added;
        }
        // Repeats add nothing but count as draws. Without the limit, a list with too few new ids
        // would be drawn from forever; with it the car just keeps fewer faults.
        if (draws > kFaultDraws) break;
    }
}

// Worked out on each call from the skills the player has now, so the price can move when a skill
// is unlocked. A buyMoney of 1000 gives 1400 with one mendable fault and 1600 with two.
std::int64_t UseCarWareHouseData::sellMoney() const {
    const std::vector<int>& owned = GameDataMgr::Instance().playerData->allUnlockSkills;
    const auto mendable =
        std::ranges::count_if(faultId, [&](int id) { return std::ranges::find(owned, id) != owned.end(); });
    const float markup = mendable == 1 ? 1.4f : mendable == 2 ? 1.6f : 1.2f;
    return Truncate(markup * static_cast<float>(buyMoney));
}

bool UseCarWareHouseData::isEarn() const {
    const std::vector<int>& owned = GameDataMgr::Instance().playerData->allUnlockSkills;
    return std::ranges::all_of(faultId, [&](int id) { return std::ranges::find(owned, id) != owned.end(); });
}

std::vector<std::string> UseCarWareHouseData::GetFaultName() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < faultId.size(); ++i) {
        const WorkshopConfigBase* item = GameDataMgr::GetShopConfig(Type(i), Id(i));
        names.push_back(item ? item->Name : std::string());
    }
    return names;
}

SERVICE_TYPE UseCarWareHouseData::Type(std::size_t index) const {
    return index < faultId.size() ? static_cast<SERVICE_TYPE>(faultId[index] / 100) : SERVICE_TYPE::NONE;
}

std::string UseCarWareHouseData::Id(std::size_t index) const {
    return index < faultId.size() ? std::to_string(faultId[index] % 100) : std::string();
}

// The market

AutomarketData::AutomarketData() {
    using enum UsedCarItemData::STATE;
    // The open slots begin EMPTY, but the market's updateTime lies in 1970, so the first
    // CheckDatas resets and turns both open buy slots FULL.
    buyItemDatas = Slots({EMPTY, EMPTY, LOCKED, LOCKED, LOCKED, LOCKED});
    sellItemDatas = Slots({EMPTY, LOCKED, LOCKED, LOCKED, UNOPEN, UNOPEN});
}

// A reset at 03:00 on the 5th gives 04:00 on the 5th, one at 10:00 gives 04:00 on the 6th. One at
// 04:00 sharp also waits for the next day.
DateTime AutomarketData::NextReset() const {
    const DateTime sameDay = updateTime.Date().AddHours(kResetHour);
    return updateTime.Hour() < kResetHour ? sameDay : sameDay.AddDays(1);
}

void AutomarketData::CheckDatas() {
    const DateTime now = Time::Now();
    if (now < NextReset()) {
        for (const auto& slot : buyItemDatas) slot->CheckState();
        return;
    }
    // Several missed days collapse into this one reset. The sale slots and the warehouse stay as
    // they are.
    for (const auto& slot : buyItemDatas) slot->ResetData();
    todayBuyNum = 0;
    todayUsedMoney = {};
    updateTime = now;
    todaySalesMoney = {};
    records.clear();
    todayProfitMoney = 0;
}

bool AutomarketData::IsFull() const {
    return recycleCarDatas.size() >= recycleCarUnlockPos.size();
}

int AutomarketData::SellParkingNum() const {
    return static_cast<int>(std::ranges::count_if(
        sellItemDatas, [](const auto& slot) { return slot->state == UsedCarItemData::STATE::EMPTY; }));
}

void AutomarketData::AddSellItem(const UsedCarItemData& itemData, std::size_t index) {
    // A bad index or a taken slot drops the request without telling the caller.
    if (index >= sellItemDatas.size() || sellItemDatas[index]->state != UsedCarItemData::STATE::EMPTY) return;
    sellItemDatas[index]->CopyData(itemData);
}

void AutomarketData::UpdateSaleChat() {
    const DateTime now = Time::Now();
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < sellItemDatas.size(); ++i) {
        const UsedCarItemData& slot = *sellItemDatas[i];
        if (slot.canChat && slot.state == UsedCarItemData::STATE::FULL && !slot.isChat &&
            slot.sellTime < now) {
            waiting.push_back(i);
        }
    }
    if (waiting.empty()) return;
    const std::size_t picked = Random::Pick(waiting);
    // Set before the events go out, so a listener that reads the slots finds the buyer. The second
    // event carries the slot's index.
    sellItemDatas[picked]->isChat = true;
    EventMgr::Instance().DispatchEvent(EventName::CHANGE_CHAT);
    EventMgr::Instance().DispatchEvent(EventName::ADD_SELL_CHAT, static_cast<int>(picked));
}

bool AutomarketData::IsChat() const {
    return std::ranges::any_of(sellItemDatas, [](const auto& slot) { return slot->isChat; });
}

int AutomarketData::UnlockSellItemsCount() const {
    return static_cast<int>(std::ranges::count_if(
        sellItemDatas, [](const auto& slot) { return slot->state != UsedCarItemData::STATE::LOCKED; }));
}

// A candidate

RecycleCarData::RecycleCarData(int carIndex) : data(std::make_shared<UseCarWareHouseData>()) {
    data->Init(carIndex);
}

}  // namespace game
