/*
 * Tells the story before the opening as pictures, speech, narration and a letter, and then queues
 * the opening itself. The steps that change the picture do so before their text appears. Done runs
 * the handover: it records the story as seen and asks GuideMgr for the next tutorial.
 */
#include "game/tutorial/scripts/NewStartGuide.h"

#include "game/data/GameDataMgr.h"
#include "game/tutorial/GuideMgr.h"

namespace game {

namespace {

constexpr Seconds kBeforeTheFirstLine = 0.5f;

// Line breaks between the paragraphs.
constexpr const char* kLetter =
    "遗嘱内容特写：儿子，父亲这一生，有过荣耀，有过低谷，有过身不由己。_"
    "我几乎投入了我的所有在我尚未完成的梦想，虽然还是有些遗憾，但我不后悔。但是我真的对我的女儿感到抱歉，"
    "如果当时不是我一意孤行，我也许能参与到她的成长中。我爱我前妻，我爱我女儿，同样的我很高兴这一生可以收养你"
    "为我"
    "义子，我非常爱你。_"
    "我将我未完成的心愿交给你，无论你是否愿意弥补老朽遗愿，我都支持你，我爱你儿子！_"
    "希望你随身携带着这个吊坠，幸运的话这个小玩意儿会让你遇见贵人，给你提供你需要的帮助。";

}  // namespace

// Play gets thirteen steps here, the same number as kSteps in the header, so a step added or
// removed means changing both.
void NewStartGuide::OnCreate() {
    GuideCtrl::OnCreate();
    Play(
        {.type = GUIDE_TYPE::NEW_START_GUIDE, .guideId = 100}, TheWill(),
        ManSay("抱歉律师先生。这件事发生的太突然让我有些受刺激。"),
        ManSay(
            "我当时不应该因为父亲无法出席我的毕业典礼而争吵。我出去这么些年，他从来没有提及过他的健康情况。"),
        LawyerSay("你的父亲希望你可以专注你的事情上，他不希望你担心。"),
        ManSay("谢谢你的安慰律师先生，但是我真的无法原谅自己的任性。"), ThePapers(),
        LawyerSay("不管是什么，逝者已矣，我想你的父亲也希望你尽早脱离悲伤，振作起来。"), TheLetter(),
        AfterTheLetter(), Narrate("似乎是某个工厂的名片。翻过背面是一串号码。"),
        ManSay("这个是什么名片？背面这个是？电话号码？"), Narrate("嘟嘟嘟..."),
        Narrate("您好，这里是前庭车行，我是萝西。请问有什么可以帮您？"));
}

Task NewStartGuide::TheWill() {
    HideNPC();
    SetBg("bg1", false);
    co_await WaitRealTime(kBeforeTheFirstLine);
    co_await LawyerSay("请你节哀，你的父亲给你留了一封遗嘱；");
}

Task NewStartGuide::ThePapers() {
    SetBg("bg2", true);
    co_await ManSay("这里都是些什么？");
}

Task NewStartGuide::TheLetter() {
    HideNPC();
    SetBg("bg3", true);
    co_await SetLetter(kLetter);
}

Task NewStartGuide::AfterTheLetter() {
    // The letter stays up after its own step has ended, and has to be taken down before the next
    // line is spoken.
    HideLetter();
    co_await ManSay("我应该多多陪伴父亲的。");
}

void NewStartGuide::Done() {
    GameDataMgr::Instance().playerData->guideData.isNewStart = true;
    // It starts once this one has closed and no window is open.
    if (GuideMgr::Instance().AddGuide(GUIDE_TYPE::START_GAME)) GuideMgr::Instance().DoGuide();
}

}  // namespace game
