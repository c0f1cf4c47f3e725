/*
 * Plays at random through the hand for a given time, to bring out faults and currencies below
 * zero, either of which ends it with a Failure. Play picks an action and a point for each turn,
 * and AnyPoint leans toward controls that answer.
 */
#include "drive/Monkey.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/data/GameDataMgr.h"

namespace drive {
namespace {

constexpr double kLongestPause = 1.5;
constexpr double kDoubleTapGap = 0.12;
constexpr float kLongestDrag = 600;

}  // namespace

void Monkey::Play(double seconds) {
    const double end = game.SecondsPlayed() + seconds;
    // The time is that of the played frames and is looked at only between turns, so the last turn
    // may run past the end.
    while (game.SecondsPlayed() < end) {
        const double action = Between(0, 1);
        const Vec2 point = AnyPoint();
        // The limits add up: 0.55 of the range is a single press, 0.15 a double one, 0.1 a long
        // one and the remaining 0.2 a drag.
        if (action < 0.55) {
            hand.Press(point);
        } else if (action < 0.7) {
            hand.Press(point);
            game.Wait(kDoubleTapGap);
            hand.Press(point);
        } else if (action < 0.8) {
            hand.Press(point, Between(0.4, 2.5));
        } else {
            const Vec2 offset(Between(-kLongestDrag, kLongestDrag), Between(-kLongestDrag, kLongestDrag));
            hand.Drag(point, offset);
        }
        // Checked before the pause, so that a failure comes close to the action that caused it.
        RequireSoundCurrencies();
        game.Wait(Between(0, kLongestPause));
    }
}

Vec2 Monkey::AnyPoint() {
    // Half the presses go to a control that answers, so that the monkey gets into the windows.
    if (Between(0, 1) < 0.5) {
        std::vector<Vec2> answering;
        for (const auto& control : Scene::Current().Top().GetAllInChildren<Control>()) {
            if (!control->Answers()) continue;
            const Rect area = Canvas::ScreenRect(control->GetNode());
            const Vec2 middle = area.Center();
            if (middle.x > 0 && middle.y > 0 && middle.x < kScreenSize.x && middle.y < kScreenSize.y)
                answering.push_back(middle);
        }
        // With no such control the random point below is used. The test also keeps size() - 1 from
        // wrapping around at zero.
        if (!answering.empty()) {
            return answering[std::uniform_int_distribution<std::size_t>(0, answering.size() - 1)(chance)];
        }
    }
    return {Between(0, kScreenSize.x), Between(0, kScreenSize.y)};
}

void RequireSoundCurrencies() {
    const game::GameDataMgr& data = game::GameDataMgr::Instance();
    if (data.Money().IsNegative()) {
        throw Failure("money is below zero: " + game::GameUtils::ListToDigits(data.Money()));
    }
    if (data.Diamond() < 0) throw Failure(fmt::format("diamonds are below zero: {}", data.Diamond()));
    if (data.CarPart3() < 0) throw Failure(fmt::format("parts are below zero: {}", data.CarPart3()));
}

}  // namespace drive
