/*
 * Carries a real-money purchase from request to grant, driven by the store's success, failure and
 * deferral events. InitiatePurchase parks the product and the callbacks in members, and the event
 * handlers match a store answer to them by product identifier. OnPurchaseSuccess settles a
 * subscription itself, while a consumable goes on through ShowSuccessPopup to Grant.
 * _awaitingStore blocks a second start, whereas _inFlight outlives a deferral, so a late answer
 * still finds its purchase. Initialize comes first: until it supplies a store, purchases are
 * refused.
 */
#include "shop/PurchaseHandler.h"


#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "game/services/CriticalProcesses.h"
#include "core/services/KorvUtilities.h"
#include "platform/LocalStoreBilling.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/ProductConsumers.h"
#include "shop/StoreProductGrant.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

// The pointers are borrowed and may be null. With a null store nothing is subscribed, and
// InitiatePurchase turns callers away through their failed callback.
void PurchaseHandler::Initialize(IAPStore* store, PopupManager* popupManager, CriticalProcesses* criticalProcesses,
                                 GameStats* gameStats, GameEventSequenceManager* gameEventSequenceManager,
                                 ProductConsumers* productConsumers) {
    _store = store;
    _popupManager = popupManager;
    _criticalProcesses = criticalProcesses;
    _gameStats = gameStats;
    _gameEventSequenceManager = gameEventSequenceManager;
    _productConsumers = productConsumers;
    if (!_store) return;
    _subscriptions.push_back(_store->PurchaseSuccessEvent.Subscribe([this](const PurchasePtr& p) { OnPurchaseSuccess(p); }));
    _subscriptions.push_back(_store->PurchaseFailedEvent.Subscribe(
        [this](const IAPStore::ProductPtr& p, IAPStorePurchaseFailedError e) { OnPurchaseFailed(p, e); }));
    _subscriptions.push_back(
        _store->PurchaseDeferredEvent.Subscribe([this](const IAPStore::ProductPtr& p) { OnPurchaseDeferred(p); }));
    // Has to come last: a purchase already waiting in the store goes straight to ShowSuccessPopup,
    // which needs the popup manager and the consumers set above.
    TryConsumeUnconsumedPurchases();
}

// The previous billing is detached first, because the sheet callback it holds captures this
// handler. The cast gives null for any other kind of billing and for null itself, so passing null
// only detaches, which is how OnDestroy uses it.
void PurchaseHandler::UsePaymentSheet(IStoreBilling* billing) {
    if (_sheetBilling) _sheetBilling->SetPaymentSheet(nullptr);
    _sheetBilling = dynamic_cast<LocalStoreBilling*>(billing);
    if (!_sheetBilling) return;
    _sheetBilling->SetPaymentSheet([this](const LocalStoreBilling::SheetRequest& r, std::function<void(bool)> answer) {
        ShowPaymentSheet(r.identifier, r.title, r.formattedPrice, r.renewalDays, std::move(answer));
    });
}

void PurchaseHandler::ShowPaymentSheet(const std::string& identifier, const std::string& title,
                                       const std::string& price, int renewalDays, std::function<void(bool buy)> answer) {
    // The billing waits for an answer, so with no way to show the sheet the purchase is declined
    // at once instead of being left open.
    if (!_popupManager) {
        answer(false);
        return;
    }
    PaymentSheetPopupRequest::Sheet sheet;
    const auto product = _store ? _store->FindProduct(identifier) : nullptr;
    // The billing's title is the price points' English text: a product is
    // named from its own content, in the player's language.
    sheet.product = product ? StoreProductName(*product) : nullptr;
    if (!sheet.product) sheet.product = Localization::Literal(title);
    sheet.formattedPrice = price;
    sheet.renewalDays = renewalDays;
    _popupManager->RequestInActiveSequence(std::make_shared<PaymentSheetPopupRequest>(sheet, std::move(answer)));
}

// A missing store counts as one still initializing, so it reads as the connection failure. Errors
// without a text of their own, None included, give the empty string and not null.
ILocalizedStringPtr PurchaseHandler::StoreLoadingError() const {
    const IAPStoreError error = _store ? _store->LoadingError() : IAPStoreError::StoreInitializing;
    if (error == IAPStoreError::StoreInitializing) return Localization::Key("purchase.failed_internet_connection");
    if (error == IAPStoreError::PurchasingUnavailable) return Localization::Key("purchase.failed_purchasing_unavailable");
    return Localization::EmptyLocalizedString();
}

