#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The operation centre on the map, on "OperationCenter": its build marker and locked plot until it
/// is built, then the building where the staff are hired and put on duty.
class OperationCenterCtrl : public Component {
public:
    /// The built look once the centre is built and its level reached, otherwise the locked one.
    void SetUnLockState();
    /// After the build dialog, and at start-up while the construction runs.
    void CreateUnLockCD();
    /// The end of the construction.
    void OnUnlock();

    Ref<Node> bluidTrans;  ///< The build marker.
    Ref<Node> effectObj;   ///< The dust of the construction.

private:
    void OnCreate() override;
    void RereshUnlockState();
};

/// The tap on the centre: the countdown, the level that it needs, the build dialog, or the staff.
class OperationStatus_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

}  // namespace game
