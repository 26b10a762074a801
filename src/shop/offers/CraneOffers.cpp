// The crane offers and their manager. They add cranes through the crane
// manager, which the shop's own folder may not include.
#include "shop/CraneOffer.h"
#include "shop/CraneOfferManager.h"

#include "analytics/Analytics.h"
#include "buildings/CraneManager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

// ---- CraneOffer ----

const StoredFields<CraneOffer>& CraneOffer::Fields() {
    // Just the two dates are saved. Which offer they belong to comes from the manager's saved
    // index. With both dates at MinValue an offer that is started counts as begun and over at
    // once.
    static const StoredFields<CraneOffer> fields{
        Stored(StartDateTimeKey, &CraneOffer::_start, DateTime::MinValue),
        Stored(EndDateTimeKey, &CraneOffer::_end, DateTime::MinValue),
    };
    return fields;
}

CraneOffer::CraneOffer(DateTime start, DateTime end, RoutineRunner* runner, StartAction onStart, EndAction onEnd)
    : _start(start), _end(end), _runner(runner), _onStart(std::move(onStart)), _onEnd(std::move(onEnd)) {}

CraneOffer::CraneOffer(const StorageDictionary& storage, RoutineRunner* runner, StartAction onStart, EndAction onEnd)
    : _runner(runner), _onStart(std::move(onStart)), _onEnd(std::move(onEnd)) {
    Fields().Read(*this, storage);
}

CraneOffer::~CraneOffer() = default;

StorageDictionary CraneOffer::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

// A null runner, an empty handle and a routine the runner has finished all count as not running.
bool CraneOffer::IsRoutineRunning() const { return _runner && _routine.IsValid() && _runner->IsRunning(_routine); }

void CraneOffer::StartRoutine() {
    // A second call while the routine runs changes nothing, so the offer is not announced twice.
    // Without a runner the offer stays idle.
    if (!_runner || IsRoutineRunning()) return;
    // The handle is stored before the runner gets the routine, so the offer already knows it
    // should a step run inside StartRoutine.
    _routine = Run(this);
    _runner->StartRoutine(_routine);
}

Routine CraneOffer::Run(WeakRef<CraneOffer> offer) {
    // The routine refers to its offer without owning it: the offer owns the
    // routine, and a manager dropped without Release must free both. An
    // offer gone while it waits ends the routine at its next step.
    // Announced once active (strictly after the start): a clock landing on
    // the start instant would announce an offer the HUD does not show yet.
    co_yield WaitUntil([offer] { return !offer || offer->_start < AntiCheatDateTime::UtcNow(); });
    if (!offer) co_return;
    if (offer->_onStart) offer->_onStart(*offer);
    // Checked again because a listener of the start may have ended and freed the offer.
    if (!offer) co_return;
    Analytics::LogEvent("crane_offer_started");
    // The end instant itself counts as over: an offer that ends at 12:00:00 ends once the clock
    // reads 12:00:00, while the start needs a strictly later time.
    co_yield WaitUntil([offer] { return !offer || !(AntiCheatDateTime::UtcNow() < offer->_end); });
    if (!offer) co_return;
    // The handle is cleared first, so the offer no longer counts as running when the manager hears
    // of the end.
    offer->_routine = {};
    if (offer->_onEnd) offer->_onEnd();
}

// Stops the waiting without calling _onEnd, so the manager's index does not move. The handle is
// cleared in every case, and StartRoutine can then make a new routine.
void CraneOffer::StopRoutine() {
    if (IsRoutineRunning()) _runner->StopRoutine(_routine);
    _routine = {};
}

void CraneOffer::EndOffer() {
    // Keeps the offer alive through the callback, because the manager's OnOfferEnded resets its
    // pointer, which may be the last one. The routine is stopped before that, so it cannot report
    // the same end a second time.
    auto keep = weak_from_this().lock();
    StopRoutine();
    if (_onEnd) _onEnd();
}