void PurchaseHandler::InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Collected purchaseCollected,
                                       Failed purchaseFailed) {
    InitiatePurchase(std::move(product), std::move(purchaseCollected), std::move(purchaseFailed), Collected());
}

void PurchaseHandler::InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Collected purchaseCollected,
                                       Failed purchaseFailed, Collected granted) {
    // Refused before it starts: the caller hears of it at once, so a popup
    // that locked its buttons unlocks them.
    if (!_store) {
        Log::Error("Cannot initiate Purchase, PurchaseHandler was never initialized.");
        if (purchaseFailed) purchaseFailed();
        return;
    }
    if (_awaitingStore) {
        Log::Error("Purchase failed, Another purchase is still pending.");
        if (purchaseFailed) purchaseFailed();
        return;
    }
    if (_store->LoadingError() != IAPStoreError::None) {
        ShowFailedPopup(StoreLoadingError());
        if (purchaseFailed) purchaseFailed();
        return;
    }
    // All of this is set before the store is called at the end, so even an answer that came during
    // that call would find its product, its callbacks and the loading popup.
    _collected = std::move(purchaseCollected);
    _granted = std::move(granted);
    _failed = std::move(purchaseFailed);
    _inFlight = product;
    _awaitingStore = true;
    if (_popupManager) {
        auto loading = GenericPopupRequest::Create("purchase_loading");
        loading->SetTexts(Localization::EmptyLocalizedString(), Localization::Key("social_loading"));
        loading->SetDismissable(false);
        _purchasePopupRequest = loading;
        _popupManager->RequestInActiveSequence(loading);
    }
    // _critical records that this handler is registered, so each registration is paired with one
    // removal in EndCriticalProcess.
    if (_criticalProcesses && !_critical) {
        _criticalProcesses->RegisterCriticalProcess(this);
        _critical = true;
    }
    _store->InitiatePurchase(product);
}

// Compares identifiers, not pointers, so another object for the same product still matches. A null
// product matches whatever is in flight; with nothing in flight the result is false in each case.
bool PurchaseHandler::IsInFlight(const Korv5StoreProduct* product) const {
    return _inFlight && (!product || product->Identifier() == _inFlight->Identifier());
}

void PurchaseHandler::CloseLoadingPopup() {
    if (!_purchasePopupRequest) return;
    // The member is emptied before the popup closes, so a call that came back here during the
    // closing would find nothing left to close.
    auto request = std::move(_purchasePopupRequest);
    _purchasePopupRequest = nullptr;
    if (_popupManager) _popupManager->ClosePopup(request, false);
}

void PurchaseHandler::EndCriticalProcess() {
    if (!_critical) return;
    _critical = false;
    if (_criticalProcesses) _criticalProcesses->UnregisterCriticalProcess(this);
}

void PurchaseHandler::OnPurchaseSuccess(const PurchasePtr& purchase) {
    if (!purchase) return;
    // Must be read before _inFlight is cleared below, since IsInFlight would then say no. The
    // later steps use it to leave the callbacks and the critical process alone when the purchase
    // is a re-delivered one.
    const bool ours = IsInFlight(purchase->Product().get());
    if (ours) {
        CloseLoadingPopup();
        _inFlight = nullptr;
        _awaitingStore = false;
    }
    if (_gameEventSequenceManager && purchase->Product())
        _gameEventSequenceManager->LogEvent("iap_purchased", {{"iap_name", purchase->Product()->Identifier()}});
    // A consumable is only offered here; its callbacks stay in the members until Grant runs,
    // possibly much later, from the popup's button. A subscription needs no consumer and is
    // finished within this call.
    if (purchase->ShouldBeConsumed()) {
        ShowSuccessPopup(purchase);
    } else {
        SubscriptionPurchasedEvent.Fire(purchase);
        if (Collected granted = ours ? std::move(_granted) : Collected()) {
            // A moved-from std::function is not guaranteed to be empty, so it is cleared
            // explicitly. The same holds for the other callbacks taken out of their members.
            _granted = nullptr;
            granted(purchase);
        }
        // The subscription's new state reaches the disk before the platform
        // store may forget the purchase.
        if (_save)
            _save();
        else
            StorageController::Save();
        _store->ConfirmSubscription(*purchase);
    }
    if (!purchase->ShouldBeConsumed() && ours) {
        Collected collected = std::move(_collected);
        _collected = nullptr;
        _granted = nullptr;
        _failed = nullptr;
        if (collected) collected(purchase);
    }
    if (ours) EndCriticalProcess();
}

