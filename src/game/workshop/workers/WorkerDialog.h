#pragma once

#include "game/framework/widgets/NPC_DialogBase.h"

namespace game {

/// What a worker with a full pocket says, line after line, until the pocket is collected.
class WorkerDialog : public NPC_DialogBase {
public:
    /// In place of any speech that is running.
    void ShowDialog();
    void StopDialog();

private:
    void OnCreate() override;
    Task IE_ShowChat();

    std::size_t dialogIndex = 0;  ///< The next line, also of the next speech.
    TaskHandle coro;              ///< The speech, or its closing.
};

}  // namespace game
