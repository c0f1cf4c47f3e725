#include "game/framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/dialogs/TransactionUI.h"
#include "game/framework/pool/ParticleCtrl.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/text/LanTrans.h"
#include "game/framework/tween/AwardGold.h"
#include "game/framework/widgets/CustomImg.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/widgets/UIBinder.h"

namespace game {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Register<AwardGold>();
    registry.Register<CustomImg>();
    registry.Register<LanTrans>();
    registry.Register<ParticleCtrl>();
    registry.Register<PointerTrigger>();
    registry.Register<StarShineComp>();
    registry.Register<TransactionUI>();
    registry.Register<UIBinder>();
    registry.Register<Universal_OnClick>();
}

}  // namespace game
