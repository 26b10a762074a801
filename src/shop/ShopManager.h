#pragma once
// The shop's gold and cash packs: four bundles per currency built from the
// store's catalogue (rebuilt whenever the store initialises), and the first
// product consumer, which grants bought currency packs.
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Givens.h"
#include "shop/ShopProductBundles.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameState;
class IAPStore;
class LiveOpsEventQueryManager;

class ShopManager : public IProductConsumer, public Givens<GameState, IAPStore, LiveOpsEventQueryManager> {
public:
    using Bundles = std::vector<std::shared_ptr<CurrencyShopProductBundle>>;
    static constexpr int CurrencyExpectedLength = 4;
    static const std::vector<StoreProductCategory>& CurrencyCategories();

    ShopManager(GameState& gameState, IAPStore& iapStore, LiveOpsEventQueryManager& liveOpsEventQueryManager);

    const Bundles& CashBundles() const { return _cashBundles; }
    const Bundles& GoldBundles() const { return _goldBundles; }
    // "Gold" or "Cash"; none (null) for anything else.
    const Bundles* GetShopBundles(const std::string& currencyType) const;
    Event<> ShopProductBundlesChangedEvent;

    void Release();
    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

private:
    void Rebuild();
    Bundles BundlesFor(CurrencyType currency) const;

    Bundles _cashBundles;
    Bundles _goldBundles;
    Subscription _storeInitialized;
};

}  // namespace Korv
