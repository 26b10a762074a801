#pragma once
// The store's product list, filled from four sources, each laying itself
// over the one before: the catalogue stored last run, the packaged price
// points (when newer than those last applied), the server's price points
// (at most once a day) and the platform store's live data.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"
#include "shop/types/IStoreWebService.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/PricePoints.h"

namespace Korv {

// A product as the platform store reports it.
struct PlatformProduct {
    std::string identifier;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> currencyCode;
    std::optional<std::string> formattedPrice;
    Decimal price;
    // "consumable" or "subscription"; anything else reads as consumable.
    std::string type = "consumable";
};

class IAPCatalog {
public:
    using ProductPtr = std::shared_ptr<Korv5StoreProduct>;
    using Factory = std::function<ProductPtr(const StorageDictionary&)>;
    using Predicate = std::function<bool(const Korv5StoreProduct&)>;

    struct Host {
        // The packaged price-point text; none when the asset is missing.
        std::function<std::optional<std::string>(const std::string& assetName)> loadPackagedText;
        // The trusted UTC now.
        std::function<DateTime()> utcNow;
        // Asks for the whole storage to be saved once the model is built.
        std::function<void()> requestSave;
    };

    static constexpr const char* StoreProductsKey = "StoreProductsKey";
    static constexpr const char* DefaultPricePointsVersionKey = "DefaultPricePointsVersionKey";
    static constexpr const char* GameVersionKey = "GameVersionKey";
    static constexpr const char* CacheDateTimeKey = "CacheDateTimeKey";
    static constexpr const char* CachedGameVersion = "3.6.0";
    static constexpr const char* DefaultPricepointsAssetName = "defaultpricepoints-android";
    static constexpr int PricePointsTimeoutSeconds = 5;
    static inline const TimeSpan CacheDuration = TimeSpan::FromHours(24);

    IAPCatalog(StorageDictionary storage, IStoreWebService* webService, Factory factory, Host host);

    // Fetches the server's price points when the cache is out of date; done
    // runs when that is over (at once when nothing is fetched).
    void UpdatePricePoints(std::function<void()> done);
    bool IsCacheOutOfDate() const;
    // Lays the platform store's data over the products it names.
    void UpdateProducts(const std::vector<PlatformProduct>& platformProducts);

    ProductPtr FindProduct(const std::string& identifier) const;
    std::vector<ProductPtr> GetProducts(const Predicate& predicate, bool includeUnavailable) const;
    ProductPtr FindProduct(const Predicate& predicate, bool includeUnavailable) const;
    std::vector<ProductPtr> AvailableProducts() const;
    const std::vector<ProductPtr>& AllProducts() const { return _products; }
    // Marks every product unavailable, then adds or updates each record.
    void ApplyRecords(const std::vector<StorageDictionary>& records);
    // Puts hand-built products in place of the list (tools and tests).
    void ReplaceProducts(std::vector<ProductPtr> products) { _products = std::move(products); }

private:
    void LoadStored();
    void ApplyPackaged();
    void AddOrUpdate(const StorageDictionary& record);
    void Save();

    StorageDictionary _storage;
    IStoreWebService* _webService;
    Factory _factory;
    Host _host;
    std::vector<ProductPtr> _products;
    std::unique_ptr<IStoreWebService::Pending> _request;
};

}  // namespace Korv
