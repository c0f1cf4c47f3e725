#pragma once

#include "game/framework/buying/Offer.h"
#include "game/workshop/records/WorkerData.h"

namespace game {

struct WorkshopConfigBase;

/// The next level of one of a worker's service items. Level 0 is not yet learned.
class ItemUpgrade : public Offer {
public:
    ItemUpgrade(std::shared_ptr<WorkerData> worker, int index) : worker(std::move(worker)), index(index) {}

    const WorkshopConfigBase& Item() const;
    std::string IconPath() const;
    int SkillItemLv() const { return worker->skillItemLv.at(index); }
    int MaxLevel() const;
    bool IsAtTop() const { return SkillItemLv() >= MaxLevel(); }
    /// What the present level gives, and what leaving it takes.
    const SkillLvupConfigBase& Row() const { return worker->ItemRow(index); }
    /// What the next level gives; at the top, the present one.
    const SkillLvupConfigBase& NextRow() const;

    /// The player level, the money and the car parts that the present level asks for.
    Terms Ask() const override;
    // Which of those the player has, for colouring them
    bool HasLevel() const;
    bool HasMoney() const;
    bool HasParts() const;

    // Both buy one level and save, or refuse and take nothing; they differ in what they announce.
    /// For learning, and for the level that a tap on the item's cell buys. Raises `UNLOCK_NEW_SERVICE`.
    std::optional<Refusal> OnUnlock() const;
    /// Raises `ITEM_LEVELUP`.
    std::optional<Refusal> LevelUp() const;

private:
    void Deliver() const;

    std::shared_ptr<WorkerData> worker;
    int index;
};

}  // namespace game
