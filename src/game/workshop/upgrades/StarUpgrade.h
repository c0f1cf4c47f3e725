#pragma once

#include "game/framework/buying/Offer.h"
#include "game/workshop/records/WorkerData.h"

namespace game {

/// The next star of a worker's place. It takes money, and the experience that upgrading items gives,
/// and brings more items.
class StarUpgrade : public Offer {
public:
    explicit StarUpgrade(std::shared_ptr<WorkerData> worker) : worker(std::move(worker)) {}

    int NeedExp() const;
    int Price() const;
    bool IsAtTop() const;
    /// Money, once the place has the experience.
    Terms Ask() const override;
    /// Pays and saves, or refuses and takes nothing; the caller renews the place's look.
    std::optional<Refusal> Buy() const;

private:
    std::shared_ptr<WorkerData> worker;
};

}  // namespace game
