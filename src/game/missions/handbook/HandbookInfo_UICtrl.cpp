/*
 * Shows the details of a car or of an achievement in one shared popup. Open creates the window and
 * calls Init, which switches the car-only parts and hands over to ShowCar or ShowAchievement. For
 * an achievement that is unlocked but not yet shown, opening the page also changes its record.
 */
#include "game/missions/handbook/HandbookInfo_UICtrl.h"

#include "engine/ui/layout/GridLayout.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/AchieveMentData.h"

namespace game {

HandbookInfo_UICtrl& HandbookInfo_UICtrl::Open(HANDBOOK_TYPE type, int carIndex) {
    auto& popup = UIMgr::Instance().ShowUIViewNew<HandbookInfo_UICtrl>("HandbookInfoUI");
    popup.Init(type, carIndex);
    return popup;
}

AssetPtr<Sprite> HandbookInfo_UICtrl::SetGrade(std::string_view grade) {
    const bool hasLetter = grade == "A" || grade == "B" || grade == "S";
    return GamePool::GetSprite(fmt::format("Sprite/SpriteIcon/013-图鉴弹窗/{}.png", hasLetter ? grade : "C"));
}

void HandbookInfo_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener(View("BG").GetOrAdd<Button>(), &HandbookInfo_UICtrl::Close);
    AddButtonListener("Content/OkButton", &HandbookInfo_UICtrl::Close);
}

void HandbookInfo_UICtrl::Init(HANDBOOK_TYPE type, int carIndex) {
    const bool isCar = type == HANDBOOK_TYPE::CAR;
    // These parts only make sense for a car. NeedText stays for both kinds: it holds a car's price
    // or an achievement's condition.
    for (const char* path : {"Content/Need/Icon", "Content/RestProfitText", "Content/UsedcarProfitText"}) {
        View(path).SetActive(isCar);
    }
    if (isCar) {
        ShowCar(carIndex);
    } else {
        ShowAchievement(carIndex);
    }
    // Comes after the text is set and the icon switched, since both change what the layout has to
    // place.
    Layout::Rebuild(View("Content/Need"));
    // Sent after the page is filled, so listeners that read the achievement record find it as Get
    // left it.
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_HANDBOOKTIP);
}

void HandbookInfo_UICtrl::ShowCar(int carId) {
    const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(carId);
    SetText("Content/CarNameText", LanMgr::GetStr(car.CarName));
    SetText("Content/DescText", LanMgr::GetStr(car.Dec));
    View<Image>("Content/Icon/CarIcon").sprite = GamePool::GetSprite(car.Picture());
    SetText("Content/Need/NeedText", GameUtils::NumToStr(car.NeedMoney));
    SetText("Content/RestProfitText", fmt::format("{} +{}%", LanMgr::GetStr("展厅收益"), car.ShowRate));
    // Every car's page in the book gives the same used-car bonus; the car-obtained popup gives the car's own.
    SetText("Content/UsedcarProfitText", fmt::format("{} +2%", LanMgr::GetStr("二手车收益")));
}

void HandbookInfo_UICtrl::ShowAchievement(int index) {
    const GameDataMgr& data = GameDataMgr::Instance();
    // `index` is a position counted from 0, while the record below is looked up by the row's own
    // id. The two must not be mixed.
    const AchievementConfig& row = *data.achievementConfigs.at(index);
    SetText("Content/CarNameText", LanMgr::GetStr(row.Name));
    SetText("Content/DescText", LanMgr::GetStr(row.Des));
    SetText("Content/Need/NeedText", LanMgr::GetStr(row.Condition));

    const HonorData& progress = data.achieveMentData->CurrentAchivementData(row.id);
    // There are three cases. A locked achievement has its icon blacked out, one unlocked but not
    // yet shown gets the fireworks, and one already shown keeps the page as it is.
    if (!progress.isUnlock) {
        View<Image>("Content/Icon/CarIcon").color = Color::Hex(0x000000);
        View("Content/UnlockImage").SetActive(false);
    } else if (!progress.isShow) {
        ResMgr::Instantiate("GUINew/UIItem/Fierworks.prefab", GetNode());
        SoundMgr::PlaySound(Sound::Fireworks02);
        // Reached only while isShow is false, together with the fireworks.
        data.achieveMentData->Get(row.id);
    }
}

void HandbookInfo_UICtrl::Close() {
    // The background and the OK button both lead here, so a second tap during the closing must not
    // repeat the sound or show the home UI again.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

}  // namespace game
