/*
 * Builds the server connections in dependency order and joins them to the store. The store reaches
 * the web API through a small adapter that sends its requests on the shared routine runner, and
 * reaches payments through either the given billing or a local one. A sync runs the web service
 * first and the remote configuration second, then announces the combined result. Property
 * overrides follow the same order, so the remote configuration wins.
 */
#include "backend/GameServer.h"

#include <string_view>

#include "analytics/Analytics.h"
#include "backend/FirebaseManager.h"
#include "core/DeviceClock.h"
#include "core/LifeToken.h"
#include "core/Paths.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/Resources.h"
#include "engine/http/WebRequest.h"
#include "platform/LocalStoreBilling.h"

namespace Korv {

namespace {

// The store's view of the web API: the price points and the purchase
// intent, sent on the server's routine runner.
class StoreWebService : public IStoreWebService {
public:
    StoreWebService(Korv::WebService& web, Korv::RoutineRunner& runner) : _web(web), _runner(runner) {}

    // The caller's handle on a running price point request: destroying it cancels the request and
    // silences its callback.
    class Request : public Pending {
    public:
        explicit Request(std::shared_ptr<Http::WebRequest> request) : _request(std::move(request)) {}
        ~Request() override {
            // The life ends before the abort, so a completion caused by aborting already finds its
            // watch dead and does not call back.
            _life.End();
            if (_request && !_request->IsDone()) _request->Abort();
        }
        std::shared_ptr<Http::WebRequest> _request;
        LifeToken _life;
    };

    // The caller must keep the returned handle until `done` has run, since dropping it earlier
    // cancels the request. The callback holds only a watch on the handle, not the handle itself,
    // and so does not prolong its life.
    std::unique_ptr<Pending> RequestPricePoints(int timeoutSeconds, std::function<void(const Answer&)> done) override {
        auto request = _web.PricePoints();
        request->SetTimeout(timeoutSeconds);
        auto pending = std::make_unique<Request>(request);
        _runner.SendWebRequest(request, [alive = pending->_life.Watch(), done = std::move(done)](Http::WebRequest& r) {
            if (!alive.Alive() || !done) return;
            done(Answer{!r.IsError(), r.Error(), r.Text()});
        });
        return pending;
    }
    void SendPurchaseIntent(const std::string& identifier) override {
        // No handle and no callback: the outcome of a purchase intent is not reported to the
        // store.
        _runner.SendWebRequest(_web.PurchaseIntent(identifier));
    }

private:
    Korv::WebService& _web;
    Korv::RoutineRunner& _runner;
};

std::optional<std::string> PackagedText(const std::string& name) {
    if (auto asset = Resources::LoadText(name)) return asset->text;
    return std::nullopt;
}

// Event names are matched exactly and an unknown one is ignored. The error text is used only for a
// cancelled payment.
void LogStoreEvent(const std::string& event, const std::string& identifier, const std::string& error) {
    if (event == "iap_payment_initated") Analytics::IAPPaymentInitiated(identifier);
    else if (event == "iap_payment_confirmed") Analytics::IAPPaymentConfirmed(identifier);
    else if (event == "iap_payment_cancelled") Analytics::IAPPaymentCancelled(identifier, error);
    else if (event == "subscription_started") Analytics::SubscriptionStarted(identifier);
    else if (event == "subscription_ended") Analytics::SubscriptionEnded(identifier);
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// web service needs the backend server, and the store adapter keeps references to the web service
// and the runner, so those declarations must stay ahead of their users. Destruction runs in
// reverse, which removes the store before the adapter and billing it points to.
GameServer::GameServer(StorageDictionary storage, IWebServiceDevice& device, StorageDictionary purchaseRoot,
                       Settings* settings, IStoreBilling* billing)
    : _storage(std::move(storage)),
      _routineRunner(std::make_unique<Korv::RoutineRunner>(RoutineRunnerName)),
      _gameSparksServer(std::make_unique<Korv::GameSparksServer>(_storage.GetStorageDict(GameSparksServerKey), settings)),
      _webService(std::make_unique<Korv::WebService>(_storage.GetStorageDict(WebServiceKey), &device,
                                                      _gameSparksServer.get())),
      _crossPromo(std::make_unique<Korv::CrossPromo>()),
      _storeWeb(std::make_unique<StoreWebService>(*_webService, *_routineRunner)) {
    // A given billing is only borrowed and must outlive this server; _ownBilling then stays null.
    // The local one gets an empty price point text when the packaged asset is absent.
    if (billing) {
        _billing = billing;
    } else {
        _ownBilling = std::make_unique<LocalStoreBilling>(
            Paths::PersistentDataDir(), PackagedText(IAPCatalog::DefaultPricepointsAssetName).value_or(""),
            [] { return DateTime::UtcNow(); });
        _billing = _ownBilling.get();
    }
    IAPStore::Host host;
    host.catalog.loadPackagedText = &PackagedText;
    host.catalog.utcNow = [] { return AntiCheatDateTime::UtcNow(); };
    // The catalogue changes while the model is still being built, so it
    // saves nothing itself: its entries go with the game's next save, and
    // until then every source it was filled from is read again at start.
    host.webService = _storeWeb.get();
    host.billing = _billing;
    host.logEvent = &LogStoreEvent;
    _iapStore = std::make_unique<Korv::IAPStore>(std::move(purchaseRoot), std::move(host));
    _vipSubscriptionManager = std::make_unique<Korv::VIPSubscriptionManager>(_storage.GetStorageDict(VIPManagerKey), *_iapStore);
    _iapStore->LoadProducts();
}

GameServer::~GameServer() = default;

PropertiesTable GameServer::OverriddenGameProperties() const {
    PropertiesTable overrides;
    constexpr std::string_view prefix = Korv::WebService::OverriddenPropertiesPrefix;
    for (const auto& [key, value] : _webService->Properties()) {
        // The size test skips a key that is nothing but the prefix, which would give an empty
        // property name. With the prefix "property.", the key "property.speed" is stored as
        // "speed".
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
            overrides.Set(key.substr(prefix.size()), value);
    }
    for (const auto& [key, value] : FirebaseManager::RemoteConfig().OverriddenGameProperties()) overrides.Set(key, value);
    return overrides;
}

bool GameServer::LastSyncSuccess() const {
    if (!_webService->LastSyncSuccess()) return false;
    // Without Firebase there is no second sync to fail, so the web result alone decides.
    return FirebaseManager::IsAvailable() ? FirebaseManager::RemoteConfig().LastSyncSuccess() : true;
}

Routine GameServer::SyncWithServer(std::function<Http::FormFields()> figures) {
    // Locals, not temporaries in the yield expressions: they must outlive the suspension.
    Http::FormFields form = figures ? figures() : Http::FormFields{};
    Routine web = _webService->SyncWithServerExtended(std::move(form), 5);
    co_yield web;
    Routine remote = FirebaseManager::SyncWithServer();
    co_yield remote;
    // Raised after a failed sync too, with false, so listeners must check the value.
    FireServerSyncEvent(LastSyncSuccess());
}

void GameServer::Release() {
    _routineRunner->Release();
    _gameSparksServer->Release();
    _iapStore->Release();
    _crossPromo->Release();
}

// Nothing is returned because the parts received their storage at construction. The store's part
// lies in the purchase root, not in _storage.
void GameServer::Serialize() const {
    _webService->Serialize();
    _gameSparksServer->Serialize();
    _vipSubscriptionManager->Serialize();
    _iapStore->Serialize();
}

}  // namespace Korv
