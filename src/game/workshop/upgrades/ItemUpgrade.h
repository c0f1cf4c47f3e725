#pragma once

#include "game/workshop/records/WorkerData.h"

namespace game {

struct WorkshopConfigBase;

/// The next level of one of a worker's service items. Level 0 is not yet learned.
class ItemUpgrade {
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

    // Whether the player has what it takes
    bool HasLevel() const;
    bool HasMoney() const;
    bool HasParts() const;
    bool CanBuy() const { return !IsAtTop() && HasLevel() && HasMoney() && HasParts(); }

    // Both buy one level and save; they differ in what they announce. Check `CanBuy` first.
    /// For learning, and for the level that a tap on the item's cell buys. Raises `UNLOCK_NEW_SERVICE`.
    void OnUnlock() const;
    /// Raises `ITEM_LEVELUP`.
    void LevelUp() const;

private:
    void Buy() const;

    std::shared_ptr<WorkerData> worker;
    int index;
};

}  // namespace game
