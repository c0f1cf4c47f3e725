#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/LanMgr.h"
#include "game/home/shop/Shop_UICtrl.h"
#include "game/support/GameTest.h"

namespace game {

namespace {

class RefusalTest : public GameTest {
protected:
    RefusalTest() { LaunchToHomeScreen(); }

    static bool IsShopOpen() { return !Windows().UIContent->GetAllInChildren<Shop_UICtrl>().empty(); }
    static std::string Toast() { return IsShown("content_Text") ? TextOf("content_Text") : ""; }
};

TEST_F(RefusalTest, EachReasonIsToldAsItsOfferWordsItAndSendsThePlayerWhereTheMeansAreSold) {
    constexpr RefusalAnswers kWorded{.needsLevel = {"等级{0}解锁该技能"},
                                     .needsMoney = {"金钱不足", MeansShop::Money}};
    const struct {
        Refusal why;
        const RefusalAnswers& answers;
        std::string toast;
        bool opensShop;
    } cases[] = {
        {Refusal::AtTop, {}, LanMgr::GetStr("已经达到最高等级"), false},
        {Refusal::NotOpenYet, {}, "", false},
        {Refusal::NeedsLevel, {}, LanMgr::GetStr("未达到解锁等级"), false},
        {Refusal::NeedsLevel, kWorded, LanMgr::GetStr("等级{0}解锁该技能", 7), false},
        {Refusal::NeedsMoney, {}, "", true},
        {Refusal::NeedsMoney, kWorded, LanMgr::GetStr("金钱不足"), true},
        {Refusal::NeedsDiamonds, {}, "", true},
        {Refusal::NeedsParts, {}, LanMgr::GetStr("配件不足够"), false},
        {Refusal::NeedsMoney, RefusalAnswers::Silent(), "", false},
    };
    for (const auto& test : cases) {
        ShowRefusal(test.why, test.answers, 7);
        Run(0.5f);
        EXPECT_EQ(Toast(), test.toast) << static_cast<int>(test.why);
        EXPECT_EQ(IsShopOpen(), test.opensShop) << static_cast<int>(test.why);
        Windows().CloseAllUI();
        Run(2);
    }
}

}  // namespace
}  // namespace game
