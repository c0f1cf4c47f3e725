#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The parts warehouse on the map, on "Parts": its build marker and locked plot until it is built,
/// then the building, whose shelves fill as it levels up.
class PartsCtrl : public Component {
public:
    /// Shows the built or the locked look, and resumes a construction that was under way.
    void CheckState();
    /// The shelves of the current level.
    void SetScene();
    /// After the build dialog's payment, and at start-up while the construction runs.
    void CreateUnLockCD();
    /// The end of the construction.
    void OnUnlock();

    Ref<Node> goAddBuild;
    Ref<Node> goLock;
    Ref<Node> goUnLock;
    Ref<Node> effectObj;  ///< The dust of the construction.

private:
    void OnCreate() override;
};

/// The tap on the warehouse: its panel once it is built, else the countdown, the build dialog or the
/// level that it needs.
class Parts_OnClick : public ObjOnClick {
public:
    void OnClick() override;
    /// The same tap, only when the warehouse is built.
    void OnClick2();
};

}  // namespace game
