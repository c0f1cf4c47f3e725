#pragma once

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"
#include "game/tutorial/GuideData.h"

namespace game {

/// The scheduler of the tutorials (`GuideCtrl`), not one of them: it runs the queued ones one at a
/// time, newest first, whenever the game is quiet. See docs/tutorials.md.
class GuideMgr : public Component, public SceneSingleton<GuideMgr> {
public:
    // For the rest of the game. All three are safe while there is no scheduler.

    /// Queues a feature's tutorial unless it has been offered before, and marks it offered. Answers
    /// whether it was queued; a lesson that has no script yet is never queued.
    static bool Offer(GUIDE_TYPE type);
    /// `AddGuide`, and `DoGuide` if that queued it.
    static bool Request(GUIDE_TYPE type);
    static bool IsGuiding();

    /// False when it is queued already. Saves nothing.
    bool AddGuide(GUIDE_TYPE type);
    void RemoveGuide(GUIDE_TYPE type);
    /// Starts the newest queued tutorial in the next frame, if the game is quiet then.
    void DoGuide();
    /// Starts it now. A kind that has no script is dropped.
    void DoGuideByType(GUIDE_TYPE type);
    /// The overlay has faded out.
    void CloseGuide(GUIDE_TYPE type, bool isDoNextGuide);

    /// The running tutorial, if it is a `T`.
    template <class T>
    Ref<T> GetGuide() const {
        return guideGo ? guideGo->Get<T>() : Ref<T>();
    }

private:
    void OnCreate() override;
    void OnBegin() override;
    void StartNextIfQuiet();

    bool isGuiding = false;
    Ref<Node> guideGo;
};

}  // namespace game
