#pragma once
// The warehouse of stored and received buildings. So far only the call that
// puts a building in; its lists, slots and saving come with the warehouse.
#include <memory>

#include "buildings/WarehouseSource.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/IProductConsumer.h"

namespace Korv {

class BuildingProperties;

// Until the warehouse exists it keeps nothing and its entry stays as saved.
class BuildingWarehouseManager : public UntouchedEntry, public IProductConsumer {
public:
    using UntouchedEntry::UntouchedEntry;
    virtual ~BuildingWarehouseManager() = default;
    // A new building goes to the received list, any other to the stored one.
    virtual void SaveBuilding(const std::shared_ptr<const BuildingProperties>&, int, bool, bool, WarehouseSource) {}
    int NewBuildingCount() const { return 0; }
    int AllBuildingsCount() const { return 0; }

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
