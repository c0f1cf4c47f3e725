#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Gave up waiting, left with something undone, left happy, stands in a stop.
enum class ExpressionType { LEAVE, UNREPAIR, PERFECT, INSTOP };

/// The bubble with a customer's face. It goes back to the pool by itself, at the latest with its car.
class CarExpression : public Component {
public:
    static CarExpression& Take();

    void ShowCarExpression(Node& car, ExpressionType type);
    /// A chat button in place of the face, which stays.
    void ShowRacingBtn(Node& car);
    /// Enters racing, or says how popular the player has to be for it.
    void OnRacing();

private:
    void OnCreate() override;
    void Tick() override;
    void Follow(Node& car, bool withFace);
    Task CloseLater();
    void OnJump();

    Ref<Node> go;
};

}  // namespace game
