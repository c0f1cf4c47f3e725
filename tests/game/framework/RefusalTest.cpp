/*
 * Checks how ShowRefusal answers each reason for refusing a purchase: with which toast, and with
 * the shop open at which section. A table pairs the reasons with default, reworded or silent
 * answers, and Toast and ShopSection turn the screen into strings to compare with it.
 */
#include "engine/ui/ScrollView.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/LanMgr.h"
#include "game/home/shop/Shop_UICtrl.h"
#include "game/support/GameTest.h"

namespace game {

namespace {

class RefusalTest : public GameTest {
protected:
    RefusalTest() { LaunchToHomeScreen(); }

    /// The section of the shop in view; empty when the shop is not open.
    static std::string ShopSection() {
        if (Windows().UIContent->GetAllInChildren<Shop_UICtrl>().empty()) return "";
        const float offset = Find("Shop/Content/BG_Frame/Scroll View").Get<ScrollView>()->Offset();
        for (const char* section : {"Diam", "Money"}) {
            // The comparison is exact, so a section counts as in view only when the list has been
            // scrolled precisely to its top.
            if (offset == -Find(fmt::format("Viewport/Content/{}", section)).AnchoredPosition().y)
                return section;
        }
        return "another";
    }
    static std::string Toast() { return IsShown("content_Text") ? TextOf("content_Text") : ""; }
};

TEST_F(RefusalTest, EachReasonIsToldAsItsOfferWordsItAndSendsThePlayerWhereTheMeansAreSold) {
    constexpr RefusalAnswers kWorded{.needsLevel = {"等级{0}解锁该技能"},
                                     .needsMoney = {"金钱不足", MeansShop::Money}};
    const struct {
        Refusal why;
        // Binding to the {} of a row is fine: in an aggregate initialized with braces, the
        // temporary lives as long as the table.
        const RefusalAnswers& answers;
        std::string toast;
        std::string_view section;
    } cases[] = {
        {Refusal::AtTop, {}, LanMgr::GetStr("已经达到最高等级"), ""},
        {Refusal::NotOpenYet, {}, "", ""},
        {Refusal::NeedsLevel, {}, LanMgr::GetStr("未达到解锁等级"), ""},
        {Refusal::NeedsLevel, kWorded, LanMgr::GetStr("等级{0}解锁该技能", 7), ""},
        {Refusal::NeedsMoney, {}, "", "Money"},
        {Refusal::NeedsMoney, kWorded, LanMgr::GetStr("金钱不足"), "Money"},
        {Refusal::NeedsDiamonds, {}, "", "Diam"},
        {Refusal::NeedsParts, {}, LanMgr::GetStr("配件不足够"), ""},
        {Refusal::NeedsMoney, RefusalAnswers::Silent(), "", ""},
    };
    for (const auto& test : cases) {
        // The 7 fills the {0} of a reworded level refusal; the other texts have no place for it.
        ShowRefusal(test.why, test.answers, 7);
        Run(1);
        EXPECT_EQ(Toast(), test.toast) << static_cast<int>(test.why);
        EXPECT_EQ(ShopSection(), test.section) << static_cast<int>(test.why);
        Windows().CloseAllUI();
        // Gives the toast time to run out as well, so that the next row does not read this one's
        // text.
        Run(2);
    }
}

}  // namespace
}  // namespace game
