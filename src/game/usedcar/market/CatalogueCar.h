#pragma once

#include <string>

namespace game {

struct AutoGuideConfig;

/// The catalogue's row `carIndex`, as the market's record names its cars; none for an emptied slot or a
/// number past the catalogue.
const AutoGuideConfig* CatalogueCar(int carIndex);
/// The package path of the car's picture.
std::string CarPicturePath(const AutoGuideConfig& car);

}  // namespace game
