#pragma once
// Builds the walker balloons of one of the player's islands and owns the
// per-kind and per-group data they share; writes the per-kind data into the
// island's save, one dictionary per kind name.
#include <map>
#include <memory>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "island/WalkerBalloonData.h"
#include "island/WalkerBalloonKinds.h"

namespace Korv {

class CityAdvisor;

class WalkerBalloonFactory {
public:
    WalkerBalloonFactory(StorageDictionary storage, const WalkerBalloonServices& services, CityAdvisor* cityAdvisor,
                         Multipliers* serverMultipliers, PresentsEventManager* presentsEventManager,
                         LiveOpsEventQueryManager* liveOpsEventQueryManager, Island* island,
                         const std::vector<std::shared_ptr<WalkerBalloonGroupProperties>>& walkerBalloonGroupProperties,
                         const std::vector<std::shared_ptr<WalkerBalloonProperties>>& walkerBalloonProperties);
    WalkerBalloonFactory(const WalkerBalloonFactory&) = delete;
    WalkerBalloonFactory& operator=(const WalkerBalloonFactory&) = delete;

    // Null, logged, for a kind without data or an unknown kind.
    WalkerBalloonPtr CreateBalloon(const std::shared_ptr<const WalkerBalloonProperties>& properties,
                                   WalkerType walkerType);
    // Null for a kind without data.
    WalkerBalloonData* GetData(WalkerBalloonType type) const;
    WalkerBalloonGroupData* GetGroupData(WalkerBalloonType groupType) const;

    StorageDictionary Serialize() const;

private:
    StorageDictionary _storage;
    WalkerBalloonServices _services;
    CityAdvisor* _cityAdvisor;
    Multipliers* _serverMultipliers;
    PresentsEventManager* _presentsEventManager;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
    Island* _island;
    std::map<WalkerBalloonType, std::unique_ptr<WalkerBalloonGroupData>> _groupData;
    std::map<WalkerBalloonType, std::unique_ptr<WalkerBalloonData>> _walkerBalloonData;
};

}  // namespace Korv
