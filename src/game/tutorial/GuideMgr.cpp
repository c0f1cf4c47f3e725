/*
 * Queues tutorials in the player's data and runs them one at a time. The Tutorials functions
 * forward to GuideMgr, where Offer and Request put a kind at the front of the queue. DoGuide then
 * waits a frame, StartNextIfQuiet checks the conditions again, and DoGuideByType attaches the
 * script to an overlay. CloseGuide clears isGuiding, which blocks further starts until then, and
 * may begin the next one.
 */
#include "game/tutorial/GuideMgr.h"

#include <algorithm>

#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/UIMgr.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/tutorial/scripts/NewBillBoardGuide.h"
#include "game/tutorial/scripts/NewNightGuide.h"
#include "game/tutorial/scripts/NewPartsGuides.h"
#include "game/tutorial/scripts/NewStartGuide.h"
#include "game/tutorial/scripts/NewTaskGuides.h"
#include "game/tutorial/scripts/NewVisitGuide.h"
#include "game/tutorial/scripts/StartGameGuide.h"

namespace game {

namespace {

using enum GUIDE_TYPE;

/// A kind of tutorial that is not retired.
struct Lesson {
    GUIDE_TYPE type;
    bool GuideData::*offered = nullptr;  ///< For those that a feature offers once.
    void (*attach)(Node& overlay) = nullptr;
};

template <class Guide>
void Attach(Node& overlay) {
    overlay.Add<Guide>();
}

constexpr Lesson kLessons[] = {
    {START_GAME, nullptr, &Attach<StartGameGuide>},
    {NEW_TASK_GUIDE1, nullptr, &Attach<NewTaskGuide1>},
    {NEW_TASK_GUIDE2, &GuideData::isNewTask2, &Attach<NewTaskGuide2>},
    {NEW_TASK_GUIDE3, nullptr, &Attach<NewTaskGuide3>},
    {NEW_NIGHT_GUIDE, &GuideData::isNewNight, &Attach<NewNightGuide>},
    {NEW_START_GUIDE, nullptr, &Attach<NewStartGuide>},
    {NEW_VISIT_GUIDE, &GuideData::isNewVisit, &Attach<NewVisitGuide>},
    {NEW_PARTS_GUIDE1, &GuideData::isNewParts1, &Attach<NewPartsGuide1>},
    {NEW_PARTS_GUIDE2, &GuideData::isNewParts2, &Attach<NewPartsGuide2>},
    {NEW_OPERATE_GUIDE1, &GuideData::isNewOperate1, &Attach<NewOperateGuide1>},
    {NEW_OPERATE_GUIDE2, &GuideData::isNewOperate2, &Attach<NewOperateGuide2>},
    {NEW_BILLBOARD_GUIDE, &GuideData::isNewBillboard, &Attach<NewBillBoardGuide>},
};

// Retired kinds are absent from the table and come back with null members, which callers read as
// "no script" and "no flag".
Lesson LessonOf(GUIDE_TYPE type) {
    const auto* lesson = std::ranges::find(kLessons, type, &Lesson::type);
    return lesson == std::end(kLessons) ? Lesson{type} : *lesson;
}

GuideData& State() {
    return GameDataMgr::Instance().playerData->guideData;
}

}  // namespace

bool Tutorials::Offer(GUIDE_TYPE type) {
    return GuideMgr::Offer(type);
}

bool Tutorials::Request(GUIDE_TYPE type) {
    return GuideMgr::Request(type);
}

bool Tutorials::IsGuiding() {
    return GuideMgr::IsGuiding();
}

void Tutorials::StartQueued() {
    if (const Ref<GuideMgr> scheduler = GuideMgr::Existing()) scheduler->DoGuide();
}

void Tutorials::Run(GUIDE_TYPE type) {
    if (const Ref<GuideMgr> scheduler = GuideMgr::Existing()) scheduler->DoGuideByType(type);
}

void Tutorials::Schedule(Node& node) {
    node.GetOrAdd<GuideMgr>();
}

bool GuideMgr::Offer(GUIDE_TYPE type) {
    // A lesson without a script is not offered, so that it still comes once it has one.
    const Lesson lesson = LessonOf(type);
    if (lesson.attach == nullptr) return false;
    // The exchange sets the flag and yields its old value, so a second offer stops here. Kinds
    // without a flag go straight on to Request, where only the queue's test for duplicates can
    // turn them away.
    if (lesson.offered != nullptr && std::exchange(State().*lesson.offered, true)) return false;
    return Request(type);
}

bool GuideMgr::Request(GUIDE_TYPE type) {
    const Ref<GuideMgr> scheduler = Existing();
    if (!scheduler || !scheduler->AddGuide(type)) return false;
    scheduler->DoGuide();
    return true;
}

bool GuideMgr::IsGuiding() {
    const Ref<GuideMgr> scheduler = Existing();
    return scheduler && scheduler->isGuiding;
}

void GuideMgr::OnCreate() {
    // A second scheduler removes itself before it subscribes, so one popularity update does not
    // reach two of them.
    if (!BecomeInstance()) {
        Remove();
        return;
    }
    EventMgr::Instance().AddListener(EventName::UPDATE_POPULARITY, this, [this] {
        if (UIMgr::Instance().CanDoGuide()) DoGuide();
    });
}

void GuideMgr::OnBegin() {
    DelayCall(0, [this] {
        if (State().isStart) return;
        // The result is ignored because the queue may hold START_GAME already, and it has to be
        // started in either case.
        AddGuide(START_GAME);
        DoGuide();
    });
}

bool GuideMgr::AddGuide(GUIDE_TYPE type) {
    std::vector<GUIDE_TYPE>& queue = State().guideTYPEs;
    if (std::ranges::find(queue, type) != queue.end()) return false;
    // Insertion at the front makes the newest run first: with A waiting, adding B gives B, A, and
    // StartNextIfQuiet takes B.
    queue.insert(queue.begin(), type);
    return true;
}

void GuideMgr::RemoveGuide(GUIDE_TYPE type) {
    std::erase(State().guideTYPEs, type);
}

void GuideMgr::DoGuide() {
    // The frame's wait lets a window that opens in this one hold the tutorial back.
    if (!isGuiding) DelayCall(0, [this] { StartNextIfQuiet(); });
}

void GuideMgr::StartNextIfQuiet() {
    // isGuiding is tested again because several DoGuide calls in one frame each leave a delayed
    // call; the first to start a tutorial makes the others do nothing.
    const bool isQuiet =
        !isGuiding && UIMgr::Instance().CanDoGuide() && GameDataMgr::Instance().gameState == GameState::MAIN;
    if (isQuiet && !State().guideTYPEs.empty()) DoGuideByType(State().guideTYPEs.front());
}

void GuideMgr::DoGuideByType(GUIDE_TYPE type) {
    // Dequeued before the script is looked up, so that a kind without one cannot stay at the front
    // and block those behind it.
    RemoveGuide(type);
    const auto attach = LessonOf(type).attach;
    if (attach == nullptr) return;
    isGuiding = true;
    guideGo = UIMgr::Instance().Guide();
    attach(*guideGo);
}

void GuideMgr::CloseGuide(GUIDE_TYPE type, bool isDoNextGuide) {
    // Must come before DoGuide, which does nothing while this is set.
    isGuiding = false;
    RemoveGuide(type);
    // With something still under UIContent the queue is left waiting, until a later request or
    // popularity update calls DoGuide.
    if (isDoNextGuide && UIMgr::Instance().UIContent->ChildCount() == 0) DoGuide();
    UIMgr::Instance().homeUI->ShowLevel2();
}

}  // namespace game
