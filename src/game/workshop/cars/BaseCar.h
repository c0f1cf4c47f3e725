#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "game/framework/motion/PathMover.h"
#include "game/framework/pool/GamePool.h"

namespace game {

class UsedcarBusinessCar_OnClick;

/// The base of every car that drives through the town. One whose model the used-car trade is looking
/// for carries a mark, and a tap on it starts the purchase.
class BaseCar : public Component, public Recoverable {
public:
    /// As the speed of a trip: the car's own.
    static constexpr float kOwnSpeed = -1;

    void Move(const PathData& pathData, float tripSpeed = kOwnSpeed);
    /// One of the everyday colours, by chance, for as long as this controller lasts.
    void Repaint();
    void OnRecovery() override { RecoveryMark(); }

    // The purchase mark
    bool IsUsedcarBusiness() const;
    /// The tap on the car.
    void ShowClick();
    /// An owner offers the car: the chat that leads to the check scene outside the story.
    void ChooseEvent();
    void RecoveryMark();

    Ref<PathMover> spMove;
    float speed = 5;    ///< World units a second.
    std::string carId;  ///< Its catalogue id; empty for a model that is not in the catalogue.
    bool canMark = true;
    bool canClick = false;  ///< A tap without a mark brings an offer.
    bool canNotAnyMark = false;

protected:
    // An override of any of these calls this one first.
    void OnCreate() override;
    void OnBegin() override;
    void OnDispose() override;

    // The parts that show damage
    Ref<Animator> carShaking;
    Ref<Animator> carStain;
    Ref<Animator> carBonnet;
    Ref<Animator> carMirror01;
    Ref<Animator> carMirror02;

private:
    void CreateTapArea();
    void SetMark();

    Ref<UsedcarBusinessCar_OnClick> onClick;
    Ref<Node> businessMark;
    TaskHandle markCheck;
    std::optional<Color> factoryPaint;  ///< While it is repainted.
};

}  // namespace game
