/*
 * Reads building packs from the event's property lines, announces them and grants the buildings
 * that were bought. ParseProperties builds a dictionary and from it the event data with its packs;
 * one bad pack makes the whole parse return null, and the event then counts as invalid. Only the
 * property lines and the last announcement time are stored, so a restored event parses its packs
 * again. Valid data goes into the popup request, and purchases come back to
 * BuildingPackProductConsumer, where both the store path and the currency path end in
 * EarnBuildings.
 */
#include "liveops/BuildingPackLiveOpsEvent.h"

#include <stdexcept>

#include "content/localization/Localization.h"
#include "content/properties/PropertiesDictionary.h"
#include "content/properties/PropertiesParser.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "liveops/BuildingPackEventPopupRequest.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "shop/types/IAPStore.h"

namespace Korv {

namespace {

// {"a", "b"} gives "a,b". An empty list gives an empty text, so both callers put their own wording
// in its place.
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ",") + key;
    return text;
}

}  // namespace

// Pack data.

BuildingPackData::BuildingPackData(const PropertiesDictionary& propsDict, std::string baseKey,
                                   const ILiveOpsWarehouse& warehouse)
    : BaseProperties(propsDict, std::move(baseKey)), _warehouse(warehouse) {
    _imageId = GetProperty<std::string>(ImageIdKey, std::string(UnknownString));
}

// Called from the derived constructors, because each kind gets its keys from a different place.
// One bad key leaves the pack with no buildings at all, which makes it invalid.
void BuildingPackData::UpdateBuildings(const std::vector<std::string>& buildingKeys) {
    std::vector<std::string> buildings;
    if (TryConvertBuildingKeys(buildingKeys, _warehouse, buildings))
        _buildings.insert(_buildings.end(), buildings.begin(), buildings.end());
    else
        _buildings.clear();
}

bool BuildingPackData::TryConvertBuildingKeys(const std::vector<std::string>& buildingKeys,
                                              const ILiveOpsWarehouse& warehouse, std::vector<std::string>& buildings) {
    // Cleared first, so whatever the caller had in the list is lost even when the call fails.
    buildings.clear();
    if (buildingKeys.empty()) {
        Log::Error("No buildings available");
        return false;
    }
    for (const std::string& key : buildingKeys) {
        if (!warehouse.FindBuildingType(key)) {
            Log::Error("Cannot find building with key: " + key);
            // Drops the keys already accepted: for a, b and an unknown x, the first two were added
            // before x failed.
            buildings.clear();
            return false;
        }
        buildings.push_back(key);
    }
    return true;
}

std::string BuildingPackData::ToString() const {
    return "Buildings: " + (_buildings.empty() ? std::string("None") : Joined(_buildings));
}

BuildingPackCurrencyData::BuildingPackCurrencyData(const PropertiesDictionary& propsDict, std::string baseKey,
                                                   const ILiveOpsWarehouse& warehouse)
    : BuildingPackData(propsDict, std::move(baseKey), warehouse) {
    // A missing price becomes Currency::Invalid, which IsValid then refuses.
    _price = GetProperty<Currency>(PriceKey, Currency::Invalid);
    UpdateBuildings(GetProperty<std::vector<std::string>>(BuildingsKey, {}));
}

std::string BuildingPackCurrencyData::ToString() const {
    return BuildingPackData::ToString() + ", Price: " + _price.ToString();
}

bool BuildingPackCurrencyData::IsValid() const {
    return BuildingPackData::IsValid() && _price.IsValid() && _price.Value > 0;
}

BuildingPackIAPData::BuildingPackIAPData(const PropertiesDictionary& propsDict, std::string baseKey,
                                         const ILiveOpsWarehouse& warehouse, IAPStore* iapStore)
    : BuildingPackData(propsDict, std::move(baseKey), warehouse) {
    const std::string name = GetProperty<std::string>(GameProductNameKey, std::string(UnknownString));
    // Without a store the product stays null, so the pack is invalid and the event's parse fails
    // with it.
    if (iapStore) {
        _storeProduct = iapStore->FindProduct(
            [&](const Korv5StoreProduct& p) {
                return p.Category() == StoreProductCategory::BuildingPack && p.GameProductName() == name;
            },
            false);
    }
    // The buildings of a store pack come from the product, not from the event's properties. With
    // no product the list simply stays empty.
    if (_storeProduct) UpdateBuildings(_storeProduct->Buildings());
}

