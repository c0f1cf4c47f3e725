/*
 * Creates the two rotating offer buttons and deals them offers from one shared pool. An offer
 * leaves the pool when a button takes it and comes back through RemoveADIndex, which is what keeps
 * the buttons from showing the same one.
 */
#include "game/home/offers/AdOffers.h"

#include "engine/core/Random.h"
#include "game/data/GameDataMgr.h"
#include "game/home/offers/HomeADButton.h"

namespace game {

void AdOffers::OnCreate() {
    UICtrl::OnCreate();
    const auto add = [this](Node& slot) -> HomeADButton& { return slot.Add<HomeADButton>(*this, slot); };
    homeADButton1 = add(View("Right/GamesAD01"));
    homeADButton2 = add(View("Right/GamesAD02"));
    SetIsCheckAD(GameDataMgr::Instance().playerData->guideData.isAD);
}

void AdOffers::SetIsCheckAD(bool on) const {
    homeADButton1->SetIsCheck(on);
    homeADButton2->SetIsCheck(on);
}

void AdOffers::ShowConvoyOffers() {
    // Both first, since either may hold the offer that the other is to show.
    homeADButton1->Withdraw();
    homeADButton2->Withdraw();
    homeADButton1->SelfDrivingTime(GetADIndex(AdOffer::TeamWork));
    homeADButton2->SelfDrivingTime(GetADIndex(AdOffer::DoubleCheckout));
}

std::optional<AdOffer> AdOffers::GetADIndex() {
    if (adPool.empty()) return std::nullopt;
    // The upper bound is exclusive, so the index stays within the pool. The offer is passed on by
    // value, so erasing it from the pool cannot disturb it.
    return GetADIndex(adPool[Random::Range(0, static_cast<int>(adPool.size()))]);
}

AdOffer AdOffers::GetADIndex(AdOffer wanted) {
    std::erase(adPool, wanted);
    return wanted;
}

}  // namespace game
