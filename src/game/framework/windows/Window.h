#pragma once

// What the source file of nearly every window needs. Headers include UICtrl.h alone.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UICtrl.h"
#include "game/framework/windows/UIMgr.h"