// ---- CraneOfferIAP ----

CraneOfferIAP::CraneOfferIAP(const CraneOfferIAPProperties& properties, IAPStore& store, DateTime start, DateTime end,
                             RoutineRunner* runner, StartAction onStart, EndAction onEnd)
    : CraneOffer(start, end, runner, std::move(onStart), std::move(onEnd)), _properties(&properties), _store(&store) {}

// The properties and the store are kept as plain pointers, so both must outlive the offer.
CraneOfferIAP::CraneOfferIAP(const CraneOfferIAPProperties& properties, IAPStore& store,
                             const StorageDictionary& storage, RoutineRunner* runner, StartAction onStart,
                             EndAction onEnd)
    : CraneOffer(storage, runner, std::move(onStart), std::move(onEnd)), _properties(&properties), _store(&store) {}

// Searches the store at each call, so a product that turns up later is found. Both the category
// and the name must match, and the result is null when nothing does.
std::shared_ptr<Korv5StoreProduct> CraneOfferIAP::Product() const {
    const std::string& name = _properties->Iap();
    return _store->FindProduct(
        [&name](const Korv5StoreProduct& p) {
            return p.Category() == StoreProductCategory::CraneOffer && p.GameProductName() == name;
        },
        false);
}

int CraneOfferIAP::Cranes() const {
    auto product = Product();
    // Without a product the offer counts as bringing no cranes, so callers need no null check of
    // their own.
    return product ? product->CraneCount() : 0;
}

// An offer with nothing to sell is ended before its routine exists. The manager then moves on to
// the next index although no start was announced, and a caller must expect the offer to be gone
// when this returns.
void CraneOfferIAP::StartRoutine() {
    if (!Product()) {
        Log::Error("Crane offer IAP could not find '" + _properties->Iap() + "' IAP.");
        EndOffer();
        return;
    }
    CraneOffer::StartRoutine();
}

// ---- CraneOfferCurrency ----

CraneOfferCurrency::CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, CraneManager& craneManager,
                                       DateTime start, DateTime end, RoutineRunner* runner, StartAction onStart,
                                       EndAction onEnd)
    : CraneOffer(start, end, runner, std::move(onStart), std::move(onEnd)),
      _properties(&properties),
      _craneManager(&craneManager) {}

CraneOfferCurrency::CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, CraneManager& craneManager,
                                       const StorageDictionary& storage, RoutineRunner* runner, StartAction onStart,
                                       EndAction onEnd)
    : CraneOffer(storage, runner, std::move(onStart), std::move(onEnd)),
      _properties(&properties),
      _craneManager(&craneManager) {}

int CraneOfferCurrency::Cranes() const { return _properties->Cranes(); }

CurrenciesPtr CraneOfferCurrency::Price() const { return _properties->Price(); }

// The cranes are granted even if the offer's time has just run out. The check before EndOffer
// matters because each end advances the manager's index, and a second one would skip an offer.
void CraneOfferCurrency::RewardOffer() {
    _craneManager->AddCranes(Cranes());
    if (IsActive()) EndOffer();
}

// ---- CraneOfferManager ----

const StoredFields<CraneOfferManager>& CraneOfferManager::Fields() {
    // The saved index is also what tells which kind of offer the saved dates belong to. Reordering
    // OfferOrder therefore changes what an existing save restores.
    static const StoredFields<CraneOfferManager> fields{
        Stored(HireCraneCloseCountKey, &CraneOfferManager::_hireCraneCloseCount, 0),
        Stored(OfferShowCountKey, &CraneOfferManager::_offerShowCount, 0),
        Stored(CurrentOfferIndexKey, &CraneOfferManager::_currentOfferIndex, 0),
    };
    return fields;
}

