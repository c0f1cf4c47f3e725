#pragma once

#include <array>

#include "game/business/operations/OperationStaff.h"
#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct OperationCenterConfig;
class OperationItem;

/// One of the four posts at the top of "OperationStatusUI".
struct OperationCenterInfo {
    int Index = 0;  ///< From 1.
    Ref<Text> NameText;
    Ref<Button> clickbtn;
    Ref<Image> roleIcon;
    Ref<Image> typeIcon;
    Ref<Text> typeText;
};

/// "OperationStatusUI": the four posts with the member on duty and the bonus, and for each post a
/// list of the members to hire and to put on duty. It keeps the staff's figures on the map in step.
class OperationStatusUI_UICtrl : public UICtrl {
public:
    using Post = OperationStaff::Post;

    /// Opens the window and initialises it once.
    static OperationStatusUI_UICtrl& Open();

    /// The lists, the tabs and the posts. Every opening calls it; a second call only refreshes.
    void Init();
    void ClickOnLineBtn() { ShowPost(Post::OnLine); }
    void ClickOffLineBtn() { ShowPost(Post::OffLine); }
    void ClickAddOffLineTimeBtn() { ShowPost(Post::AddOffLineTime); }
    void ClickInteractionTimeBtn() { ShowPost(Post::InteractuionTime); }
    void CloseShopUI();
    void Close() override;

    /// The bonus of the member on duty in a post; 0 when nobody is.
    static float GetValue(Post post);

    Ref<Node> contentTf;  ///< The four posts.
    Ref<Node> workerUI;   ///< The list of a post.
    Ref<Node> scrollContent;
    Ref<Node> itemTf;  ///< The list's cards; the first is the hidden pattern.
    std::vector<OperationCenterInfo> operationCenterInfos;
    std::vector<const OperationCenterConfig*> showList;
    std::vector<Ref<OperationItem>> dataTotalList;
    Post shownPost = Post::None;

private:
    void OnCreate() override;
    void ShowPost(Post post);
    void SetRole();
    void SetRoleAni(Post post, const std::string& member);
    void ShowTargetEarnings(Post post);
    void InitData();
    void SelectShow(const OperationCenterBaseData& data);

    Ref<Node> content;
    Ref<Node> cardPattern;
    std::array<Ref<Node>, OperationStaff::kPosts> tabs;
    std::array<Ref<Node>, OperationStaff::kPosts> groups;  ///< The figures on the map.
    std::array<std::string, OperationStaff::kPosts> shownFigures;
    bool isInited = false;
};

/// A member's card in a post's list.
class OperationItem : public UICtrl {
public:
    using Post = OperationStaff::Post;

    void Init(OperationStatusUI_UICtrl& window, int index);
    /// Hires the member, free when the tutorial does it, or puts an owned one on duty.
    void BtnClick(bool free = false);

    const OperationCenterConfig* config = nullptr;
    Post curType = Post::None;
    OperationStaff::CardState state = OperationStaff::CardState::Buy;

private:
    void OnCreate() override;
    void SetRole(Post post, const OperationCenterConfig& row);
    void SetShowState(OperationStaff::CardState shown);
    void Buy(bool free);
    void Select();
};

/// "RoleUnLockInfoUI": a member just hired, who can be put on duty at once.
class RoleUnLockInfoUI_UICtrl : public UICtrl {
public:
    void Init(const OperationCenterConfig& row);
    void SelectRole();
    void Close() override;

    Ref<Button> selecBtn;

private:
    void OnCreate() override;

    const OperationCenterConfig* config = nullptr;
    Ref<Node> firework;
};

}  // namespace game
