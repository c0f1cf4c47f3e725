#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

/// Small helpers. Their relatives are the engine's own: `Component::DelayCall`, `WaitRealTime` and
/// `Node::GetOrAdd`.
namespace game::EngineExtension {

/// "62:05". The minutes do not wrap.
std::string ToTimeMMSS(std::int64_t seconds);

/// The number of characters that show, for texts whose colours have six digits.
int ExcludeRichLength(std::string_view text);

template <class T>
void RemoveComponent(Node& node) {
    if (const Ref<T> component = node.Get<T>()) component->Remove();
}

}  // namespace game::EngineExtension
