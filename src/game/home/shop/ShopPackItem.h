#pragma once

#include "game/home/shop/ShopEntry.h"

namespace game {

struct DiamondShopBuyConfig;

/// A pack of diamonds or money. It is taken either for a video, a few times a day, or with its button,
/// which may pay double the first time.
class ShopPackItem : public ShopEntry {
public:
    void Init(const DiamondShopBuyConfig& row);

protected:
    /// What diamond packs and money packs differ in.
    struct Kind {
        AWARD_TYPE award;
        std::string_view adPlacement;
        int ShopData::*adCount;  ///< Shared by all packs of the kind.
        DateTime ShopData::*lastAdTime;
        std::string_view icon;  ///< Its number is the pack's id, up to `icons`.
        int icons;
    };

    explicit ShopPackItem(const Kind& kind) : kind(kind) {}

    /// The button of a pack that is not taken for a video.
    virtual void ShowOffer() {}
    virtual void Buy2() = 0;
    /// Pays the pack, doubled if that is still due.
    void Grant();

    const DiamondShopBuyConfig* curData = nullptr;

private:
    bool IsAdPack() const;
    bool HasAdsLeft() const;
    bool IsFirstBuy() const;
    std::int64_t Amount() const;

    void Buy();
    void AskForVideo();
    void Refresh();

    const Kind kind;
};

}  // namespace game
