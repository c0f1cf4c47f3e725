#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

/// Where a refused player is sent to find the means.
enum class MeansShop { None, Money, Diamonds, Parts };

/// What the player is told of one refusal.
struct RefusalAnswer {
    /// A toast alone, without the refusal's sound.
    static constexpr RefusalAnswer Toast(std::string_view text) { return {text, MeansShop::None, false}; }

    /// A text to translate, in which "{0}" is the level needed; empty for no toast.
    std::string_view toast;
    MeansShop shop = MeansShop::None;
    bool sound = true;  ///< The refusal's sound.
};

inline constexpr RefusalAnswer kSayNothing{{}, MeansShop::None, false};

/// How an offer answers each refusal. The defaults are the game's usual ones; a window names only the
/// answers that its offer words otherwise, as in `{.needsLevel = {"等级{0}解锁该技能"}}`.
struct RefusalAnswers {
    /// For offers whose refusal shows nothing, as when their button is greyed.
    static constexpr RefusalAnswers Silent();

    RefusalAnswer atTop = RefusalAnswer::Toast("已经达到最高等级");
    RefusalAnswer notOpenYet = kSayNothing;
    RefusalAnswer needsLevel{"未达到解锁等级"};
    RefusalAnswer needsMoney{{}, MeansShop::Money};
    RefusalAnswer needsDiamonds{{}, MeansShop::Diamonds};
    RefusalAnswer needsParts{"配件不足够", MeansShop::Parts};

    const RefusalAnswer& For(Refusal why) const;
};

constexpr RefusalAnswers RefusalAnswers::Silent() {
    return {kSayNothing, kSayNothing, kSayNothing, kSayNothing, kSayNothing, kSayNothing};
}

/// The one way a refusal is shown: the toast, then the sound, then the shop where the means are sold.
void ShowRefusal(Refusal why, const RefusalAnswers& answers = {}, int needLevel = 0);

}  // namespace game
