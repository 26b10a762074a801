#pragma once
// The ten kinds of walker balloon. Reward kinds (cash, XP, silver keys,
// fishing rod, presents) grant currency when tapped; exclamation kinds
// (upgrade, community, residential, unemployed, advisor) open a hint. The
// upgrade and advisor kinds point at a home or the city advisor, so they
// are the buildings' (buildings/BuildingWalkerBalloons.h).
#include <memory>

#include "core/Event.h"
#include "island/WalkerBalloon.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

class Island;
class Multipliers;
class LiveOpsEventQueryManager;
class PresentWalkerBalloonProperties;
class SilverKeyBalloonProperties;

// The constructor inputs every kind shares, in the base constructor's order.
struct WalkerBalloonServices {
    GameState* gameState = nullptr;
    GameStats* gameStats = nullptr;
    PopupManager* popupManager = nullptr;
    RoutineRunner* routineRunner = nullptr;
    GameEventSequenceManager* gameEventSequenceManager = nullptr;
};

// A hint while one of the island's totals outgrows another: a tap explains
// the gap and opens the shop's tab of the kind that closes it.
struct CityHint;
class CityHintWalkerBalloon : public WalkerBalloon {
public:
    bool IsAvailable() const override;
    void OnCollected() override;

protected:
    CityHintWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                          const WalkerBalloonServices& services, Korv::WalkerType walkerType, Island* island,
                          const CityHint& hint);
    void PopupAction() override;

private:
    Island* _island;
    const CityHint* _hint;
};

// Housing outgrows happiness: build community buildings.
class CommunityWalkerBalloon : public CityHintWalkerBalloon {
public:
    CommunityWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                           const WalkerBalloonServices& services, Korv::WalkerType walkerType, Island* island);
};

// Jobs outgrow housing: build homes.
class ResidentialWalkerBalloon : public CityHintWalkerBalloon {
public:
    ResidentialWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                             const WalkerBalloonServices& services, Korv::WalkerType walkerType, Island* island);
};

// People outnumber jobs: build commercial buildings.
class UnemployedWalkerBalloon : public CityHintWalkerBalloon {
public:
    UnemployedWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                            const WalkerBalloonServices& services, Korv::WalkerType walkerType, Island* island);
};

class CashWalkerBalloon : public WalkerBalloon {
public:
    CashWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                      const WalkerBalloonServices& services, Korv::WalkerType walkerType);
    void OnCollected() override;
};

// Not offered at the highest level.
class XPWalkerBalloon : public WalkerBalloon {
public:
    XPWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                    const WalkerBalloonServices& services, Korv::WalkerType walkerType, Multipliers* serverMultipliers,
                    LiveOpsEventQueryManager* liveOpsEventQueryManager);
    bool IsAvailable() const override;
    void OnCollected() override;

private:
    Multipliers* _serverMultipliers;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
};

class SilverKeyWalkerBalloon : public WalkerBalloon {
public:
    SilverKeyWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const SilverKeyBalloonProperties> properties,
                           const WalkerBalloonServices& services, Korv::WalkerType walkerType);
    void OnCollected() override;

private:
    int _minKeys;
    int _maxKeys;
};

class FishingRodWalkerBalloon : public WalkerBalloon {
public:
    FishingRodWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                            const WalkerBalloonServices& services, Korv::WalkerType walkerType);
    void OnCollected() override;
};

// Only while the presents event is enabled; it expires when the event is not.
class PresentWalkerBalloon : public WalkerBalloon {
public:
    PresentWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const PresentWalkerBalloonProperties> properties,
                         const WalkerBalloonServices& services, Korv::WalkerType walkerType,
                         PresentsEventManager* presentsEventManager);
    // Subscribes to the event's state changes on success.
    bool IsAvailable() const override;
    void OnCollected() override;
    void Release() override { _eventStateChanged.Reset(); }

protected:
    void OnExpired() override;

private:
    std::shared_ptr<PresentsEvent> _presentsEvent;
    int _minAmount;
    int _maxAmount;
    mutable Subscription _eventStateChanged;
};

}  // namespace Korv
