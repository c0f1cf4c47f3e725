/*
 * Runs the loading screen: a title, a progress bar that eases towards a target, and a panel of
 * prompts. The SetProgress methods only set the target, and Tick moves the bar there frame by
 * frame. Each prompt is built by Prompt, which clears the panel, and then by one Offer for each
 * button it needs. The answers lead back into GameLaunch or quit the application.
 */
#include "game/framework/launch/LoadingUI.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "game/framework/launch/GameLaunch.h"

namespace game {

namespace {

constexpr Seconds kFillTime = 0.5f;
constexpr float kKilobytesPerMegabyte = 1024;
constexpr std::int64_t kLargestInKilobytes = 1048575;

/// One text in the order of `LanType`.
using Wording = std::array<std::string_view, 3>;

constexpr Wording loadingStr[] = {
    {LoadingUI::kLoading, "Loading...", "加載中..."},
    {LoadingUI::kEntering, "Entering the game ...", "正在進入遊戲..."},
    {LoadingUI::kDownloading, "Downloading the update...", "正在下載更新文件..."},
    {"请检查网络后重试！", "Please check your network and try again!", "請檢查網絡後重試！"},
    {"有更新资源，是否下载", "There is an update. Download it?", "有更新資源，是否下載"},
    {"继续下载？", "Continue the download?", "繼續下載？"},
    {"大小：", "Size: ", "大小："},
    {"确定", "OK", "確定"},
    {"取消", "Cancel", "取消"},
    {"重试", "Retry", "重試"},
    {"退出", "Quit", "退出"},
};

// The first wording of each entry is the key, and the language picks the column. A text that
// matches no key comes back unchanged.
std::string Translate(std::string_view text) {
    const auto wording = std::ranges::find(loadingStr, text, [](const Wording& entry) { return entry[0]; });
    return std::string(wording != std::end(loadingStr) ? wording->at(static_cast<int>(LanMgr::Language()))
                                                       : text);
}

std::string Megabytes(float kilobytes) {
    return fmt::format("{:.2f}m", kilobytes / kKilobytesPerMegabyte);
}

std::string Amount(float kilobytes, bool inMegabytes) {
    return inMegabytes ? Megabytes(kilobytes) : fmt::format("{:.2f}kb", kilobytes);
}

void Quit() {
    Platform::Current().application->Quit();
}

}  // namespace

void LoadingUI::OnCreate() {
    const Node& screen = GetNode();
    progressBg = screen.At("Progress");
    progressBar = screen.At<Image>("Progress/Bar");
    progressText = screen.At<Text>("Progress/Text");
    titleText = screen.At<Text>("Title");
    healthTips = screen.At("HealthTips");
    hotTips = screen.At("HotTips");
    tipsText = hotTips->At<Text>("Text");
    downSizeText = hotTips->At<Text>("Size");
    yesBtn = hotTips->At<Button>("Yes");
    noBtn = hotTips->At<Button>("No");
    retryBtn = hotTips->At<Button>("Retry");
    quitBtn = hotTips->At<Button>("Quit");

    // The labels hold keys of the table and are replaced once, here. Inactive ones are included
    // because a hidden button's label would otherwise stay untranslated when Offer shows it.
    for (const Ref<Text>& label : hotTips->GetAllInChildren<Text>(Search::IncludeInactive)) {
        label->text = Translate(label->text);
    }
    OnShowOrHideHealthTips(true);
    SetLoadingText(kEntering);
    Reset();
}

void LoadingUI::Show() {
    GetNode().SetActive(true);
}

void LoadingUI::Hide() {
    GetNode().SetActive(false);
}

void LoadingUI::Close() {
    GetNode().Destroy();
}

void LoadingUI::Reset() {
    progressBar->fillAmount = tar_fillAmount = 0;
    // Written here because Tick returns early while the bar is level with its target, and would
    // leave the old text standing.
    progressText->text = "0%";
}

void LoadingUI::SetProgress(float fraction) {
    showsPercent = true;
    tar_fillAmount = fraction;
}

void LoadingUI::SetProgress(float done, float total) {
    showsPercent = false;
    progressText->text = fmt::format("{0}/{1}", Amount(done, done >= kKilobytesPerMegabyte),
                                     Amount(total, total > kKilobytesPerMegabyte));
    // 512 of 2048 kilobytes reads "512.00kb/2.00m" and sets the target to 0.25. A total of 0 gives
    // 0 instead of a division by zero.
    tar_fillAmount = total > 0 ? done / total : 0;
    // Tick never lowers the bar, so a download that starts from nothing has to empty it directly.
    if (tar_fillAmount == 0) progressBar->fillAmount = 0;
}

void LoadingUI::Tick() {
    float& fill = progressBar->fillAmount;
    if (fill >= tar_fillAmount) return;
    fill_timer += Time::Delta() / kFillTime;
    // Each step starts from the current fill, not from where the easing began. With frames of 0.1
    // s, an empty bar and a target of 1, the timer reads 0.2 and then 0.4, and the fill goes to
    // 0.2 and then to 0.2 + 0.8 * 0.4 = 0.52.
    fill = std::lerp(fill, tar_fillAmount, std::min(fill_timer, 1.0f));
    // Rounded up, so a fill of 0.202 already shows 21%.
    if (showsPercent) progressText->text = fmt::format("{}%", std::ceil(fill * 100));
}

void LoadingUI::SetLoadingText(std::string_view text) {
    titleText->text = Translate(text);
}

void LoadingUI::HideOrShowPorgress(bool shown) {
    titleText->GetNode().SetActive(shown);
    progressBg->SetActive(shown);
}

void LoadingUI::OnShowOrHideHealthTips(bool shown) {
    // In any other language the call leaves the notice as it is, even when asked to hide it.
    if (LanMgr::Language() == LanType::CN) healthTips->SetActive(shown);
}

void LoadingUI::RetryTips() {
    Prompt("请检查网络后重试！", std::nullopt);
    Offer(*retryBtn, [] { GameLaunch::Instance().CheckHotupdate(); });
    Offer(*quitBtn, Quit);
}

void LoadingUI::ShowHotTips(std::int64_t size) {
    Prompt("有更新资源，是否下载", size);
    Offer(*yesBtn, [] { GameLaunch::Instance().Download(); });
    Offer(*noBtn, [] { GameLaunch::Instance().LoadGame(); });
}

// Unlike ShowHotTips, this gives no way to play without the patch: the player goes on downloading
// or quits.
void LoadingUI::ShowContinueDowload(std::int64_t size) {
    Prompt("继续下载？", size);
    Offer(*yesBtn, [] { GameLaunch::Instance().Download(); });
    Offer(*quitBtn, Quit);
}

void LoadingUI::Prompt(std::string_view message, std::optional<std::int64_t> size) {
    // All four buttons are cleared and hidden, so no answer from an earlier prompt stays attached.
    // Prompt therefore has to run before the Offer calls, which show the buttons again.
    for (const Ref<Button>& button : {yesBtn, noBtn, retryBtn, quitBtn}) {
        button->RemoveAllListeners();
        button->GetNode().SetActive(false);
    }
    tipsText->text = Translate(message);
    downSizeText->GetNode().SetActive(size.has_value());
    if (size) {
        // A size of 1048575 is shown as "1048575kb", and 1048576 as "1024.00m".
        downSizeText->text =
            Translate("大小：") + (*size > kLargestInKilobytes ? Megabytes(static_cast<float>(*size))
                                                               : fmt::format("{0}kb", *size));
    }
    hotTips->SetActive(true);
    HideOrShowPorgress(false);
}

void LoadingUI::Offer(Button& button, std::function<void()> answer) {
    button.GetNode().SetActive(true);
    button.AddListener({this, [this, answer] {
                            // The panel closes before the answer runs, because the answer may open
                            // another prompt at once, as a retry without a network does. Closing
                            // it afterwards would hide that new prompt.
                            hotTips->SetActive(false);
                            HideOrShowPorgress(true);
                            answer();
                        }});
}

}  // namespace game