void PurchaseHandler::ShowSuccessPopup(const PurchasePtr& purchase) {
    IProductConsumer* consumer =
        _productConsumers && purchase->Product() ? _productConsumers->GetProductConsumer(*purchase->Product()) : nullptr;
    // Without a consumer the purchase is neither recorded nor marked as consumed, so it remains
    // among the store's unconsumed ones.
    if (!consumer) {
        Log::Error("Cannot find IProductConsumer for store product: " +
                   (purchase->Product() ? purchase->Product()->Identifier() : std::string("null")));
        return;
    }
    ILocalizedStringPtr text = consumer->GetConsumeSuccessPopupBodyText(*purchase->Product());
    // A consumer without a success text wants no popup, so its product is granted right away.
    if (!text) {
        Grant(purchase, consumer);
    } else if (_popupManager) {
        auto request = GenericPopupRequest::Create("purchase_consumed");
        // The OK button and the dismissal both carry this grant. The flag is shared by their
        // copies, so whichever runs first grants and the other does nothing.
        auto granted = std::make_shared<bool>(false);
        auto grant = [this, purchase, consumer, granted] {
            if (*granted) return;
            *granted = true;
            Grant(purchase, consumer);
        };
        request->SetTexts(Localization::Key("build_purchase_succeeded_title"), text);
        request->SetGreenOkButton(grant);
        request->SetDismissable(false, grant);
        _popupManager->RequestInActiveSequence(request);
    }
    // The sound starts when the popup is requested, not when the player confirms it.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayClip(Clip::IAPCompleted, false, 1.0f, 0.0f);
        audio->SetMusicVolume(0.2f, audio->GetClipLength(Clip::IAPCompleted));
    }
}

void PurchaseHandler::Grant(const PurchasePtr& purchase, IProductConsumer* consumer) {
    // Here "ours" means that the store still lists the transaction as unconsumed, unlike in
    // OnPurchaseSuccess. Two popups for one transaction each have their own flag, so this check
    // stops the second: the first grant has already marked the purchase. After OnDestroy the store
    // is null and nothing is granted.
    const bool ours = _store && [&] {
        for (const auto& p : _store->UnconsumedPurchases())
            if (p->TransactionId() == purchase->TransactionId()) return true;
        return false;
    }();
    if (!ours) return;  // granted already (the success popup was shown twice)
    if (!consumer->ConsumeProduct(*purchase->Product())) {
        // Not granted: it stays pending with the store, offered again at the next start.
        ShowFailedPopup(Localization::EmptyLocalizedString());
        Failed failed = std::move(_failed);
        _failed = nullptr;
        _collected = nullptr;
        _granted = nullptr;
        if (failed) failed();
        return;
    }
    // These steps belong before the save. If RecordHandled came after it, a crash in between would
    // leave the product saved without its record, and the next start would grant it a second time.
    if (_gameStats) _gameStats->IAPConsumed(*purchase);
    _store->RecordHandled(*purchase);
    if (Collected granted = std::move(_granted)) {
        _granted = nullptr;
        granted(purchase);
    }
    if (_save)
        _save();
    else
        StorageController::Save();
    _store->MarkPurchaseAsConsumed(*purchase);
    Log::Info("IAP handled, purchases marked as consumed.");
    // The callbacks leave the members before the call, so a collected callback may start another
    // purchase without having its new callbacks wiped here.
    Collected collected = std::move(_collected);
    _collected = nullptr;
    _failed = nullptr;
    if (collected) collected(purchase);
}

void PurchaseHandler::ShowFailedPopup(ILocalizedStringPtr reason) {
    if (!_popupManager) return;
    auto request = GenericPopupRequest::Create("purchase_failed");
    request->SetTexts(Localization::Key("purchase.failed_title"),
                      Localization::Format(Localization::Key("purchase.failed_desc"), {std::move(reason)}));
    request->SetGreenOkButton();
    request->SetDismissable(false);
    _popupManager->RequestInActiveSequence(request);
}

