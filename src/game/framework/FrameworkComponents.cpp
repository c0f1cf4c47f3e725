/*
 * Enters the framework's component types in the registry that the caller passes in, with one
 * `Register` call for each type. The types are given as template arguments, so each one must be
 * declared by an included header.
 */
#include "game/framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/camera/CustomLockCameraY.h"
#include "game/framework/devtools/DebugManager.h"
#include "game/framework/devtools/TestPage.h"
#include "game/framework/dialogs/TransactionUI.h"
#include "game/framework/launch/LoadingUI.h"
#include "game/framework/motion/PathMover.h"
#include "game/framework/network/GetLocationData.h"
#include "game/framework/pool/ParticleCtrl.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/text/LanTrans.h"
#include "game/framework/tween/AwardGold.h"
#include "game/framework/widgets/ChangeNumber.h"
#include "game/framework/widgets/CustomImg.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/widgets/TweenCurve.h"
#include "game/framework/widgets/UIBinder.h"

namespace game {

// Nothing is collected automatically: a new framework component needs its own line here and its
// header above. The function keeps no state of its own and does not note that it has run, so the
// caller decides when and how often the types are registered.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Register<AwardGold>();
    registry.Register<ChangeNumber>();
    registry.Register<CustomImg>();
    registry.Register<CustomLockCameraY>();
    registry.Register<DebugManager>();
    registry.Register<GetLocationData>();
    registry.Register<LanTrans>();
    registry.Register<LoadingUI>();
    registry.Register<ParticleCtrl>();
    registry.Register<PathMover>();
    registry.Register<PointerTrigger>();
    registry.Register<StarShineComp>();
    registry.Register<TestPage33>();
    registry.Register<TestPage>();
    registry.Register<TransactionUI>();
    registry.Register<TweenCurve>();
    registry.Register<UIBinder>();
    registry.Register<Universal_OnClick>();
}

}  // namespace game
