#pragma once

#include "game/business/roadside/RoadsideCtrl.h"

namespace game {

/// The gas station on "Gastations": four pumps, each with its attendant, where a customer fills up
/// once.
class GasStationCtrl : public RoadsideCtrl {
public:
    GasStationCtrl() : RoadsideCtrl(RoadsideKind::kGasStation) {}

    /// The pile of the station's own level, with the diamond upgrade and the membership. Customers pay
    /// by the first attendant alone, so this changes nothing in play.
    std::int64_t Money() const;

private:
    void OnCreate() override;
};

}  // namespace game
