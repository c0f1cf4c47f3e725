/*
 * Replaces the text of a screen label, a world sign or both on the same node with its translation,
 * using the written text as the key.
 */
#include "game/framework/text/LanTrans.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/framework/text/LanMgr.h"

namespace game {

void LanTrans::OnCreate() {
    if (const Ref<Text> label = GetNode().Get<Text>()) label->text = LanMgr::GetStr(label->text);
    if (const Ref<WorldText> sign = GetNode().Get<WorldText>()) sign->text = LanMgr::GetStr(sign->text);
}

}  // namespace game
