/*
 * Keeps the rules for the centre's staff on top of one saved record, which has a single on-duty
 * reference and a list of owned members for each post. Config rows name their post as text, PostOf
 * turns that into the enum, and OnDuty and Owned turn the enum into the matching field. Obtain
 * adds to the owned list and PutOnDuty overwrites the on-duty reference; both save. The remaining
 * functions read that record against the config table to give the windows their lists, states and
 * figures.
 */
#include "game/business/operations/OperationStaff.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/text/Figures.h"

namespace game::OperationStaff {

namespace {

constexpr double kMinutesAnHour = 60;

OperationCenterData& Staff() {
    return *GameDataMgr::Instance().operationCenterData;
}

}  // namespace

Post PostOf(std::string_view number) {
    int value = 0;
    const auto* end = number.data() + number.size();
    const auto [rest, error] = std::from_chars(number.data(), end, value);
    // The whole text must be a number: "3" gives AddOffLineTime, while "3a" stops before its end
    // and gives None. A number outside 1 to 4, such as "5", is turned into None by GetType.
    if (error != std::errc() || rest != end) return Post::None;
    return GetType(value);
}

Post GetType(int number) {
    return number >= 1 && number <= kPosts ? static_cast<Post>(number) : Post::None;
}

int UnlockLevel() {
    return GameConfigDataBase::Require<ServiceUnlockConfig>(1).Operation;
}

bool IsBuilt() {
    return GameDataMgr::Instance().otherBuildData->operationCenterData.isUnlock;
}

const OperationCenterBaseData* OnDuty(const OperationCenterData& staff, Post post) {
    switch (post) {
        case Post::OnLine: return &staff.curOnLine;
        case Post::OffLine: return &staff.curOffLine;
        case Post::AddOffLineTime: return &staff.curAddOffLineTime;
        case Post::InteractuionTime: return &staff.curInteractuionTime;
        default: return nullptr;
    }
}

OperationCenterBaseData* OnDuty(OperationCenterData& staff, Post post) {
    // `staff` came in non-const, so the const may be cast away from the answer, and the switch
    // over the posts is written only once.
    return const_cast<OperationCenterBaseData*>(OnDuty(std::as_const(staff), post));
}

const std::vector<OperationCenterBaseData>* Owned(const OperationCenterData& staff, Post post) {
    switch (post) {
        case Post::OnLine: return &staff.onLineConfigs;
        case Post::OffLine: return &staff.offLineConfigs;
        case Post::AddOffLineTime: return &staff.addOffLineTimeConfigs;
        case Post::InteractuionTime: return &staff.interactuionTimeConfigs;
        default: return nullptr;
    }
}

std::vector<OperationCenterBaseData>* Owned(OperationCenterData& staff, Post post) {
    return const_cast<std::vector<OperationCenterBaseData>*>(Owned(std::as_const(staff), post));
}

bool IsOwned(Post post, std::string_view member) {
    const auto* owned = Owned(std::as_const(Staff()), post);
    // An entry without a member matches nobody, and None has no list, so it owns nobody.
    return owned != nullptr && std::ranges::any_of(*owned, [member](const OperationCenterBaseData& entry) {
               return entry.menber && *entry.menber == member;
           });
}

std::vector<const OperationCenterConfig*> ListOf(Post post) {
    std::vector<const OperationCenterConfig*> list;
    if (post == Post::None) return list;
    for (const OperationCenterConfig* row : GameConfigDataBase::GetConfigDatas<OperationCenterConfig>()) {
        if (PostOf(row->AdditionBuffType) == post) list.push_back(row);
    }
    // The sort must be stable to keep the table's order among equals: bonuses 10, 5, 5 become the
    // first 5, the second 5, then 10.
    std::ranges::stable_sort(list, {}, &OperationCenterConfig::AdditionBuffValue);
    return list;
}

const OperationCenterConfig* OnDutyRow(Post post) {
    const OperationCenterBaseData* onDuty = OnDuty(std::as_const(Staff()), post);
    if (onDuty == nullptr || !onDuty->menber) return nullptr;
    // The saved key is searched for only in this post's list, so a key whose row belongs to
    // another post's list counts as nobody on duty.
    for (const OperationCenterConfig* row : ListOf(post)) {
        if (row->Member == *onDuty->menber) return row;
    }
    return nullptr;
}

CardState StateOf(Post post, const OperationCenterConfig& member) {
    const OperationCenterBaseData* onDuty = OnDuty(std::as_const(Staff()), post);
    // Being on duty is tested before being owned, since a member on duty is normally in the owned
    // list too and would otherwise show as idle. An empty reference equals no member.
    if (onDuty != nullptr && onDuty->menber == member.Member) return CardState::Posts;
    return IsOwned(post, member.Member) ? CardState::Idle : CardState::Buy;
}

std::string ValueText(const OperationCenterConfig& member) {
    if (PostOf(member.AdditionBuffType) != Post::AddOffLineTime) {
        return Figures::Percent(member.AdditionBuffValue);
    }
    // The offline bonus is stored in minutes; fractions of a minute are dropped before the
    // division, so 90.7 becomes 90 and then 1.5 hours.
    return Figures::SignedHours(0, std::trunc(member.AdditionBuffValue) / kMinutesAnHour);
}

std::string NoValueText(Post post) {
    return post == Post::AddOffLineTime ? Figures::SignedHours(0, 0) : Figures::Percent(0);
}

std::optional<Refusal> Obtain(const OperationCenterConfig& member, bool free) {
    Terms terms{.isOpen = member.MoneyType == kDirectly || member.MoneyType == kForDiamonds};
    // Only a diamond member that is not given free gets a price, cut to whole diamonds. With
    // `free`, the terms stay open with no price.
    if (member.MoneyType == kForDiamonds && !free) {
        terms.prices.push_back(Price::Diamonds(static_cast<std::int64_t>(std::trunc(member.NeedMoney))));
    }
    return Take(terms, [&member] {
        const Post post = PostOf(member.MemberTypes);
        // A member already owned is not added twice, so the list keeps one entry for each.
        if (auto* owned = Owned(Staff(), post); owned != nullptr && !IsOwned(post, member.Member)) {
            owned->push_back({post, member.Member});
        }
        GameDataMgr::Instance().SaveOperationCenterData();
    });
}

OperationCenterBaseData PutOnDuty(const OperationCenterConfig& member) {
    const Post post = GetType(static_cast<int>(PostOf(member.MemberTypes)));
    const OperationCenterBaseData posted{post, member.Member};
    // Whoever held the post is simply overwritten and stays in the owned list, so they show as
    // idle afterwards. Ownership is not checked here; callers offer this only for members already
    // obtained.
    if (OperationCenterBaseData* onDuty = OnDuty(Staff(), post)) *onDuty = posted;
    GameDataMgr::Instance().SaveOperationCenterData();
    return posted;
}

}  // namespace game::OperationStaff