CraneOfferManager::CraneOfferManager(StorageDictionary storage, CraneManager& craneManager, PopupManager& popupManager,
                                     RoutineRunner& routineRunner, IAPStore& iapStore,
                                     CraneOfferManagerProperties& properties)
    : Givens(craneManager, popupManager, routineRunner, iapStore, properties), _storage(std::move(storage)) {
    _hireCanceled = craneManager.CraneHireCanceledEvent.Subscribe([this] { OnHireCanceled(); });
    Fields().Read(*this, _storage);
    // An index past the end means that the order has been used up, so nothing is restored. The
    // listener above stays, but TryStartOffer then gets no offer from CreateOffer and stops there.
    if (_currentOfferIndex < 0 || _currentOfferIndex >= static_cast<int>(properties.OfferOrder().size())) return;
    if (!_storage.Contains(ActiveCraneOfferKey)) {
        // Only the check: a missing definition is named at load too.
        CreateOffer(_currentOfferIndex, nullptr);
        return;
    }
    KeptAside::ReadOrKeepAside(_storage, ActiveCraneOfferKey, [&] {
        const StorageDictionary stored = _storage.GetStorageDict(ActiveCraneOfferKey);
        _craneOffer = CreateOffer(_currentOfferIndex, &stored);
    });
    // Started only once the member is set, since an in-app offer without its product ends inside
    // StartRoutine and OnOfferEnded must find this pointer to clear it. The local copy keeps the
    // offer alive meanwhile.
    if (_craneOffer) {
        auto offer = _craneOffer;
        offer->StartRoutine();
    }
}

CraneOfferManager::~CraneOfferManager() = default;

void CraneOfferManager::OnHireCanceled() {
    // Cancelled hires count even while an offer is current, so they already work towards the next
    // one. The count returns to zero when an offer starts.
    ++_hireCraneCloseCount;
    TryStartOffer();
}

void CraneOfferManager::TryStartOffer() {
    const auto& properties = *Given<CraneOfferManagerProperties>();
    // The delay moves the whole offer and does not shorten it. A cancel at 10:00 with a delay of
    // 60 seconds and a duration of 3600 gives an offer from 10:01 to 11:01.
    const DateTime start = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(properties.OfferDelaySeconds());
    if (_craneOffer || _offerShowCount > properties.MaxShowCount() ||
        _hireCraneCloseCount < properties.RequiredCloseHireCraneCount())
        return;
    // A new offer takes the same way as a restored one: its dates are packed under the stored
    // keys, and CreateOffer reads both kinds alike.
    StorageDictionary dates;
    dates.Set(CraneOffer::StartDateTimeKey, start);
    dates.Set(CraneOffer::EndDateTimeKey, start + TimeSpan::FromSeconds(properties.OfferDurationSeconds()));
    auto offer = CreateOffer(_currentOfferIndex, &dates);
    if (!offer) return;
    // Set before the routine starts, because an offer that ends inside its start resets this
    // pointer. Set afterwards, it would bring the ended offer back.
    _craneOffer = offer;
    // The counters before the routine: an in-app offer without its product
    // ends inside its start, and still counts as shown.
    _hireCraneCloseCount = 0;
    ++_offerShowCount;
    offer->StartRoutine();
}