std::string BuildingPackIAPData::ToString() const {
    return BuildingPackData::ToString() + ", Store Product: " +
           (_storeProduct ? _storeProduct->Identifier() : std::string("Invalid"));
}

bool BuildingPackIAPData::IsValid() const { return BuildingPackData::IsValid() && _storeProduct != nullptr; }

// The base is built before _propsDict, so propsDict is dereferenced before it is moved from. The
// body must use the member, as the parameter is empty by then.
BuildingPackEventData::BuildingPackEventData(std::shared_ptr<PropertiesDictionary> propsDict,
                                             const ILiveOpsWarehouse& warehouse, IAPStore* iapStore)
    : BaseProperties(*propsDict, PropertiesBaseKey), _propsDict(std::move(propsDict)) {
    _announcementCooldownHours = GetProperty<double>(AnnouncementCooldownHoursKey, 4.0, true);
    // With no packs key the loop does not run, and the event has data but nothing to sell.
    for (const std::string& packKey : GetProperty<std::vector<std::string>>(PackKeysKey, {})) {
        // A pack without a type gets an empty text, which matches neither kind and so throws
        // below.
        const std::string_view type = _propsDict->HasKey(packKey, "type") ? _propsDict->GetValue(packKey, "type") : "";
        BuildingPackDataPtr pack;
        if (type == BuildingPackCurrencyData::TypeKey)
            pack = std::make_shared<BuildingPackCurrencyData>(*_propsDict, packKey, warehouse);
        else if (type == BuildingPackIAPData::TypeKey)
            pack = std::make_shared<BuildingPackIAPData>(*_propsDict, packKey, warehouse, iapStore);
        else
            throw std::runtime_error("Invalid building pack type: " + std::string(type));
        // Throwing gives up the whole event rather than this one pack; ParseProperties turns the
        // exception into a logged error and null.
        if (!pack->IsValid()) throw std::runtime_error("Building pack is invalid: " + pack->ToString());
        _buildingPacks.push_back(std::move(pack));
    }
}

std::shared_ptr<BuildingPackEventData> BuildingPackEventData::ParseProperties(
    const std::vector<std::string>& eventProperties, const ILiveOpsWarehouse& warehouse, IAPStore* iapStore) {
    // Covers both steps, reading the lines and building the packs, so neither kind of failure
    // reaches the event's constructors.
    try {
        auto dictionary =
            std::make_shared<PropertiesDictionary>(PropertiesParser::ParsePropertyFileFormat(eventProperties));
        return std::make_shared<BuildingPackEventData>(std::move(dictionary), warehouse, iapStore);
    } catch (const std::exception& e) {
        Log::Error(std::string("Failed to parse BuildingPackEventData properties:\n") + e.what());
        return nullptr;
    }
}

// The event.

const StoredFields<BuildingPackLiveOpsEvent>& BuildingPackLiveOpsEvent::Fields() {
    // Built once, on first use. Reading and writing share this table, so the keys cannot drift
    // apart. The announcement time is paired with the event's start, the same value a new event
    // begins with.
    static const StoredFields<BuildingPackLiveOpsEvent> fields{
        Stored(LastShownStartAnnouncementDateTimeKey, &BuildingPackLiveOpsEvent::_lastShownStartAnnouncementDateTime,
               [](const BuildingPackLiveOpsEvent& e) { return e.StartDateTime(); }),
        Stored(EventPropertiesKey, &BuildingPackLiveOpsEvent::_eventProperties, std::vector<std::string>{})};
    return fields;
}

// Members are set in the order they are declared, so _eventProperties is filled before
// ParseProperties reads it. Keep that order in the class.
BuildingPackLiveOpsEvent::BuildingPackLiveOpsEvent(const LiveOpsEventTiming& timing,
                                                   const LiveOpsEventServices& services,
                                                   const ILiveOpsWarehouse& warehouse, IAPStore* iapStore,
                                                   std::vector<std::string> eventProperties)
    : LiveOpsEvent(timing, services),
      _eventProperties(std::move(eventProperties)),
      _lastShownStartAnnouncementDateTime(StartDateTime()),
      _eventData(BuildingPackEventData::ParseProperties(_eventProperties, warehouse, iapStore)) {}

