#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The loading screen. It is up before any table has loaded, so it brings its own translations.
class LoadingUI : public Component {
public:
    static constexpr std::string_view kLoading = "加载中...";
    static constexpr std::string_view kEntering = "正在进入游戏...";
    static constexpr std::string_view kDownloading = "正在下载更新文件...";

    void Show();
    void Hide();
    void Close();

    // The bar and its title
    void Reset();
    /// From 0 to 1. The bar eases there, and never moves back.
    void SetProgress(float fraction);
    /// Of a download, in kilobytes.
    void SetProgress(float done, float total);
    /// A text that is none of its own is shown as it is.
    void SetLoadingText(std::string_view text);
    void HideOrShowPorgress(bool shown);
    /// Only Chinese players have the health notice.
    void OnShowOrHideHealthTips(bool shown);

    // The patch prompts, with sizes in kilobytes
    void RetryTips();
    void ShowHotTips(std::int64_t size);
    void ShowContinueDowload(std::int64_t size);

private:
    void OnCreate() override;
    void Tick() override;
    void Prompt(std::string_view message, std::optional<std::int64_t> size);
    void Offer(Button& button, std::function<void()> answer);

    Ref<Image> progressBar;
    Ref<Text> progressText;
    Ref<Text> titleText;
    Ref<Node> progressBg;
    Ref<Node> healthTips;
    Ref<Node> hotTips;
    Ref<Text> tipsText;
    Ref<Text> downSizeText;
    Ref<Button> yesBtn;
    Ref<Button> noBtn;
    Ref<Button> retryBtn;
    Ref<Button> quitBtn;

    float tar_fillAmount = 0;
    float fill_timer = 0;  ///< Never reset: after half a second of filling, the bar follows at once.
    bool showsPercent = true;
};

}  // namespace game
