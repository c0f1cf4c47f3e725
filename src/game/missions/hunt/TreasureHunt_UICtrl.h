#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"
#include "game/missions/hunt/HuntData.h"

namespace game {

class ChangeNumber;
class HuntCard;

/// The pick being shown: what the card hid, and where its reward flies.
struct HuntRewardData {
    HuntCardData huntCardData;
    std::int64_t startNum = 0;   ///< The total before the pick.
    std::int64_t targetNum = 0;  ///< And after it.
    AssetPtr<Sprite> rewardSprite;
    Vec3 startPos{0};   ///< The picked card.
    Vec3 targetPos{0};  ///< The total's icon.
    Ref<Text> text;     ///< The total's figure.
    Ref<HuntCard> selectCard;
};

/// The treasure hunt: four cards face down, three rewards and an obstacle. Each step the player turns
/// one; the rewards add up, and after any finished step they can be collected once, twice after a
/// video, or three times for diamonds. The obstacle ends the game unless the player revives after a
/// video, twice at most. Opening and closing start a five-minute cooldown. A game is never saved.
class TreasureHunt_UICtrl : public UICtrl {
public:
    static constexpr int kCards = 4;
    static constexpr int kMarkers = 4;
    static constexpr std::int64_t kTriplePrice = 100;  ///< Diamonds.
    static constexpr double kCooldownMinutes = 5;

    static TreasureHunt_UICtrl& Open();

    /// Ends the game, lost or collected, and starts the cooldown.
    void Close() override;

    const HuntData& Hunt() const { return huntData; }
    int StepNum() const { return stepNum; }

private:
    void OnCreate() override;
    void RemoveEvent() override;
    void InitGame();
    void ShowTotals(std::string_view rewardsPath) const;

    // A pick
    void OnCardClick(const Ref<HuntCard>& card);
    Task PickSequence();
    void StartReveal();
    Task Reveal();
    Task StepReset();
    void AdvanceProgress();

    // The failure panel
    void ShowFailPanel();
    void OnRetry();
    void AfterRetryAd();
    Task HideFailPanel();
    void OnFail();

    // Collecting
    void OnGet();
    void OnGetReward() { GetReward(1); }
    void OnAdGet();
    void OnDiamondGet();
    void GetReward(int multiplier);
    void SetGetButton(bool enabled);

    void OnDesc();

    std::array<Ref<HuntCard>, kCards> huntCards;
    std::array<HuntCardData, kCards> cardDatas;
    int lastIndex = -1;
    int stepNum = 1;
    HuntData huntData;
    HuntRewardData rewardData;
    /// The game's own chance, drawn from the world's at the opening, so that what the cards hide does
    /// not depend on what else drew in between.
    RandomSource chance;
    std::array<Ref<Node>, kMarkers> stepItems;
    std::array<Vec3, kMarkers + 1> stepPos{};

    Ref<Animator> cards;
    Ref<Button> getRewardButton;
    Ref<Node> failPanel;
    Ref<Node> successPanel;
    Ref<Button> reviveButton;
    Ref<ChangeNumber> changeNumber;
};

}  // namespace game
