#pragma once

/// Short camera moves to where a bonus takes effect. Each is skipped when the map lacks its target.
namespace game::WorkshopGlance {

void AtFirstRepairBay();
void AtArrivals();

}  // namespace game::WorkshopGlance
