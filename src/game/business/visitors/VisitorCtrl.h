#pragma once

#include "game/business/visitors/VisitorInfo.h"
#include "game/framework/motion/RoleBase.h"

namespace game {

class VirstorAnimCtrl;
class VirstorDialog;

/// A walking visitor: from the street to the showcase of its target space, a look at the car, and back,
/// saying a line on the way out. Its leaving pays that slot.
class VisitorCtrl : public RoleBase {
public:
    static constexpr Seconds kLegPause = 0.1f;
    static constexpr Seconds kLeavingStep = 1;

    void InitVisitor(std::shared_ptr<VisitorInfo> info);

    const std::shared_ptr<VisitorInfo>& Info() const { return thisInfo; }
    VisitorState State() const { return curretnState; }
    Ref<VirstorAnimCtrl> AnimCtrl() const { return virstorAnimCtrl; }
    /// Empty until the visitor first speaks.
    Ref<VirstorDialog> Dialog() const { return virstorDialog; }

    Seconds StaytTime = 6;  ///< At the showcase.
    Ref<Node> go;           ///< The look that shows, if any.

private:
    void OnCreate() override;

    void StartMovetoCarShow();
    void MovetoCarShow();
    void OnArrivedIn();
    void GotoMoveOutCarShow();
    void MoveOutCarShow();
    void OnArrivedOut();
    void UpdateTruckSpaceInfo();
    void LookAtTarget(int space);

    std::shared_ptr<VisitorInfo> thisInfo;
    float speed = 1;
    std::vector<Ref<Node>> walkPath;
    int posIndex = -1;
    VisitorState curretnState = VisitorState::none;
    Ref<VirstorAnimCtrl> virstorAnimCtrl;
    Ref<VirstorDialog> virstorDialog;
};

}  // namespace game
