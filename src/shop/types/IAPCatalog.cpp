/*
 * Keeps the list of store products and merges into it the stored list, the packaged price points
 * and the downloaded ones; platform store data is laid over products already known. The
 * constructor loads the stored list and then the packaged one. Records pass through AddOrUpdate,
 * which matches them by identifier, so a known product is updated in place and pointers handed out
 * earlier see the change. New price points and platform data are written back through Save.
 */
#include "shop/types/IAPCatalog.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"

namespace Korv {

IAPCatalog::IAPCatalog(StorageDictionary storage, IStoreWebService* webService, Factory factory, Host host)
    : _storage(std::move(storage)), _webService(webService), _factory(std::move(factory)), _host(std::move(host)) {
    // Stored products come first, so newer packaged records land on them instead of being
    // overwritten by the stored list.
    LoadStored();
    ApplyPackaged();
}

void IAPCatalog::LoadStored() {
    if (!_storage.Contains(StoreProductsKey)) return;
    // A damaged list costs only itself: it is kept aside and the catalogue starts empty.
    std::vector<StorageDictionary> stored;
    KeptAside::ReadOrKeepAside(_storage, StoreProductsKey, [&] {
        stored = _storage.GetModels<StorageDictionary>(StoreProductsKey,
                                                        [](StorageDictionary d) { return d; });
    });
    for (const StorageDictionary& record : stored) AddOrUpdate(record);
}

void IAPCatalog::ApplyPackaged() {
    // -1 stands for no version read, so a first start, or a version that can't be read, takes the
    // packaged list.
    int storedVersion = -1;
    KeptAside::ReadOrKeepAside(_storage, DefaultPricePointsVersionKey,
                               [&] { storedVersion = _storage.Get<std::int32_t>(DefaultPricePointsVersionKey, -1); });
    const std::optional<std::string> text =
        _host.loadPackagedText ? _host.loadPackagedText(DefaultPricepointsAssetName) : std::nullopt;
    if (!text) {
        Log::Error(Fmt("Unable to open TextAsset {0}.", DefaultPricepointsAssetName));
        return;
    }
    const PricePoints parsed = PricePoints::Parse(*text);
    if (!parsed.IsAccepted()) {
        Log::Warning("Invalid default pricepoints. - Not using them.");
        return;
    }
    // With 5 stored, a packaged version 5 is skipped and 6 is applied; skipping keeps downloaded
    // price points from being overwritten at each start.
    if (storedVersion == -1 || storedVersion < parsed.version) {
        ApplyRecords(parsed.records);
        _storage.Set(DefaultPricePointsVersionKey, static_cast<std::int32_t>(parsed.version));
        Save();
    }
}

bool IAPCatalog::IsCacheOutOfDate() const {
    std::optional<std::string> version;
    std::optional<DateTime> cached;
    KeptAside::ReadOrKeepAside(_storage, GameVersionKey, [&] { version = _storage.GetIfPresent<std::string>(GameVersionKey); });
    KeptAside::ReadOrKeepAside(_storage, CacheDateTimeKey, [&] { cached = _storage.GetDateTimeIfPresent(CacheDateTimeKey); });
    // A missing entry or a different game version forces a download, whatever the age of the
    // cache.
    if (!version || *version != CachedGameVersion || !cached) return true;
    const DateTime now = _host.utcNow ? _host.utcNow() : DateTime::UtcNow();
    return now - *cached > CacheDuration;
}

// done runs at once when there is no service or the cache is fresh, otherwise from the answer
// handler, whatever the answer.
void IAPCatalog::UpdatePricePoints(std::function<void()> done) {
    if (!_webService || !IsCacheOutOfDate()) {
        if (done) done();
        return;
    }
    // The handler works on this catalogue, so it must not run once the catalogue is destroyed.
    _request = _webService->RequestPricePoints(
        PricePointsTimeoutSeconds, [this, done = std::move(done)](const IStoreWebService::Answer& answer) {
            if (!answer.ok) {
                Log::Warning(Fmt("Error downloading pricepoints. Error:\n{0}\n\nResponse:\n{1}", answer.error, answer.body));
            } else if (const PricePoints parsed = PricePoints::Parse(answer.body); parsed.IsAccepted()) {
                ApplyRecords(parsed.records);
                // Version and time are stamped only after an accepted list, so a failed or refused
                // download leaves the cache out of date and the next call asks again.
                _storage.Set(GameVersionKey, CachedGameVersion);
                _storage.Set(CacheDateTimeKey, _host.utcNow ? _host.utcNow() : DateTime::UtcNow());
                Save();
            } else {
                Log::Error(Fmt("Invalid pricepoints received. - Not using them. Error:\n{0}\n\nResponse:\n{1}",
                               answer.error, answer.body));
            }
            if (done) done();
        });
}

void IAPCatalog::ApplyRecords(const std::vector<StorageDictionary>& records) {
    // Clearing the flag first leaves a product missing from the new list unavailable, yet still in
    // the catalogue, where a lookup by identifier finds it.
    for (const ProductPtr& product : _products) product->SetAvailable(false);
    for (const StorageDictionary& record : records) AddOrUpdate(record);
}

void IAPCatalog::AddOrUpdate(const StorageDictionary& record) {
    const std::string identifier = record.Get<std::string>("ProductIdentifier", std::string("unknown"));
    if (ProductPtr product = FindProduct(identifier)) {
        product->Update(record);
    } else if (ProductPtr made = _factory(record)) {
        // A record for which the factory returns null is dropped.
        _products.push_back(std::move(made));
    }
}

void IAPCatalog::UpdateProducts(const std::vector<PlatformProduct>& platformProducts) {
    // An absent value removes its key, so a text from an earlier answer does not linger.
    auto setOrRemove = [](StorageDictionary& d, const char* key, const std::optional<std::string>& value) {
        if (value)
            d.Set(key, *value);
        else
            d.Remove(key);
    };
    for (const PlatformProduct& platform : platformProducts) {
        ProductPtr product = FindProduct(platform.identifier);
        if (!product) continue;
        // Starting from the product's own record keeps the fields the platform does not supply.
        StorageDictionary record = product->Serialize();
        setOrRemove(record, "ProductTitle", platform.title);
        setOrRemove(record, "ProductDescription", platform.description);
        setOrRemove(record, "ProductCurrencyCode", platform.currencyCode);
        // Consumables and unsupported kinds both end as 0, the latter with a warning.
        int type = 0;
        if (platform.type == "subscription") {
            type = 1;
        } else if (platform.type != "consumable") {
            Log::Warning(Fmt("Product type '{0}' is not supported", platform.type));
        }
        record.Set("Type", type);
        setOrRemove(record, "ProductFormattedPrice", platform.formattedPrice);
        record.Set("ProductPrice", platform.price);
        AddOrUpdate(record);
    }
    Save();
}

void IAPCatalog::Save() {
    std::vector<StorageDictionary> list;
    list.reserve(_products.size());
    for (const ProductPtr& product : _products) list.push_back(product->Serialize());
    _storage.Set(StoreProductsKey, list, [](const StorageDictionary& d) { return d; });
    if (_host.requestSave) _host.requestSave();
}

IAPCatalog::ProductPtr IAPCatalog::FindProduct(const std::string& identifier) const {
    for (const ProductPtr& product : _products)
        if (product->Identifier() == identifier) return product;
    return nullptr;
}

std::vector<IAPCatalog::ProductPtr> IAPCatalog::GetProducts(const Predicate& predicate, bool includeUnavailable) const {
    std::vector<ProductPtr> out;
    for (const ProductPtr& product : _products)
        if ((includeUnavailable || product->Available()) && (!predicate || predicate(*product))) out.push_back(product);
    // Products that compare equal keep catalogue order, so the predicate form of FindProduct,
    // which takes the front, picks the earlier one.
    std::stable_sort(out.begin(), out.end(),
                     [](const ProductPtr& a, const ProductPtr& b) { return a->CompareTo(*b) < 0; });
    return out;
}

IAPCatalog::ProductPtr IAPCatalog::FindProduct(const Predicate& predicate, bool includeUnavailable) const {
    auto products = GetProducts(predicate, includeUnavailable);
    return products.empty() ? nullptr : products.front();
}

// The result is in catalogue order, not sorted as in GetProducts.
std::vector<IAPCatalog::ProductPtr> IAPCatalog::AvailableProducts() const {
    std::vector<ProductPtr> out;
    for (const ProductPtr& product : _products)
        if (product->Available()) out.push_back(product);
    return out;
}

}  // namespace Korv
