#pragma once

#include "game/workshop/records/WorkerData.h"

namespace game {

/// The next star of a worker's place. It takes money, and the experience that upgrading items gives,
/// and brings more items.
class StarUpgrade {
public:
    explicit StarUpgrade(std::shared_ptr<WorkerData> worker) : worker(std::move(worker)) {}

    int NeedExp() const;
    int Price() const;
    bool IsAtTop() const;
    bool CanBuy() const;
    /// Pays and saves; the caller renews the place's look. Check `CanBuy` first.
    void Buy() const;

private:
    std::shared_ptr<WorkerData> worker;
};

}  // namespace game
