#pragma once

#include "game/workshop/cars/BaseCar.h"
#include "game/workshop/records/ServiceData.h"

namespace game {

class ServiceTypeUI;

/// A car that wants services, and shows the damage that goes with them.
class CarBase : public BaseCar {
public:
    /// Draws its services from the kinds of bay that have a worker.
    void SetServiceType();

    /// The sparks or the foam of a running job.
    void PlayServiceEff(SERVICE_TYPE type);
    void StopServiceEff(SERVICE_TYPE type);
    /// One piece of damage less.
    void RemoveCarEffect(SERVICE_TYPE type);
    void OnRecovery() override;

    ServiceList serviceDatas;  ///< Still to be done, in working order.
    /// Every service that its test chose, each with how it ended; empty until the test is over.
    ServiceList allServices;
    Ref<ServiceTypeUI> serviceTypeUI;  ///< From the end of its test.
    bool isReadyLeave = false;         ///< It waits at the gate, and will give up.

protected:
    void OnBegin() override;

private:
    /// A part of the body with its clip for being damaged.
    struct Dent {
        Ref<Animator> part;
        std::string_view state;
    };
    /// What shows for one kind of service.
    struct Looks {
        std::vector<Ref<Animator>> dents;
        std::vector<Ref<Node>> effects;
    };

    void SetCarEffect();
    void ShowDamage(SERVICE_TYPE type);
    std::vector<Dent> DentsOf(SERVICE_TYPE type) const;
    void ShowDent(SERVICE_TYPE type, const Dent& dent);
    void Mend(Animator& part) const;
    void AddEffect(SERVICE_TYPE type, std::string_view name, Node& anchor);
    Node& AnchorOf(std::string_view effectName) const;
    Ref<Node> FindJobEffect(SERVICE_TYPE type) const;
    void RemoveAllEffect();

    std::map<SERVICE_TYPE, Looks> looks;
};

}  // namespace game
