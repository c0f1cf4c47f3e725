/*
 * Fills in one sign-in cell and passes its claim on. Init fixes the day and its reward texts and
 * icon once; ShowState then draws whatever the shared LoginData record says, and runs again after
 * a successful claim. The cell keeps no claimed flag of its own.
 */
#include "game/missions/signin/LoginDay.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/LoginData.h"
#include "game/missions/signin/SignInReward.h"

namespace game {

namespace {

constexpr std::string_view kClaimedLook = "Sprite/SpriteIcon/006-签到/已签到.png";
constexpr std::string_view kTodayLook = "Sprite/SpriteIcon/006-签到/选中签到.png";
constexpr std::string_view kPlainLook = "Sprite/SpriteIcon/006-签到/普通签到.png";

}  // namespace

void LoginDay::Init(int day) {
    dayIndex = day;
    const SignInReward reward(day);
    SetText("Text", LanMgr::GetStr("第{0}天", day + 1));
    SetText("Reward/Text", reward.Text());
    const std::string icon = reward.Icon();
    View("Reward/RewardIcon").SetActive(!icon.empty());
    if (!icon.empty()) View<Image>("Reward/RewardIcon").sprite = GamePool::GetSprite(icon);
    ShowState();
}

void LoginDay::ShowState() {
    const LoginData& login = *GameDataMgr::Instance().loginData;
    const bool isClaimed = login.getDays.at(dayIndex);
    // A claimed day is never today's, so the claimed mark and the claim mark cannot show together.
    const bool isToday = !isClaimed && dayIndex == login.DayIndex();
    View("GetButton/Claimed").SetActive(isClaimed);
    View("GetButton/Claim").SetActive(isToday);
    View("Current").SetActive(isToday);

    // The last cell keeps the background it was laid out with; the other cells get one of three
    // sprites.
    const bool hasOwnLook = dayIndex == LoginData::kDays - 1;
    if (hasOwnLook) return;
    GetNode().At<Image>(".").sprite = GamePool::GetSprite(isClaimed ? kClaimedLook
                                                          : isToday ? kTodayLook
                                                                    : kPlainLook);
}

void LoginDay::OnGet() {
    // Claim returns false for a day already claimed, and the cell is then left as drawn.
    if (SignInReward(dayIndex).Claim(GetNode().Position())) ShowState();
}

}  // namespace game
