#include "game/framework/pool/GamePool.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/tween/TweenCtrl.h"
#include "game/framework/windows/UIMgr.h"
#include "game/home/screen/HomeUI_UICtrl.h"

namespace game {

namespace {

/// About when the first icons reach their counter.
constexpr Seconds kArrival = 0.8f;

struct AwardIcons {
    std::string_view forNumber;
    std::string_view forBigNumber;
};

AwardIcons IconsOf(AWARD_TYPE type) {
    switch (type) {
        case AWARD_TYPE::MONEY: return {"Sprite/New/Icon/GoldSmall_1.png", "Sprite/New/Icon/GoldSmall.png"};
        case AWARD_TYPE::DIAMOND: return {"Sprite/New/Icon/Diamond.png", "Sprite/New/Icon/Diamond.png"};
        case AWARD_TYPE::POPULARITY: return {"Sprite/New/Icon/Light.png", "Sprite/New/Icon/Popularity.png"};
        case AWARD_TYPE::PART_3: return {"Sprite/New/Part_3.png", "Sprite/New/Part_3.png"};
        default: return {};
    }
}

}  // namespace

void UIMgr::AwardAnim(AWARD_TYPE type, std::int64_t amount, Vec3 startPos, int particlNum) {
    FlyAward(IconsOf(type).forNumber, startPos, Credit(type, GameUtils::NumToList(amount)), particlNum);
}

void UIMgr::AwardAnim(AWARD_TYPE type, const BigNumber& amount, Vec3 startPos, int particlNum) {
    FlyAward(IconsOf(type).forBigNumber, startPos, Credit(type, amount), particlNum);
}

Vec3 UIMgr::Credit(AWARD_TYPE type, const BigNumber& amount) {
    switch (type) {
        case AWARD_TYPE::MONEY: return homeUI->MoneyTextAnim(amount);
        case AWARD_TYPE::DIAMOND: return homeUI->DiamondTextAnim(GameUtils::ListToNum(amount));
        case AWARD_TYPE::POPULARITY: return homeUI->PopularityTextAnim(GameUtils::ListToNum(amount));
        case AWARD_TYPE::PART_3: return homeUI->Part_3TextAnim(GameUtils::ListToNum(amount));
        default: return Vec3(0);
    }
}

void UIMgr::FlyAward(std::string_view icon, Vec3 from, Vec3 to, int count) {
    TweenCtrl::Instance().ShowAwardEffect(from, to, UIEffectContent, GamePool::GetSprite(icon), count);
    SoundMgr::PlaySound(Sound::ReceiveRewards);
    DelayCall(kArrival, [] { SoundMgr::PlaySound(Sound::Gold_Fly); });
}

}  // namespace game