BuildingPackLiveOpsEvent::BuildingPackLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                                                   const ILiveOpsWarehouse& warehouse, IAPStore* iapStore)
    : LiveOpsEvent(storage, services) {
    Fields().Read(*this, Storage());
    // Must come after Read, which fills _eventProperties. The keys are looked up again, so an
    // event that was valid when stored becomes invalid if a building or product is no longer
    // found.
    _eventData = BuildingPackEventData::ParseProperties(_eventProperties, warehouse, iapStore);
}

bool BuildingPackLiveOpsEvent::IsValid() const { return LiveOpsEvent::IsValid() && _eventData != nullptr; }

// The static_cast checks nothing itself, so the base comparison has to stay first. Beyond the
// base, only the property lines count; the last announcement time does not.
bool BuildingPackLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    return LiveOpsEvent::Equals(other) &&
           LiveOpsEventsUtility::CompareProperties(static_cast<const BuildingPackLiveOpsEvent*>(other)->_eventProperties, _eventProperties);
}

StorageDictionary BuildingPackLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

void BuildingPackLiveOpsEvent::EnterActiveState() {
    LiveOpsEvent::EnterActiveState();
    // Also guards the use of _eventData below, which is null after a failed parse.
    if (!IsValid()) return;
    const double hours = (AntiCheatDateTime::UtcNow() - _lastShownStartAnnouncementDateTime).TotalHours();
    // With a cooldown of 4 hours and a start at 10:00, entering at 13:00 gives 3 and shows
    // nothing, while 15:00 gives 5 and shows the popup. Exactly 4 is not enough.
    if (hours > _eventData->AnnouncementCooldownHours()) {
        // The time is taken when the callback runs, not when the popup is asked for, so an attempt
        // that never calls back does not restart the cooldown.
        TryShowStartAnnouncementPopup([this, alive = _life.Watch()] {
            if (alive.Alive()) _lastShownStartAnnouncementDateTime = AntiCheatDateTime::UtcNow();
        });
    }
}

// The result and the request are separate answers: the result is the flag set by
// GetStartAnnouncementAsset, while the request is null unless the asset is loaded and the packs
// were parsed. The callback is moved only when a request is made.
bool BuildingPackLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded && _eventData ? std::make_shared<BuildingPackEventPopupRequest>(
                                         loaded, std::move(closeCallback), EndDateTime(), _eventData->BuildingPacks())
                                   : nullptr;
    return hasAsset;
}

// The consumer.

bool BuildingPackProductConsumer::CanConsumeProduct(const Korv5StoreProduct& product) const {
    // The same category that BuildingPackIAPData searches for, so a pack's product is one this
    // consumer accepts.
    return product.Category() == StoreProductCategory::BuildingPack;
}

Translation::ILocalizedStringPtr BuildingPackProductConsumer::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct&) const {
    return Translation::Localization::Key("buildings_placed_storage");
}

// All keys are checked before the first building is granted. A product with three keys, one of
// them unknown, grants nothing and returns false.
bool BuildingPackProductConsumer::ConsumeProduct(const Korv5StoreProduct& product) {
    std::vector<std::string> buildings;
    if (!BuildingPackData::TryConvertBuildingKeys(product.Buildings(), _warehouse, buildings)) {
        Log::Error("Can't consume product '" + product.Title() + "' because the building keys could not be parsed: " +
                   (product.Buildings().empty() ? std::string("No building keys available") : Joined(product.Buildings())));
        return false;
    }
    EarnBuildings(buildings);
    return true;
}

// The callback holds its own copy of the building list, so it does not need the pack to be alive
// when it runs.
void BuildingPackProductConsumer::PurchaseBuildingPack(const BuildingPackCurrencyData& pack) {
    // Earned from the callback: after a top-up in the shop popup the spend
    // succeeds later, and the buildings must come then too.
    _gameState.SpendCurrencies(pack.Price(), 0, true, CurrenciesSpentReason::BuildingPack,
                               [this, buildings = pack.Buildings()](bool success, CurrenciesPtr, StorePurchasePtr) {
                                   // A failed spend grants nothing.
                                   if (success) EarnBuildings(buildings);
                               });
}

// Saves one building per entry, so a pack listing a, a and b makes three saves, two of them for a.
void BuildingPackProductConsumer::EarnBuildings(const std::vector<std::string>& buildings) {
    for (const std::string& building : buildings) _warehouse.SaveNewBuilding(building, WarehouseSource::BuildingPack);
}

}  // namespace Korv
