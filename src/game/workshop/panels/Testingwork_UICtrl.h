#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/PanelGuide.h"

namespace game {

/// "TestingworkUI": the test station's panel, with a card for each tester. It fills itself.
/// `PanelGuide::tester` makes it point at one of them.
class Testingwork_UICtrl : public UICtrl {
public:
    void Close() override;

private:
    void OnCreate() override;
    void AddCard(int tester);
    void TimeAverage();
    void PointAt(int tester);

    int workerCount = 1;
};

}  // namespace game
