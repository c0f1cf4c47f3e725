#pragma once

#include <map>

#include "game/business/roadside/RoadsideKind.h"
#include "game/workshop/places/WorkSpaceBase.h"

namespace game {

class CarNPCCtrl;
class OtherSpaceMoney;

/// A roadside business of four places, built one after another, where road cars stop to be served
/// and pay into a pile over their place. The gas station and the canteen are this one design.
/// Every index here counts from 0.
class RoadsideCtrl : public WorkSpaceBase {
public:
    explicit RoadsideCtrl(const RoadsideKind& kind) : WorkSpaceBase(kind.type), business(kind) {}

    const RoadsideKind& Business() const { return business; }
    /// Places built, as saved.
    int BuiltCount() const;
    bool IsBuilt(int index) const { return index >= 0 && index < BuiltCount(); }

    // Places
    Ref<Node> PlaceTrans(int index) const;
    /// Where its pile hangs.
    Ref<Node> MoneyTrans(int index) const;
    /// What the camera looks at.
    Ref<Node> ViewPos() const { return GetNode().Find("ViewPos"); }
    /// A customer takes the place: from the moment it is sent there until it sets off again.
    void SetPlaceUsed(int index, CarNPCCtrl& car);
    /// The customer has set off; the next may come.
    void SetPlaceFree(int index);

    // Building
    /// Shows every built place and the next one, with its build marker and the level it needs.
    void CheckBusinessShow();
    void SetUnLockState(int index, bool isUnlock);
    /// Starts or resumes the construction of the next place; one without time left opens at once.
    void CreateUnlockCD();
    /// Opens the next place, saved at once; its effects and its first customer follow.
    void OnUnlock() override;
    /// Presents a first place that is given, rather than built.
    void UnlockSpace() override;

    // Piles
    void UpdataMoney(int index, std::int64_t count);
    /// By place; 0 where a place has no pile.
    std::vector<std::int64_t> GetMoneyList() const;

protected:
    void OnCreate() override;
    void ResumeConstruction() override { CreateUnlockCD(); }
    void DoUnlockAnim() override {}

private:
    RoadsideRecord Record() const;
    void InitBusinessScene();
    /// Puts back the customers that were being served at the last save.
    void SetLastCar();
    /// Puts back the piles of the last save.
    void SetMoney();
    OtherSpaceMoney& NewPile(int index);
    void OnPileCollected();
    /// Into the record, for the save.
    void CopyStates() const;
    void ShowConstruction(int seconds);
    void ShowOpening(int index);
    Ref<Node> SceneObject(int index, std::string_view child) const;

    const RoadsideKind& business;
    std::map<int, Ref<OtherSpaceMoney>> WorkSpaceMoneys;
    std::vector<Ref<CarNPCCtrl>> customers;  ///< By place, while one holds it.
};

}  // namespace game
