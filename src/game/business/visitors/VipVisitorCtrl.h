#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/business/visitors/VisitorInfo.h"
#include "game/framework/motion/RoleBase.h"

namespace game {

class VipVisitorAnimCtrl;
class VipVisitorDIalog;
class VIPVisitor_OnClick;

/// A VIP: walks to the car show, stands there two minutes with a bubble and a home button, and leaves
/// when its window or chat sends it away or its time is up. A sponsor pays after a video; a car client
/// brings an order of the used-car trade.
class VipVisitorCtrl : public RoleBase {
public:
    static constexpr float kStayTime = 120;
    static constexpr int kSponsorPath = 6;
    static constexpr int kTurnPath = 7;
    static constexpr int kExitPath = 8;

    void InitVipVisitor(std::shared_ptr<VipVisitorInfo> info);

    /// Taps, on the VIP, its bubble or its home button: the sponsor's window, or the client's order.
    void OpenVip();
    /// Sends it away; only while it stays.
    void MoveOutCallBack();

    const std::shared_ptr<VipVisitorInfo>& Info() const { return thisInfo; }
    bool IsStaying() const { return isStaying; }
    bool IsCountingDown() const { return isStopUpdateWaitTime; }
    Seconds WaitTime() const { return waitTime; }
    Ref<VIPVisitor_OnClick> OnClick() const { return visitor_OnClick; }
    Ref<VipVisitorDIalog> Dialog() const { return vipVisitorDIalog; }

private:
    void OnCreate() override;
    void Tick() override;

    void StartMoveToCarShow();
    void GotoCardShowCallBack();
    void StayTime();
    void StartDialog();
    void StopUpdateWaitTimeCallBack(bool resume);
    void GotoGiftMoney();
    void MoveOutCarShow_GiftMoney();
    void MoveOutCarShow_Recycle();
    void RecycleVipVisitor();
    void SetNextCDTime();
    /// Walks path "Visitor_{number}".
    void Walk(int number, void (VipVisitorCtrl::*arrived)());
    void PlayAnim(VisitorState state);

    std::shared_ptr<VipVisitorInfo> thisInfo;
    Ref<VipVisitorAnimCtrl> animCtrl;
    Ref<VipVisitorDIalog> vipVisitorDIalog;
    Ref<BoxCollider> clickCol;
    Ref<VIPVisitor_OnClick> visitor_OnClick;
    Seconds waitTime = 10;
    bool isStopUpdateWaitTime = false;  ///< True while the stay counts down.
    bool isStaying = false;             ///< From its arrival to its leaving.
    float nextCdAnswer = 0;             ///< Of the order that it brought last as a car client.
};

/// Plays a VIP's animator, at its speed times the speed factor for the visit.
class VipVisitorAnimCtrl : public Component {
public:
    void Init(float speedFactor);
    /// "Gift" for the gift, "Stand" for the stay, "Walk" for the rest.
    void DoAni(VisitorState state);
    void ResetAniSpeed();

private:
    static constexpr Seconds kAnimFadeTime = 0.1f;

    void OnCreate() override;

    Ref<Animator> animator;
    float orgAniSpeed = 1;
};

}  // namespace game