// Turns an index into an offer: the order gives a key, and the key is looked up among the in-app
// definitions first and the currency ones next, so an in-app one wins if both share it. An index
// outside the order gives null quietly, while a key without a definition also logs an error.
std::shared_ptr<Korv::CraneOffer> CraneOfferManager::CreateOffer(int index, const StorageDictionary* restored) {
    const auto& properties = *Given<CraneOfferManagerProperties>();
    if (index < 0 || index >= static_cast<int>(properties.OfferOrder().size())) return nullptr;
    const std::string& key = properties.OfferOrder()[static_cast<std::size_t>(index)];
    // With nothing to restore, the empty dictionary leaves the dates at their defaults. Such an
    // offer serves only the check at load and is not started.
    const StorageDictionary dates = restored ? *restored : StorageDictionary();
    // Both callbacks hold the manager by a raw this, so no offer may keep running after the
    // manager is gone. Release stops the routine for that reason too.
    auto onStart = [this](Korv::CraneOffer& offer) { OnOfferStarted(offer); };
    auto onEnd = [this] { OnOfferEnded(); };
    RoutineRunner* runner = Given<RoutineRunner>();
    for (const auto& iap : properties.OfferIAPProperties())
        if (iap && iap->BaseKey() == key)
            return std::make_shared<CraneOfferIAP>(*iap, *Given<IAPStore>(), dates, runner, onStart, onEnd);
    for (const auto& currency : properties.OfferCurrencyProperties())
        if (currency && currency->BaseKey() == key)
            return std::make_shared<CraneOfferCurrency>(*currency, *Given<CraneManager>(), dates, runner, onStart,
                                                        onEnd);
    Log::Error("Crane offer properties '" + key + "' could not be found");
    return nullptr;
}

void CraneOfferManager::OnOfferStarted(Korv::CraneOffer& offer) { OfferStartedEvent.Fire(offer); }

// Reached by expiry, by purchase and by a missing product alike, so each of them advances the
// order. The pointer and the index change before the event fires, and listeners therefore see no
// current offer and may find a new one startable. The index does not wrap; CreateOffer handles one
// past the end.
void CraneOfferManager::OnOfferEnded() {
    _craneOffer.reset();
    ++_currentOfferIndex;
    OfferEndedEvent.Fire();
}

bool CraneOfferManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::CraneOffer;
}

Translation::ILocalizedStringPtr CraneOfferManager::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct& product) const {
    const int total = Given<CraneManager>()->TotalCraneCount();
    const int count = product.CraneCount();
    if (count == 1) return Localization::Format(Localization::Key("crane_purchased"), {Localization::Integer(total)});
    return Localization::Format(Localization::Key("cranes_purchased"),
                                {Localization::Integer(count), Localization::Integer(count + total)});
}

bool CraneOfferManager::ConsumeProduct(const Korv5StoreProduct& product) {
    // Refused before anything is granted, so a false result means that no cranes were added and no
    // offer was ended.
    if (product.CraneCount() == 0) {
        Log::Error("Can't consume product '" + product.Title() + "' because it has no crane count in its properties.");
        return false;
    }
    Given<CraneManager>()->AddCranes(product.CraneCount());
    // The offer's popup is under the purchase's thanks when the grant comes,
    // so any open one counts, not only the top.
    PopupManager& popups = *Given<PopupManager>();
    for (const auto& request : popups.OpenedPopupRequests())
        if (std::dynamic_pointer_cast<CraneOfferPopupRequest>(request)) {
            // Closing everything once is enough, and the loop must be left right away because the
            // close may change the list it walks.
            popups.CloseAllOpenPopups(false);
            break;
        }
    // The local copy keeps the offer valid while its end resets the member. With no current offer
    // the cranes are still granted and the purchase still counts as consumed.
    if (auto offer = _craneOffer) offer->EndOffer();
    Analytics::LogEvent("crane_offer_iap_purchased");
    return true;
}

// Writes into the storage dictionary the manager was built with. The key has to be removed when no
// offer is current, or the next load would take the ended offer's dates for the offer at the new
// index.
void CraneOfferManager::Serialize() const {
    Fields().Write(*this, _storage);
    if (_craneOffer)
        _storage.Set(ActiveCraneOfferKey, _craneOffer->Serialize());
    else
        _storage.Remove(ActiveCraneOfferKey);
}

void CraneOfferManager::Release() {
    // The listener goes first, so a hire cancelled from here on cannot start a new offer.
    _hireCanceled.Reset();
    if (_craneOffer && _craneOffer->IsRoutineRunning()) {
        // Stopped without ending: the offer stays current in the save.
        auto offer = _craneOffer;
        offer->StopRoutine();
    }
}

}  // namespace Korv
