#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

class LoadingUI;

/// What is in the scene before any manager: the main camera, the two canvases and "GameRoot".
namespace MainScene {

/// Adds them as scene roots. Answers the canvas's loading screen, which is still hidden.
LoadingUI& Build();

/// The active node of that name, or else a new scene root.
Node& Root(std::string name);

}  // namespace MainScene

}  // namespace game
