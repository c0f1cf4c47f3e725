/*
 * Runs a number from one value to another over a time and writes it into a text. The ChangeTo
 * forms, ChangeLong and ChangeToTime set the start value and hand the run to Start, which replaces
 * a run in progress along with its callback; Tick then advances it. Show picks the format: clock,
 * long or plain integer.
 */
#include "game/framework/widgets/ChangeNumber.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

constexpr Seconds kJitterStep = 0.5f;

// from_chars takes a minus but no plus, hence the stripping. The whole text has to be a number:
// "+12" gives 12, while "01:30" or an empty text gives nothing and the caller falls back to
// startNum.
std::optional<int> ShownInteger(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

void ChangeNumber::ChangeTo(int target, Seconds duration, Action done) {
    ChangeTo(mText, currTime, target, duration, std::move(done));
}

void ChangeNumber::ChangeTo(Ref<Text> text, int target, Seconds duration, Action done) {
    const int from = text ? ShownInteger(text->text).value_or(startNum) : startNum;
    ChangeTo(std::move(text), from, target, duration, std::move(done));
}

void ChangeNumber::ChangeTo(Ref<Text> text, int from, int target, Seconds duration, Action done) {
    mText = std::move(text);
    startNum = currTime = from;
    Start({changeType, from, target, duration}, std::move(done));
}

void ChangeNumber::ChangeLong(Ref<Text> text, std::int64_t from, std::int64_t target, Seconds duration,
                              Action done) {
    mText = std::move(text);
    isLong = true;
    currLong = from;
    Start({ChangeType::Linear, from, target, duration}, std::move(done));
}

void ChangeNumber::InitToTime() {
    isTime = true;
    mText = GetNode().Get<Text>();
}

void ChangeNumber::ChangeToTime(int from, int target, Seconds duration, Action done) {
    isTime = true;
    ChangeTo(mText, from, target, duration, std::move(done));
    Show(from);
}

// Passes itself as the callback, so it goes on step after step until another change replaces it;
// randome flips its sign each time, turning the next step the other way.
void ChangeNumber::MaxSpeed() {
    const int step = std::exchange(randome, -randome) * Random::Range(1, 3);
    ChangeTo(mText, currTime - step, kJitterStep, {this, &ChangeNumber::MaxSpeed});
}

void ChangeNumber::Start(ChangeTypeBase run, Action done) {
    changeText = run;
    callBack = std::move(done);
    time = 0;
    isStartChange = true;
}

void ChangeNumber::Tick() {
    if (!isStartChange) return;
    time += Time::Delta();
    const bool arrived = time >= changeText.duration;
    // The end uses the exact target, whatever the curve gives; a duration of 0 arrives in the
    // first Tick.
    const std::int64_t value =
        arrived ? changeText.targetNum : SaturatingAdd(changeText.startNum, changeText.ChangeText(time));

    const bool changed = isLong && !isTime ? std::exchange(currLong, value) != value
                                           : std::exchange(currTime, static_cast<int>(value)) != value;
    if (changed || arrived) Show(value);
    if (!arrived) return;
    startNum = currTime;
    // Cleared before the callback, which may start a new run, as MaxSpeed does; clearing it
    // afterwards would cancel that run.
    isStartChange = false;
    callBack();
}

void ChangeNumber::Show(std::int64_t value) const {
    if (!mText) return;
    if (isTime) {
        mText->text = fmt::format("{:02}:{:02}", value / 60 % 60, value % 60);
    } else {
        mText->text = isLong ? GameUtils::NumToStr(value) : std::to_string(value);
    }
}

}  // namespace game
