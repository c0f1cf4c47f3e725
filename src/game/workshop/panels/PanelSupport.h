#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

/// What the workshop's panels do alike.
namespace game {

/// Of a panel that rests on the screen's bottom edge.
void SlidePanelIn(Node& content);
void SlidePanelOut(Node& content);
/// A level panel's closing: its panel slides out with the button's sound, and the home screen's buttons
/// come back.
void PutPanelAway(Node& content);
/// Glides the camera until `place` is in the middle of what that panel leaves uncovered.
void LookAbovePanel(const Node& place, const Node& content);

void ShowHomeButtons(bool shown);

/// A buy button's first child greys it.
void ShowBuyable(const Node& button, bool canBuy);
Color PriceColor(bool isMet);
/// Fills a `level-need` mark with the player level that something needs: red while the player is below
/// it, and ticked once the player has it.
void ShowLevelNeed(Node& mark, int level);

}  // namespace game
