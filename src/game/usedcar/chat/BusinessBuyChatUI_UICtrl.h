#pragma once

#include "game/usedcar/chat/PhoneBase.h"
#include "game/usedcar/story/ChatKinds.h"
#include "game/usedcar/story/MainPlotPlayback.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct AutoGuideConfig;
struct TaskConfig;

/// The phone chat with a car owner. Before the check the owner's story plays with its choices and
/// ends in the collect button, which opens the check scene; after a purchase the closing lines, the
/// car's star card and the task's reward follow.
class BusinessBuyChatUI_UICtrl : public PhoneBase {
public:
    static constexpr int kStoryCars = 2;  ///< `BuyCarData::buylistType` of a story purchase.

    /// `carId` is the catalogue id of the task's car.
    void Init(std::string_view carId, TaskTypeEnum type, DealState dealState);
    void Init(int carId, TaskTypeEnum type, DealState dealState) {
        Init(std::to_string(carId), type, dealState);
    }
    /// The stars of the car just bought; the check scene gives them right after `Init`.
    void GetStar(int star) { collectCarStar = star; }

    void OnCollectCar();
    void OnComfirm();
    void SelectOne() { Select(1); }
    void SelectTwo() { Select(2); }
    void OnClose();
    void OnBack() { OnClose(); }
    void OnGiveUp();
    void OnContinue();
    void OnCancel();
    void OnOk() { OnCancel(); }
    /// Shows the home screen again and closes. An after chat whose reward is unpaid pays it first.
    void Close() override;

    /// What confirming pays: the task's money and popularity, with the extras for a five-star car.
    static std::pair<std::int64_t, std::int64_t> Reward(const TaskConfig& task, int stars);
    /// The task whose chat plays: the current one before the check, the one just done after it.
    static int ChatTask(DealState dealState);

    bool IsPaid() const { return paid; }
    DealState State() const { return dealState; }
    int Stars() const { return collectCarStar; }

private:
    void OnCreate() override;

    void InitMainPlot();
    Dialog& Say(const TaskDialogConfig& row, std::string_view text, Action completion, bool flags);
    void Select(int option);
    void ShowCollect();
    void PayReward();
    void CloseTips();
    void FillStarCard(Node& card) const;

    Task DropIn();
    Task FirstLine();
    Task Playback();
    Task AfterChat();

    Ref<CanvasGroup> rewardGroup;
    Ref<Node> rewardPanel;
    Ref<Node> carTitleGroup;
    Ref<Text> carTitleText;
    Ref<Image> targetImg, targetChatImg;
    Ref<Node> tipsClose;
    Ref<Node> okBtn, cancelBtn, collectBtn, selectOne, selectTwo;
    Ref<Text> nameText, mainPoltNameText;
    Ref<Node> Reward1, Reward2;
    Ref<Text> textMoney, textExp;
    Ref<Node> addUI;
    Ref<Text> RewardMoney, RewardExp;

    TaskTypeEnum currentTaskType = TaskTypeEnum::None;
    DealState dealState = DealState::None;
    const AutoGuideConfig* config = nullptr;
    const TaskConfig* configTask = nullptr;
    std::optional<MainPlotPlayback> playback;
    MianPoltChat::Rows afterLines;
    int collectCarStar = 1;
    bool isPreDialogOverText = false;
    bool isLastDialog = false;
    bool collecting = false;
    bool paid = false;
    TaskHandle running;  ///< The drop-in, the playback or the after chat.
};

}  // namespace game
