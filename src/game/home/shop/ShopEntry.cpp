/*
 * Gives the shop's entries their shared access to the saved record, the income estimate and the
 * award display.
 */
#include "game/home/shop/ShopEntry.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

ShopData& ShopEntry::Record() {
    return *GameDataMgr::Instance().shopData;
}

std::int64_t ShopEntry::IncomeOf(int minutes) {
    // The factor becomes a double before the multiplication, so a large income cannot overflow an
    // integer; Saturate then fits the product into the result. An average of 250 over 60 minutes
    // gives 15,000.
    return Saturate(static_cast<double>(GameDataMgr::Instance().workshopData->GetOnlineAverage()) * minutes);
}

void ShopEntry::Pay(AWARD_TYPE type, std::int64_t amount) const {
    UIMgr::Instance().AwardAnim(type, amount, GetNode().Position());
}

void ShopEntry::ShowAmount(std::string_view path, std::int64_t amount) const {
    SetText(path, GameUtils::ListToStr(GameUtils::NumToList(amount)));
}

void ShopEntry::Twinkle(std::string_view path) const {
    for (const Ref<Node>& star : View(path).Children())
        star->GetOrAdd<StarShineComp>().Init(StarShineType::None);
}

}  // namespace game
