#pragma once
// The building pack event: packs of buildings sold for an in-game currency
// or as store products while it runs. The packs come with the event as
// lines of the balancing format, read into a dictionary of their own (never
// merged into the game's balancing). Its start announcement is the pack
// popup, which comes back as a reminder after its cooldown.
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "economy/money/Currency.h"
#include "liveops/ILiveOpsWarehouse.h"
#include "liveops/LiveOpsEvent.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameState;
class IAPStore;
class Korv5StoreProduct;
class PropertiesDictionary;

// One pack. Its buildings are base keys the warehouse knows.
class BuildingPackData : public BaseProperties {
public:
    static constexpr const char* ImageIdKey = "imageId";

    const std::string& ImageId() const { return _imageId; }
    const std::vector<std::string>& Buildings() const { return _buildings; }
    // "Buildings: a,b" (or "None"), then the kind's own part.
    virtual std::string ToString() const;
    virtual bool IsValid() const { return !_buildings.empty(); }

    // The keys in order (a key listed twice counts twice); false and none
    // when the list is empty or a key names no building, with the error.
    static bool TryConvertBuildingKeys(const std::vector<std::string>& buildingKeys, const ILiveOpsWarehouse& warehouse,
                                       std::vector<std::string>& buildings);

protected:
    BuildingPackData(const PropertiesDictionary& propsDict, std::string baseKey, const ILiveOpsWarehouse& warehouse);
    void UpdateBuildings(const std::vector<std::string>& buildingKeys);

private:
    const ILiveOpsWarehouse& _warehouse;
    std::string _imageId;
    std::vector<std::string> _buildings;
};

class BuildingPackCurrencyData : public BuildingPackData {
public:
    static constexpr const char* TypeKey = "buildingPackCurrency";
    static constexpr const char* PriceKey = "price";
    static constexpr const char* BuildingsKey = "buildings";

    BuildingPackCurrencyData(const PropertiesDictionary& propsDict, std::string baseKey,
                             const ILiveOpsWarehouse& warehouse);
    const Currency& Price() const { return _price; }
    std::string ToString() const override;
    // Buildings and a real price above 0: a negative spend would be refused
    // and a free one would give the buildings away.
    bool IsValid() const override;

private:
    Currency _price;
};

class BuildingPackIAPData : public BuildingPackData {
public:
    static constexpr const char* TypeKey = "buildingPackIAP";
    static constexpr const char* GameProductNameKey = "iapName";

    BuildingPackIAPData(const PropertiesDictionary& propsDict, std::string baseKey, const ILiveOpsWarehouse& warehouse,
                        IAPStore* iapStore);
    const std::shared_ptr<Korv5StoreProduct>& StoreProduct() const { return _storeProduct; }
    std::string ToString() const override;
    bool IsValid() const override;

private:
    std::shared_ptr<Korv5StoreProduct> _storeProduct;
};

using BuildingPackDataPtr = std::shared_ptr<BuildingPackData>;

class BuildingPackEventData : public BaseProperties {
public:
    static constexpr const char* PropertiesBaseKey = "buildingPackEvent";
    static constexpr const char* AnnouncementCooldownHoursKey = "announcementCooldownHours";
    static constexpr const char* PackKeysKey = "packs";

    // None, with the error logged, when the lines do not parse or a pack is
    // of an unknown type or invalid.
    static std::shared_ptr<BuildingPackEventData> ParseProperties(const std::vector<std::string>& eventProperties,
                                                                  const ILiveOpsWarehouse& warehouse,
                                                                  IAPStore* iapStore);
    // Throws std::runtime_error on an unknown pack type or an invalid pack.
    BuildingPackEventData(std::shared_ptr<PropertiesDictionary> propsDict, const ILiveOpsWarehouse& warehouse,
                          IAPStore* iapStore);

    double AnnouncementCooldownHours() const { return _announcementCooldownHours; }
    const std::vector<BuildingPackDataPtr>& BuildingPacks() const { return _buildingPacks; }

private:
    // The packs read from it; kept alive with them.
    std::shared_ptr<PropertiesDictionary> _propsDict;
    double _announcementCooldownHours = 4.0;
    std::vector<BuildingPackDataPtr> _buildingPacks;
};

class BuildingPackLiveOpsEvent : public LiveOpsEvent {
public:
    static constexpr const char* EventPropertiesKey = "EventProperties";
    static constexpr const char* LastShownStartAnnouncementDateTimeKey = "LastShownStartAnnouncementDateTime";

    BuildingPackLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                             const ILiveOpsWarehouse& warehouse, IAPStore* iapStore,
                             std::vector<std::string> eventProperties);
    BuildingPackLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                             const ILiveOpsWarehouse& warehouse, IAPStore* iapStore);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::BuildingPack; }

    const std::shared_ptr<BuildingPackEventData>& EventData() const { return _eventData; }
    DateTime LastShownStartAnnouncementDateTime() const { return _lastShownStartAnnouncementDateTime; }
    bool IsValid() const override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    // The reminder: the pack popup again once the cooldown since the last
    // reminder (or the start) has passed.
    void EnterActiveState() override;
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<BuildingPackLiveOpsEvent>& Fields();
    std::vector<std::string> _eventProperties;
    DateTime _lastShownStartAnnouncementDateTime;
    std::shared_ptr<BuildingPackEventData> _eventData;
    // The reminder's close callback may come after the event is gone.
    LifeToken _life;
};

// Grants bought packs: store packs through the store's consumer chain,
// currency packs through PurchaseBuildingPack.
class BuildingPackProductConsumer : public IProductConsumer, public Givens<GameState, ILiveOpsWarehouse> {
public:
    BuildingPackProductConsumer(GameState& gameState, ILiveOpsWarehouse& buildingWarehouseManager)
        : Givens(gameState, buildingWarehouseManager), _gameState(gameState), _warehouse(buildingWarehouseManager) {}

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    // Spends the price (the shop popup may top the balance up first); the
    // buildings come once the spend succeeds.
    void PurchaseBuildingPack(const BuildingPackCurrencyData& pack);
    void EarnBuildings(const std::vector<std::string>& buildings);
    GameState& GetGameState() const { return _gameState; }

private:
    GameState& _gameState;
    ILiveOpsWarehouse& _warehouse;
};

}  // namespace Korv
