#pragma once

#include "drive/DrivenGame.h"
#include "engine/scene/Node.h"

namespace drive {

/// The visible nodes from `root` down, one an indented line, with their texts, and with "[tap]" on those
/// that can be tapped. Parts of the map that hold neither a text nor anything to tap are left out.
std::string Outline(const Node& root);

/// The player's progress and the program's size.
Json Stats(const DrivenGame& game);

/// One line on standard error for each visible text that does not fit its rectangle, for texts that
/// touch and for widgets that the screen's edge cuts.
void WarnOfLayoutFaults();

}  // namespace drive
