/*
 * Counts the clock of the day and matches the sun, the road lamps and the listeners to its phase.
 * `Tick` moves the clock and compares it with what was last applied; a difference leads to
 * `ApplyPhase`, which starts the colour change and sends the events. The end of the day and a
 * skipped night both go through `BeginNewDay`. The clock lies in `GameDataMgr`, and the lengths of
 * the colour changes are worked out from its current reading.
 */
#include "game/workshop/daynight/LightCtrl.h"

#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"

namespace game {

namespace {

constexpr Seconds kSetUpDelay = 1;
/// Starts a new day, for developers.
constexpr Key kSkipKey{'l'};

constexpr Color kFirstLight = Color::Hex(0xD69256);
constexpr Color kDawn = Color::Hex(0xDF8F42);
constexpr Color kMidday = Color::Hex(0xFFFFFF);
constexpr Color kAfternoon = Color::Hex(0xFFE3C5);
constexpr Color kDusk = Color::Hex(0xFFA23E);
constexpr Color kMoonlight = Color::Hex(0x85AEFF);
constexpr Color kDark = Color::Hex(0x000000);

/// The reading at which the dusk has its colour, which then holds until nightfall.
constexpr float kSunset = 840;
/// How much longer the first light takes to come than the dark did.
constexpr Seconds kLongerTwilight = 120;

NightTimeData& Clock() {
    return *GameDataMgr::Instance().nightTimeData;
}

// Noon splits the daytime in two. The phase stays the same there, so `Tick` compares this as well
// to give the sun its new target colour.
bool IsAfternoon() {
    return Clock().Phase() == NightTimeType::DayTime && Clock().curTime > NightTimeData::kNoon;
}

}  // namespace

bool LightCtrl::GetNightState() const {
    // Read from the clock, so it answers even before the first phase is applied.
    return Clock().curTime > NightTimeData::kNightfall;
}

void LightCtrl::OnBegin() {
    mainLight = GetNode().At<Light>("Directional Light");
    StartLastingTask(SetUp());
}

Task LightCtrl::SetUp() {
    co_await Wait(kSetUpDelay);
    // Until the wait is over `curType` is empty: the clock already runs, but no phase is applied
    // and no request to skip is heard.
    EventMgr::Instance().AddListener(EventName::UPDATA_CHANGENIGHTTIMESTAT, this, &LightCtrl::OnSkipNight);
    ApplyPhase();
}

void LightCtrl::Tick() {
    NightTimeData& clock = Clock();
    if (beat.Beats()) clock.curTime = std::min(clock.curTime + 1, NightTimeData::kDayLength);
    if (!curType) return;

    if (clock.curTime >= NightTimeData::kDayLength) {
        BeginNewDay();
    } else if (clock.Phase() != curType || IsAfternoon() != isOutMoon) {
        ApplyPhase();
    }

    if (GameLaunch::Instance().isDebug && Input::Current().KeyPressed(kSkipKey)) {
        EventMgr::Instance().DispatchEvent(EventName::UPDATA_CHANGENIGHTTIMESTAT, NightTimeType::Dawn);
    }
}

void LightCtrl::ApplyPhase() {
    const NightTimeType phase = Clock().Phase();
    const bool isNight = phase == NightTimeType::Night;
    // Both are set before the tween and the events: `StartSunTween` chooses by them, and `Tick`
    // would otherwise see a difference and apply the phase again.
    curType = phase;
    isOutMoon = IsAfternoon();

    // A tween still running would go on writing to the same light as the new one.
    mainColorTween.Kill();
    StartSunTween();
    if (const Ref<Node> lamps = GameMgr::Instance().sceneMgr->GetScene("RoadLight"))
        lamps->SetActive(isNight);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_CARSHOU_STATE, !isNight);
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_ENTERNIAGHTTIME, phase);
}

void LightCtrl::StartSunTween() {
    // Dawn and daytime aim at the end of their stretch, so a start in the middle of one still gets
    // its colour on time.
    const float now = Clock().curTime;
    switch (*curType) {
        case NightTimeType::Dawn:
            mainLight->color = kFirstLight;
            mainColorTween = TweenSun(kDawn, NightTimeData::kDawnEnd - now);
            break;
        case NightTimeType::DayTime:
            mainColorTween = isOutMoon ? TweenSun(kAfternoon, NightTimeData::kDusk - now)
                                       : TweenSun(kMidday, NightTimeData::kNoon - now);
            break;
        // At a reading of 800 the dusk colour takes 40 s to come; from 840 on the length is held
        // at 0.
        case NightTimeType::Dusk: mainColorTween = TweenSun(kDusk, std::max(kSunset - now, 0.0f)); break;
        case NightTimeType::Night: StartNightStages(); break;
    }
}

void LightCtrl::StartNightStages() {
    const Seconds night = NightTimeData::kDayLength - Clock().curTime;
    // The stages scale with the night that is left: with 500 s, the moonlight comes in 20 and the
    // dark in 40.
    const Seconds toMoonlight = night / 25;
    const Seconds toDark = night / 12.5f;
    const Seconds toFirstLight = toMoonlight + toDark + kLongerTwilight;
    // The pause in the dark gives way when time is short: with 100 s left the first light takes 4
    // + 8 + 120 = 132, and the pause is held at 0.
    mainColorTween = Timeline(this)
                         .Append(TweenSun(kMoonlight, toMoonlight))
                         .Append(TweenSun(kDark, toDark))
                         .AppendInterval(std::max(night - toFirstLight, 0.0f))
                         .Append(TweenSun(kFirstLight, toFirstLight));
}

Tween LightCtrl::TweenSun(Color to, Seconds length) {
    // The starting colour is read when the tween starts, not when it is built. In the night's
    // timeline each step thus goes on from the colour that the one before left.
    return {this, length, [this, to]() -> Tween::Apply {
                return [this, from = mainLight->color, to](float t) { mainLight->color = Mix(from, to, t); };
            }};
}

void LightCtrl::OnSkipNight(NightTimeType skipped) {
    // The night may have ended by itself while the video played.
    if (skipped == NightTimeType::Night && curType != NightTimeType::Night) return;
    // A request with `Dawn`, which the developers' key sends, gets here at any time of day.
    BeginNewDay();
}

void LightCtrl::BeginNewDay() {
    // Set back before `ApplyPhase`, which reads the phase from the clock.
    Clock().curTime = 0;
    GameDataMgr::Instance().SaveNightTimeData();
    ApplyPhase();
}

}  // namespace game
