#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/business/visitors/VisitorInfo.h"
#include "game/framework/core/Singleton.h"

namespace game {

class VisitorCtrl;
class VipVisitorCtrl;
struct VisitorWordConfig;

/// Sends the car show its visitors, one every few seconds by day, and one VIP at a time from the level
/// that has them. It owns the visitors' and the VIPs' records, which every visit reuses.
class VisitorMgr : public Component, public SceneSingleton<VisitorMgr> {
public:
    static constexpr int kMostVisitors = 99;
    static constexpr int kFirstVipLevel = 3;
    static constexpr int kFirstCarClientLevel = 7;
    /// Up to this level visitors come at night too, as there is none.
    static constexpr int kLastLevelWithoutNight = 6;

    // Taking back what comes home from a visit
    void RecoveObj(VisitorCtrl& visitor);
    void RecoverVipObj(VipVisitorCtrl& vip);

    // Draws
    /// A line of that kind, untranslated; the first of the NoCarDialog lines for another kind.
    std::string SetDialog(SatisfactionEnum state) const;
    /// By the weights of the player's level.
    static CarQuality GetVisitorWeight();
    /// 1 to 5 by the weights of `BoothPropConfig` row `rowIndex`; 0 without the table.
    static int GetTrackSpaceIndex(int rowIndex);
    /// Shows one of the looks of the visitor's quality, or none for another quality.
    Ref<Node> SetVisitorShow(const VisitorInfo& info, Node& model) const;
    static VipTaskType GetVipTaskType(int configured);

    int VisitorMaxCount() const { return std::min(visitorMaxCount, kMostVisitors); }
    int VipVisitorCount() const { return vipVisitorMaxCount; }

    float createInterval = 5;  ///< Seconds to the next visitor.
    float createVipInterval = 5;
    float refrshVisitorMinTime = 6;
    float refrshVisitorMaxTime = 6;
    float refrshVipVisitorMinTime = 60;
    float refrshVipVisitorMaxTime = 60;
    float refrshNextVipCD = 0;  ///< Before a car client may come again.
    bool CreateVisitorState = false;
    bool isAcceptTask = false;  ///< A car client's order runs.
    bool isTest = false;        ///< Every VIP is a car client.

private:
    using Looks = std::array<std::string_view, 3>;

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    void WarmVipModels();
    void CreateVisitor();
    void CreateVipVisitor();
    void StartRecycleVip();
    void StartDropMoneyVip();
    /// From `pool`, not the one that left last unless it is the only one.
    void StartVip(std::vector<std::shared_ptr<VipVisitorInfo>>& pool, bool withOrder);
    void RetimeVip();

    void OnCarShowState(bool open) { CreateVisitorState = open; }
    void OnAcceptTask(bool accepted) { isAcceptTask = accepted; }
    void OnNextCdTime(float seconds) { refrshNextVipCD = seconds; }

    int visitorMaxCount = 0;
    int vipVisitorMaxCount = 0;
    std::shared_ptr<VipVisitorInfo> lastVipVisitor;  ///< Compared by identity.
    std::vector<std::shared_ptr<VisitorInfo>> visitorInfoPool;
    std::vector<std::shared_ptr<VipVisitorInfo>> vipVisitorInfoRecyclePool;
    std::vector<std::shared_ptr<VipVisitorInfo>> vipVisitorInfoDropMoneyPool;
    std::vector<const VisitorWordConfig*> satisfactionList;
    std::vector<const VisitorWordConfig*> dissatisfactionList;
    std::vector<const VisitorWordConfig*> noCarDialogList;
};

}  // namespace game
