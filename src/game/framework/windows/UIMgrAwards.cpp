/*
 * Grants rewards and shows them flying to their counters. Both `AwardAnim` overloads pay through
 * `Rewards::Grant` first and hand the result to `FlyAward`, so the animation carries no value of
 * its own. `FlyAward` gets the target position from `HomeScreen::ShowGranted`, then starts the
 * icons on `UIEffectContent` and plays the sounds.
 */
#include "game/framework/pool/GamePool.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/tween/TweenCtrl.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

/// About when the first icons reach their counter.
constexpr Seconds kArrival = 0.8f;

struct AwardIcons {
    std::string_view forNumber;
    std::string_view forBigNumber;
};

// Money and popularity have one picture for plain amounts and another for `BigNumber` amounts; the
// other two listed types use the same picture for both.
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
    FlyAward(Rewards::Grant(type, amount), startPos, particlNum);
}

void UIMgr::AwardAnim(AWARD_TYPE type, const BigNumber& amount, Vec3 startPos, int particlNum) {
    FlyAward(Rewards::Grant(type, amount), startPos, particlNum);
}

void UIMgr::FlyAward(const GrantedReward& reward, Vec3 startPos, int particlNum) {
    const AwardIcons icons = IconsOf(reward.type);
    const Vec3 counter = HomeScreen::ShowGranted(reward);
    TweenCtrl::Instance().ShowAwardEffect(
        startPos, counter, UIEffectContent,
        GamePool::GetSprite(reward.fromBigNumber ? icons.forBigNumber : icons.forNumber), particlNum);
    SoundMgr::PlaySound(Sound::ReceiveRewards);
    // The second sound follows the first by 0.8 seconds, to fall in with the icons' arrival.
    DelayCall(kArrival, [] { SoundMgr::PlaySound(Sound::Gold_Fly); });
}

}  // namespace game
