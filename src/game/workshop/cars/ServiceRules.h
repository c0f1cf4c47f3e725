#pragma once

#include "game/workshop/records/ServiceData.h"

namespace game {

struct WorkerData;
struct WorkshopConfigBase;

/// What customers want, how long that takes and what it pays. The arithmetic is single precision, in
/// the order written.
namespace ServiceRules {

/// The shortest job, and every job while the team bonus runs.
inline constexpr Seconds kQuickestJob = 0.5f;

/// The model of the next customer: one of the player's collection, by the weights of the car book.
const std::string& DrawModel();
/// A repair and up to two other services, of kinds that have a worker and in working order.
ServiceList DrawServices();

const WorkshopConfigBase& ItemOf(const ServiceData& service);
/// The package path of its picture.
std::string IconOf(const ServiceData& service);

Seconds JobTime(const WorkerData& worker, const ServiceData& service, bool withTeam);
/// Before double checkout. It depends on all that the worker has learnt, not on the item served.
std::int64_t ServiceMoney(const WorkerData& worker, const std::string& carId);
/// Before double checkout.
int ServicePopularity(const WorkerData& worker, const ServiceData& service);

}  // namespace ServiceRules

}  // namespace game
