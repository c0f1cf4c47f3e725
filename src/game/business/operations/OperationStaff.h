#pragma once

#include <optional>

#include "game/business/operations/OperationCenterData.h"
#include "game/framework/buying/Offer.h"

namespace game {

struct OperationCenterConfig;

/// The operation centre's staff: who is owned and who is on duty in each of the four posts, kept in
/// `OperationCenterData`. The bonuses are only shown: no income or time reads them.
namespace OperationStaff {

using Post = OperatationCenterRoleType;

inline constexpr int kPosts = 4;
/// How a member is obtained (`MoneyType`).
inline constexpr int kDirectly = 2;
inline constexpr int kForDiamonds = 3;

/// The post that a member's `MemberTypes` or `AdditionBuffType` names: "1" to "4", otherwise none.
Post PostOf(std::string_view number);
/// 1 to 4 as a post; None otherwise.
Post GetType(int number);
int UnlockLevel();
bool IsBuilt();

/// The reference of the member on duty; null for `None`.
OperationCenterBaseData* OnDuty(OperationCenterData& staff, Post post);
const OperationCenterBaseData* OnDuty(const OperationCenterData& staff, Post post);
/// The members owned for a post, in the order obtained; null for `None`.
std::vector<OperationCenterBaseData>* Owned(OperationCenterData& staff, Post post);
const std::vector<OperationCenterBaseData>* Owned(const OperationCenterData& staff, Post post);
bool IsOwned(Post post, std::string_view member);

/// The members listed under a post's tab (by `AdditionBuffType`), by bonus from the least, those of
/// equal bonus in the table's order.
std::vector<const OperationCenterConfig*> ListOf(Post post);
/// The row of the member on duty in the post's list; null when nobody is, or when the saved key names
/// no row of that list.
const OperationCenterConfig* OnDutyRow(Post post);

/// How a card of the post's list shows the member.
enum class CardState { Buy, Idle, Posts };
CardState StateOf(Post post, const OperationCenterConfig& member);

/// The bonus as a figure with its unit: "5%", or hours for the offline time, "1.5h".
std::string ValueText(const OperationCenterConfig& member);
/// The figure of a post without anybody on duty: "0%", "0.0h".
std::string NoValueText(Post post);

/// Obtains the member for the post that its `MemberTypes` names: directly, for its price in diamonds,
/// or free (the tutorial). Saves. `NotOpenYet` for a member that cannot be obtained.
std::optional<Refusal> Obtain(const OperationCenterConfig& member, bool free);
/// Puts the member on duty in its post and saves; answers the reference put there.
OperationCenterBaseData PutOnDuty(const OperationCenterConfig& member);

}  // namespace OperationStaff

}  // namespace game
