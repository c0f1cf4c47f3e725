/*
 * Fades all graphics under a node together and runs one closing step after the last of them.
 */
#include "game/usedcar/market/GroupFade.h"

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace game {

void GroupFade(Node& go, bool isShow, Action callBack, Seconds dt) {
    if (isShow) go.SetActive(true);
    const float alpha = isShow ? 1.0f : 0.0f;
    const std::vector<Ref<Graphic>> graphics = go.GetAllInChildren<Graphic>(Search::IncludeInactive);
    const auto finish = [&go, isShow, callBack] {
        if (!isShow) go.SetActive(false);
        if (callBack) callBack();
    };
    // Without graphics no fade would ever end, so the closing step has to run directly here.
    if (dt <= 0 || graphics.empty()) {
        for (const Ref<Graphic>& graphic : graphics) {
            Tween::KillAll(*graphic);
            graphic->color.a = alpha;
        }
        return finish();
    }
    // Shared by all the callbacks: with three graphics it counts 2, 1, 0, and only the last one
    // calls finish.
    auto left = std::make_shared<int>(static_cast<int>(graphics.size()));
    for (const Ref<Graphic>& graphic : graphics) {
        Tween::KillAll(*graphic);
        TweenAlpha(*graphic, alpha, dt).OnComplete({go, [left, finish] {
                                                        if (--*left == 0) finish();
                                                    }});
    }
}

}  // namespace game
