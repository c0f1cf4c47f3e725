/*
 * Advances the sign-in by claims: NewDay raises loginDay only when more days are claimed than its
 * value, and the queries read loginDay together with getDays.
 */
#include "game/missions/records/LoginData.h"

#include "game/data/save/SaveUtil.h"
#include "game/framework/launch/GameLaunch.h"

namespace game {

namespace {

constexpr int kLastDay = LoginData::kDays - 1;

}  // namespace

LoginData::LoginData() : lastTime(GameLaunch::NetTime().AddDays(-1)) {}

bool LoginData::CouldSign() const {
    return loginDay < kLastDay || (loginDay == kLastDay && !getDays[kLastDay]);
}

bool LoginData::CanClaim() const {
    // The first two tests rule out -1 and anything above 6 before loginDay indexes getDays.
    return loginDay != kNotStarted && CouldSign() && !getDays[loginDay];
}

bool LoginData::HasReward() const {
    return std::ranges::count(getDays, false) > 0;
}

bool LoginData::IsTips() const {
    for (int day = 0; day <= DayIndex(); ++day) {
        if (!getDays[day]) return true;
    }
    return false;
}

bool LoginData::NewDay() {
    const DateTime now = GameLaunch::NetTime();
    if (DayIndex() == kLastDay && HasReward()) {
        if (lastTime >= now) return false;
        lastTime = now;
        return true;
    }

    lastTime = now;
    // From -1, zero claims are enough to begin day 0. On day 2, three claims give day 3, while two
    // leave it at 2.
    if (std::ranges::count(getDays, true) > loginDay) ++loginDay;
    // Index 0 also comes up at loginDay 7, after a full week: the flags clear, yet CouldSign stays
    // false.
    if (DayIndex() == 0) Reset();
    SaveUtil::SaveData(SavePath::LOGIN_DATA, *this);
    return true;
}

void LoginData::OnGet(int dayIndex) {
    getDays.at(dayIndex) = true;
    SaveUtil::SaveData(SavePath::LOGIN_DATA, *this);
}

}  // namespace game
