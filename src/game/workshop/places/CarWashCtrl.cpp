/*
 * Switches a wash bay's brushes through its animator; a look without one is left alone.
 */
#include "game/workshop/places/CarWashCtrl.h"

#include "engine/animation/Animator.h"

namespace game {

void CarWashCtrl::TurnBrushes(int index, bool on) const {
    if (const Ref<Animator> brushes = UnlockGo(index).Get<Animator>()) brushes->SetBool("WASH", on);
}

}  // namespace game
