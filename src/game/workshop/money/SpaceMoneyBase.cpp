/*
 * Keeps a money bubble over its anchor, shows the amount that the subclass reports, and credits
 * that amount on a tap. The base stores no amount: `SetMoney` and `OnGetMoney` ask the virtual
 * `Money()` each time they run.
 */
#include "game/workshop/money/SpaceMoneyBase.h"

#include "engine/ui/layout/Layout.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr float kPunchScales[] = {1.2f, 0.9f, 1.1f, 1};
constexpr Seconds kPunchStep = 0.1f;
/// How much wider than the plate the tap area is.
constexpr float kTapMargin = 15;

}  // namespace

void SpaceMoneyBase::OnCreate() {
    Node& bubble = GetNode();
    animator = bubble.Get<Animator>();
    bgTrans = bubble.At("Content/Container");
    moneyText = bubble.At<Text>("Content/Container/Text");
    // The call is virtual, so a tap reaches the subclass's override, which comes back to the base
    // for the crediting.
    bubble.Get<Button>()->AddListener({this, &SpaceMoneyBase::OnGetMoney});
}

void SpaceMoneyBase::Follow(Ref<Node> anchor) {
    targetTrans = std::move(anchor);
    Place();
}

void SpaceMoneyBase::Place() {
    if (targetTrans) pin.Follow(*targetTrans, GetNode());
}

void SpaceMoneyBase::SetMoney() {
    Node& bubble = GetNode();
    bubble.SetActive(Money() > 0);
    if (!bubble.IsActive()) return;

    moneyText->text = GameUtils::NumToStr(Money());
    animator->SetBool("IsFull", IsFull());
    // The plate's width depends on the new text, so the layout is rebuilt before it is read. A
    // plate 120 wide gives a tap area of 135.
    Layout::Rebuild(*bgTrans);
    bubble.SetSize({bgTrans->Size().x + kTapMargin, bubble.Size().y});

    // A punch still running would fight the new one over the scale. The last step is 1, so the
    // text ends at its normal size.
    punch.Kill();
    Timeline steps(this);
    for (const float scale : kPunchScales) steps.Append(TweenScale(moneyText->GetNode(), scale, kPunchStep));
    punch = steps;
}

void SpaceMoneyBase::OnGetMoney() {
    moneyText->text.clear();
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, Money(), GetNode().Position());
    GetNode().SetActive(false);
}

}  // namespace game
