#pragma once

#include "game/tutorial/overlay/GuideCtrl.h"

namespace game {

/// The story before the opening, told on pictures: a lawyer brings the late father's will and letter,
/// a factory's card has a number on its back, and the call is answered by the host, who then leads the
/// opening. At its end the opening is queued.
class NewStartGuide : public GuideCtrl {
public:
    static constexpr int kSteps = 13;

private:
    void OnCreate() override;
    void Done() override;

    Task LawyerSay(std::string text) { return CommonSay(Speaker::Common, std::move(text)); }
    Task Narrate(std::string text) { return CommonSay(Speaker::Nobody, std::move(text)); }
    Task TheWill();
    Task ThePapers();
    Task TheLetter();
    Task AfterTheLetter();
};

}  // namespace game
