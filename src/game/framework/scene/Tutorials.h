#pragma once

#include "game/tutorial/GuideData.h"

namespace engine {
class Node;
}

/// The tutorials as the folders below them reach them. The tutorial folder defines these beside its
/// scheduler, `GuideMgr`, which says what each does; all are safe while no tutorial is scheduled.
namespace game::Tutorials {

/// Queues a feature's tutorial once; answers whether it was queued.
bool Offer(GUIDE_TYPE type);
/// Queues it and starts it when the game is quiet; answers whether it was queued.
bool Request(GUIDE_TYPE type);
bool IsGuiding();
/// Starts the newest queued tutorial, if the game is quiet in the next frame.
void StartQueued();
/// Takes that tutorial off the queue and starts it now (`GuideMgr::DoGuideByType`); one without steps
/// only leaves the queue.
void Run(GUIDE_TYPE type);
/// Puts the scheduler on `node`, unless it is there already.
void Schedule(engine::Node& node);

}  // namespace game::Tutorials
