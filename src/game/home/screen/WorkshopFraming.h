#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

class CameraCtrl;

/// Where the camera looks from as the workshop comes into view: at the start, and on coming back to it.
/// Every built place, with the bubbles over it, is seen clear of the home screen's buttons and bars.
namespace WorkshopFraming {

/// The part of the screen that the home screen's buttons and bars and the currency counters leave
/// free, with them at rest.
Rect FreeArea(const Node& home, const Node& counters);

/// Pans, and zooms out where it must, so that the built places lie in `free`; at the height it finds
/// when they fit already.
void Frame(CameraCtrl& camera, Rect free);

}  // namespace WorkshopFraming

}  // namespace game
