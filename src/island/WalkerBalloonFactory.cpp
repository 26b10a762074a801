/*
 * Owns the data of the balloon groups and kinds of an island and makes balloons from it. The
 * constructor builds the groups first, then ties each kind to its group and to its own part of the
 * storage. CreateBalloon looks up the kind's data and picks the class by balloon type; it does not
 * ask whether the balloon is available, which is left to the caller. Serialize gathers the kinds'
 * data back into the storage, while the groups' counts are not saved.
 */
#include "island/WalkerBalloonFactory.h"

#include <utility>

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "island/IslandBuildingHooks.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "island/WalkerBalloonGroupProperties.h"

namespace Korv {

namespace {
// The name is also the storage key of a kind's data, so renaming an enum value would cut its saved
// cooldowns loose.
std::string NameOf(WalkerBalloonType type) { return EnumNames<WalkerBalloonType>::Name(type); }
}  // namespace

WalkerBalloonFactory::WalkerBalloonFactory(
    StorageDictionary storage, const WalkerBalloonServices& services, CityAdvisor* cityAdvisor, Multipliers* serverMultipliers,
    PresentsEventManager* presentsEventManager, LiveOpsEventQueryManager* liveOpsEventQueryManager, Island* island,
    const std::vector<std::shared_ptr<WalkerBalloonGroupProperties>>& walkerBalloonGroupProperties,
    const std::vector<std::shared_ptr<WalkerBalloonProperties>>& walkerBalloonProperties)
    : _storage(std::move(storage)),
      _services(services),
      _cityAdvisor(cityAdvisor),
      _serverMultipliers(serverMultipliers),
      _presentsEventManager(presentsEventManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _island(island) {
    // The groups must all be in place before the kinds below, which look theirs up and keep a
    // plain pointer to it.
    for (const auto& group : walkerBalloonGroupProperties) {
        if (group) _groupData[group->GroupType()] = std::make_unique<WalkerBalloonGroupData>(group);
    }
    for (const auto& properties : walkerBalloonProperties) {
        if (!properties) continue;
        auto group = _groupData.find(properties->GroupType());
        if (group == _groupData.end()) {
            Log::Error(Fmt("Could not find walker balloon group type `{0}` for balloon `{1}`",
                           NameOf(properties->GroupType()), NameOf(properties->BalloonType())));
            // A kind without a group gets no data, so CreateBalloon later returns null for it.
            continue;
        }
        // The kind's saved values come from the sub-dictionary under its name, the same key
        // Serialize writes to. Should two entries share a balloon type, the later one replaces the
        // earlier.
        _walkerBalloonData[properties->BalloonType()] = std::make_unique<WalkerBalloonData>(
            _storage.GetStorageDict(NameOf(properties->BalloonType())), group->second.get(), services.gameState,
            properties);
    }
}

// The map keeps ownership; the pointer is good for as long as the factory holds the entry. Null
// means the kind was not set up.
WalkerBalloonData* WalkerBalloonFactory::GetData(WalkerBalloonType type) const {
    auto it = _walkerBalloonData.find(type);
    return it == _walkerBalloonData.end() ? nullptr : it->second.get();
}

WalkerBalloonGroupData* WalkerBalloonFactory::GetGroupData(WalkerBalloonType groupType) const {
    auto it = _groupData.find(groupType);
    return it == _groupData.end() ? nullptr : it->second.get();
}

// Returns null, with a logged error unless the properties themselves are null, when no balloon can
// be made. A balloon keeps a plain pointer to its kind's data, so the factory has to outlive the
// balloons that still use it.
WalkerBalloonPtr WalkerBalloonFactory::CreateBalloon(const std::shared_ptr<const WalkerBalloonProperties>& properties,
                                                     WalkerType walkerType) {
    if (!properties) return nullptr;
    WalkerBalloonData* data = GetData(properties->BalloonType());
    if (!data) {
        Log::Error(Fmt("Could not find `{0}` for `{1}`", "WalkerBalloonData", NameOf(properties->BalloonType())));
        return nullptr;
    }
    const WalkerBalloonServices& s = _services;
    switch (properties->BalloonType()) {
        case WalkerBalloonType::Upgrade:
            // Upgrade and advisor balloons are made through hooks, so this file needs no knowledge
            // of their classes.
            return IslandBuildingHooks::Get().createUpgradeBalloon(data, properties, s, walkerType, _island);
        case WalkerBalloonType::Community:
            return std::make_shared<CommunityWalkerBalloon>(data, properties, s, walkerType, _island);
        case WalkerBalloonType::Residential:
            return std::make_shared<ResidentialWalkerBalloon>(data, properties, s, walkerType, _island);
        case WalkerBalloonType::Unemployed:
            return std::make_shared<UnemployedWalkerBalloon>(data, properties, s, walkerType, _island);
        case WalkerBalloonType::Cash:
            return std::make_shared<CashWalkerBalloon>(data, properties, s, walkerType);
        case WalkerBalloonType::XP:
            return std::make_shared<XPWalkerBalloon>(data, properties, s, walkerType, _serverMultipliers,
                                                     _liveOpsEventQueryManager);
        case WalkerBalloonType::Advisor:
            return IslandBuildingHooks::Get().createAdvisorBalloon(data, properties, s, walkerType, _cityAdvisor);
        case WalkerBalloonType::SilverKey:
            // This balloon needs the key amounts, which the base properties do not have. When the
            // cast fails, the break leads to the error below instead of a balloon without a range.
            if (auto p = std::dynamic_pointer_cast<const SilverKeyBalloonProperties>(properties))
                return std::make_shared<SilverKeyWalkerBalloon>(data, p, s, walkerType);
            break;
        case WalkerBalloonType::FishingRod:
            return std::make_shared<FishingRodWalkerBalloon>(data, properties, s, walkerType);
        case WalkerBalloonType::Present:
            // The same check as for the silver key, here for the present's own properties.
            if (auto p = std::dynamic_pointer_cast<const PresentWalkerBalloonProperties>(properties))
                return std::make_shared<PresentWalkerBalloon>(data, p, s, walkerType, _presentsEventManager);
            break;
    }
    // Also a silver-key or present kind whose entry is not under its own
    // base key, so its properties lack the amounts.
    Log::Error(Fmt("Unknown balloonType: {0}", NameOf(properties->BalloonType())));
    return nullptr;
}

StorageDictionary WalkerBalloonFactory::Serialize() const {
    // Kinds skipped in the constructor are not in this map, so whatever the storage holds under
    // their names is not rewritten here.
    for (const auto& [type, data] : _walkerBalloonData) _storage.Set(NameOf(type), *data);
    return _storage;
}

}  // namespace Korv
