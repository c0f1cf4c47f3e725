#pragma once

#include "game/framework/scene/ObjOnClick.h"

namespace game {

class VipVisitorCtrl;

/// The tap target of a VIP, which also answers its home button while it stays.
class VIPVisitor_OnClick : public ObjOnClick {
public:
    void InitData(VipVisitorCtrl& vip);
    void OnClick() override;

private:
    void OnCreate() override;
    void OpenClickGift();
    void OpenClickVip();

    Ref<VipVisitorCtrl> visitorCtrl;
};

}  // namespace game
