#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

/// What the warehouse and the centre show of their construction on the map.
namespace game::BuildingSite {

/// The building's part under "Scenes/Building/<building>/"; empty when the map has none.
Ref<Node> Part(std::string_view building, std::string_view part);
void SetActive(const Ref<Node>& node, bool active);

/// The dust over `site` for the seconds left; `dust` holds it, and is reused when it is set.
void ShowDust(Ref<Node>& dust, const Ref<Node>& site, int secondsLeft);
/// Half a second after the end: the dust goes back to the pool and the building is celebrated, unless
/// it was finished while the game was closed and so has no dust. Then `after` runs, in either case.
void Celebrate(Component& owner, Ref<Node>& dust, Ref<Node> site, std::function<void()> after);

}  // namespace game::BuildingSite
