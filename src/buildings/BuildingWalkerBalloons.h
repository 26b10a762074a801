#pragma once
// The walker balloons that point at a building or the city advisor: the
// island's balloon factory makes them through IslandBuildingHooks.
#include <memory>

#include "core/Event.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonKinds.h"

namespace Korv {

class CityAdvisor;
class CityAdvisorAdvice;
class Island;
class ResidentialBuilding;

// The first residential building at level 0, standing and not upgrading,
// is told to upgrade.
class UpgradeWalkerBalloon : public WalkerBalloon {
public:
    UpgradeWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                         const WalkerBalloonServices& services, Korv::WalkerType walkerType, Island* island);
    ~UpgradeWalkerBalloon() override;
    bool IsAvailable() const override;
    void OnCollected() override;
    void Release() override;
    ResidentialBuilding* KeptBuilding() const { return _residentialBuilding; }

protected:
    void OnExpired() override;
    void PopupAction() override;

private:
    Island* _island;
    ResidentialBuilding* _residentialBuilding = nullptr;
    Subscription _buildingStateChanged;
};

// Shows the city advisor's advice of the moment it was made.
class AdvisorWalkerBalloon : public WalkerBalloon {
public:
    AdvisorWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                         const WalkerBalloonServices& services, Korv::WalkerType walkerType,
                         CityAdvisor* cityAdvisor);
    bool IsAvailable() const override;
    void OnCollected() override;

private:
    std::shared_ptr<CityAdvisorAdvice> _advice;
};

}  // namespace Korv
