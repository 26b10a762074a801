#pragma once
// The treasure chests. So far only the grant other features call and the
// answers of a session without chests: none can be opened, no chest
// product is granted, and the "TreasureChestManager" entry stays as saved.
// The chests themselves (generation, opening, their popups) come with the
// chests feature.
#include <cstdint>

#include "chests/TreasureChestType.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/IProductConsumer.h"

namespace Korv {

class TreasureChestManager : public UntouchedEntry, public IProductConsumer {
public:
    using UntouchedEntry::UntouchedEntry;
    virtual ~TreasureChestManager() = default;
    // Grants `amount` chests of a type free of cost, each shown in turn.
    virtual void EarnTreasureChest(TreasureChestType, std::int64_t, bool, bool, bool) {}

    bool CanOpenChest(TreasureChestType) const { return false; }
    bool HasOpenableWoodenChest() const { return false; }
    bool HasOpenablePaidChest() const { return false; }

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