// ProductNull passes even with nothing in flight: InitiatePurchase called with a null product
// leaves _inFlight null but _awaitingStore true, so dropping that failure would keep the loading
// popup open and block later purchases.
void PurchaseHandler::OnPurchaseFailed(const IAPStore::ProductPtr& product, IAPStorePurchaseFailedError error) {
    // A failure of no purchase of ours (none in flight) is not shown.
    if (!IsInFlight(product.get()) && error != IAPStorePurchaseFailedError::ProductNull) return;
    CloseLoadingPopup();
    _inFlight = nullptr;
    _awaitingStore = false;
    ILocalizedStringPtr reason;
    switch (error) {
        case IAPStorePurchaseFailedError::StoreLoadingError: reason = StoreLoadingError(); break;
        case IAPStorePurchaseFailedError::PurchasingUnavailable:
            reason = Localization::Key("purchase.failed_purchasing_unavailable");
            break;
        case IAPStorePurchaseFailedError::ExistingPurchasePending:
            reason = Localization::Key("purchase.failed_pending_purchase");
            break;
        case IAPStorePurchaseFailedError::ProductUnavailable:
            reason = Localization::Key("purchase.failed_product_unavailable");
            break;
        case IAPStorePurchaseFailedError::SignatureInvalid:
            reason = Localization::Key("purchase.failed_signature_invalid");
            break;
        case IAPStorePurchaseFailedError::UserCancelled: reason = Localization::Key("purchase.failed_user_cancelled"); break;
        case IAPStorePurchaseFailedError::PaymentDeclined:
            reason = Localization::Key("purchase.failed_payment_declined");
            break;
        default: reason = Localization::EmptyLocalizedString(); break;
    }
    // Analytics needs the product's identifier, so a null product is not reported. For
    // StoreLoadingError the store's own loading error is named, which tells more than the general
    // code.
    if (product && _store) {
        const std::string name = error == IAPStorePurchaseFailedError::StoreLoadingError
                                     ? IAPStoreErrorName(_store->LoadingError())
                                     : IAPStorePurchaseFailedErrorName(error);
        Analytics::IAPPaymentCancelled(product->Identifier(), name);
    }
    ShowFailedPopup(reason);
    // Kept for a later failure of the same purchase (after a deferral).
    if (_failed) _failed();
    EndCriticalProcess();
}

// _inFlight and the callbacks stay, so a later success or failure is still recognised. Only the
// waiting ends: the popup closes and another purchase may start.
void PurchaseHandler::OnPurchaseDeferred(const IAPStore::ProductPtr& product) {
    if (!IsInFlight(product.get())) return;
    _awaitingStore = false;
    CloseLoadingPopup();
    EndCriticalProcess();
}

void PurchaseHandler::TryConsumeUnconsumedPurchases() {
    if (!_store) return;
    // A local copy, because granting inside the loop below marks purchases as consumed in the
    // store.
    const auto purchases = _store->UnconsumedPurchases();
    if (purchases.empty()) return;
    if (_popupManager && _popupManager->IsShowingPopup()) {
        // The handler is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its frame, while the captures of this temporary lambda would be gone by the time the
        // wait of 60 seconds ends.
        _retry = StartRoutine([](PurchaseHandler* self) -> Routine {
            co_yield WaitForSeconds{ConsumptionRetrytime};
            self->TryConsumeUnconsumedPurchases();
        }(this));
        return;
    }
    for (const PurchasePtr& purchase : purchases) ShowSuccessPopup(purchase);
}

void PurchaseHandler::OnDestroy() {
    // The routine holds a raw pointer to this handler and must not wake after it is gone.
    if (_retry) StopRoutine(_retry);
    // Deaf to the store first: a purchase left on the sheet ends as cancelled.
    _subscriptions.clear();
    UsePaymentSheet(nullptr);
    _store = nullptr;
    // Runs before _criticalProcesses is cleared, or the registration would stay behind.
    EndCriticalProcess();
    _criticalProcesses = nullptr;
    _gameEventSequenceManager = nullptr;
}

}  // namespace Korv
