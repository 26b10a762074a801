/*
 * Plays the store's side of a purchase. Initialize matches the game's products against the price
 * points, InitiatePurchase lets one purchase at a time through to a scripted outcome or the
 * payment sheet, and a yes or no comes back through Finish, which cancels or goes on to Buy. A
 * paid purchase stays unconfirmed in _records until ConfirmPendingPurchase names its transaction.
 * Results reach the game as calls on _listener, so Initialize has to run before a purchase can
 * start. Those calls may lead straight back into this class, so the state is brought up to date
 * before they are made.
 */
#include "platform/LocalStoreBilling.h"

#include <algorithm>
#include <sstream>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "shop/types/PricePoints.h"

namespace Korv {

LocalStoreBilling::LocalStoreBilling(std::string folder, std::string pricePointsText, Clock deviceNow)
    : _path(FileSystem::Join(folder, RecordFileName)), _now(std::move(deviceNow)) {
    // A price point without an identifier is passed over, and where two share one the later wins.
    // A missing description leaves the identifier as the title.
    for (const StorageDictionary& record : PricePoints::Parse(pricePointsText).records) {
        const std::string id = record.Get<std::string>("ProductIdentifier", std::string());
        if (id.empty()) continue;
        Known known;
        known.title = record.Get<std::string>("ProductDescription", id);
        known.formattedPrice = record.Get<std::string>("ProductFormattedPrice", std::string());
        known.price = record.Get<Decimal>("ProductPrice", Decimal());
        known.currencyCode = record.Get<std::string>("ProductCurrencyCode", std::string());
        known.type = record.Get<std::int32_t>("Type", 0) == 1 ? IAPType::Subscription : IAPType::Consumable;
        _known[id] = known;
    }
    // Purchases of earlier runs must be in memory before Initialize, which reports the unconfirmed
    // ones again.
    Load();
}

// One line per entry, tab-separated:
//   purchase <transaction> <product> <confirmed 0|1> <type 0|1>
//   subscription <product> <start ticks> <period days> <cancelled ticks or -> <on hold 0|1>
//   next <number of the next transaction>
void LocalStoreBilling::Load() {
    if (!FileSystem::Exists(_path)) return;
    std::istringstream in(FileSystem::ReadFile(_path));
    std::string line;
    // A line with an unknown first word, or with fields that do not parse, is skipped and the rest
    // still load. Fields are split at whitespace, so identifiers must hold none.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "purchase") {
            Record r;
            int confirmed = 0, type = 0;
            if (fields >> r.transactionId >> r.productIdentifier >> confirmed >> type) {
                r.confirmed = confirmed != 0;
                r.type = type == 1 ? IAPType::Subscription : IAPType::Consumable;
                _records.push_back(r);
            }
        } else if (kind == "subscription") {
            std::string id, cancelled;
            std::int64_t start = 0;
            int days = 30, hold = 0;
            if (fields >> id >> start >> days >> cancelled >> hold) {
                SubscriptionRecord s{DateTime(start, DateTimeKind::Utc), days, std::nullopt, hold != 0};
                // Read as text first because "-" means not cancelled; anything else is a tick
                // count in UTC.
                if (cancelled != "-") s.cancelledAt = DateTime(std::stoll(cancelled), DateTimeKind::Utc);
                _subscriptions[id] = s;
            }
        } else if (kind == "next") {
            fields >> _nextTransaction;
        }
    }
}

// Rewrites the whole file from memory on every change. A failed write is logged and not passed on:
// the caller carries on with the state in memory, and the next write that succeeds saves all of
// it.
void LocalStoreBilling::Write() const {
    std::ostringstream out;
    out << "next\t" << _nextTransaction << "\n";
    // The type goes out as the enum's own number; Load takes 1 as a subscription and any other
    // number as a consumable.
    for (const Record& r : _records)
        out << "purchase\t" << r.transactionId << "\t" << r.productIdentifier << "\t" << (r.confirmed ? 1 : 0) << "\t"
            << static_cast<int>(r.type) << "\n";
    for (const auto& [id, s] : _subscriptions)
        out << "subscription\t" << id << "\t" << s.start.Ticks() << "\t" << s.periodDays << "\t"
            << (s.cancelledAt ? std::to_string(s.cancelledAt->Ticks()) : std::string("-")) << "\t" << (s.onHold ? 1 : 0)
            << "\n";
    try {
        FileSystem::WriteFileAtomic(_path, out.str(), ".tmp");
    } catch (const std::exception& e) {
        Log::Error(std::string("The store's purchase record could not be written: ") + e.what());
    }
}

void LocalStoreBilling::ScriptNext(Outcome outcome, BillingPurchaseFailure reason) {
    _script.emplace_back(outcome, reason);
}

void LocalStoreBilling::Initialize(const std::vector<BillingProductDefinition>& products,
                                   IStoreBillingListener* listener) {
    _listener = listener;
    if (!_listener) return;
    if (_initFailure) {
        // Copied and cleared before the call, so the failure happens once and a listener that
        // retries from inside the callback gets a normal initialisation.
        const BillingInitFailure reason = *_initFailure;
        _initFailure.reset();
        _listener->OnBillingInitializeFailed(reason);
        return;
    }
    std::vector<PlatformProduct> platform;
    _offered.clear();
    for (const BillingProductDefinition& definition : products) {
        const auto it = _known.find(definition.identifier);
        // A product without a price point is neither reported nor added to _offered, so
        // InitiatePurchase later refuses it as unavailable.
        if (it == _known.end()) continue;
        _offered.push_back(definition.identifier);
        PlatformProduct p;
        p.identifier = definition.identifier;
        p.title = it->second.title;
        p.description = it->second.title;
        p.currencyCode = it->second.currencyCode;
        p.formattedPrice = it->second.formattedPrice;
        p.price = it->second.price;
        p.type = definition.type == IAPType::Subscription ? "subscription" : "consumable";
        platform.push_back(std::move(p));
    }
    if (platform.empty()) {
        _listener->OnBillingInitializeFailed(BillingInitFailure::NoProductsAvailable);
        return;
    }
    // The products are announced first, so the listener knows them by the time old purchases
    // arrive.
    _listener->OnBillingInitialized(platform);
    RedeliverUnconfirmed();
}

void LocalStoreBilling::RedeliverUnconfirmed() {
    if (!_listener) return;
    // Loops over a copy: a listener may confirm or start a purchase during the call, and a record
    // added to _records could move the elements under the loop.
    const std::vector<Record> records = _records;
    for (const Record& r : records)
        if (!r.confirmed) _listener->OnBillingPurchase({r.productIdentifier, r.transactionId, "local:" + r.transactionId, r.type});
}

void LocalStoreBilling::SetPaymentSheet(PaymentSheet sheet) {
    _sheet = std::move(sheet);
    if (_asking && _inFlight) Finish(*_inFlight, false);
}

void LocalStoreBilling::InitiatePurchase(const std::string& identifier) {
    if (!_listener) return;
    // A deferred purchase blocks new ones just as an open sheet does, until CompleteDeferred
    // settles it.
    if (_inFlight || _deferred) {
        _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::ExistingPurchasePending);
        return;
    }
    const auto it = _known.find(identifier);
    if (it == _known.end() || std::find(_offered.begin(), _offered.end(), identifier) == _offered.end()) {
        _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::ProductUnavailable);
        return;
    }
    Outcome outcome = Outcome::AskPlayer;
    BillingPurchaseFailure reason = BillingPurchaseFailure::Unknown;
    // Taken only after the checks above, so a refused purchase leaves the script for the next one
    // that gets through. With an empty script the player is asked.
    if (!_script.empty()) {
        std::tie(outcome, reason) = _script.front();
        _script.pop_front();
    }
    // Set before any outcome runs, because Finish ignores an answer for a product that is not in
    // flight.
    _inFlight = identifier;
    switch (outcome) {
        case Outcome::AskPlayer:
            if (!_sheet) {
                // No one to ask: as a device without a payment method.
                _inFlight.reset();
                _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::PurchasingUnavailable);
                return;
            }
            {
                const bool subscription = it->second.type == IAPType::Subscription;
                // Set before the sheet is called, since a sheet may answer at once and Finish then
                // clears it; set afterwards, it would stay true with nothing being asked.
                _asking = true;
                _sheet({identifier, it->second.title, it->second.formattedPrice, subscription,
                        subscription ? RenewalDays(identifier) : 0},
                       [this, identifier](bool buy) { Finish(identifier, buy); });
            }
            return;
        case Outcome::Buy: Finish(identifier, true); return;
        case Outcome::Cancel: Finish(identifier, false); return;
        case Outcome::Decline:
            _inFlight.reset();
            _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::PaymentDeclined);
            return;
        case Outcome::Fail:
            _inFlight.reset();
            _listener->OnBillingPurchaseFailed(identifier, reason);
            return;
        case Outcome::Defer:
            _inFlight.reset();
            // Moves from in flight to deferred: nothing is recorded or paid yet, and the waiting
            // purchase lives in memory only.
            _deferred = identifier;
            _listener->OnBillingPurchaseDeferred(identifier);
            return;
    }
}

void LocalStoreBilling::CompleteDeferred(bool approved) {
    if (!_deferred || !_listener) return;
    const std::string identifier = *_deferred;
    _deferred.reset();
    if (approved) {
        // Finish accepts only the product in flight, so an approved purchase is put back there
        // first.
        _inFlight = identifier;
        Finish(identifier, true);
    } else {
        _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::PaymentDeclined);
    }
}

// Common end of sheet answers, scripted buys and cancels, and approved deferrals. Both flags are
// cleared before the listener hears of the result, so it can start the next purchase from its
// callback.
void LocalStoreBilling::Finish(const std::string& identifier, bool buy) {
    if (!_inFlight || *_inFlight != identifier) return;  // answered twice
    _inFlight.reset();
    _asking = false;
    if (!buy) {
        _listener->OnBillingPurchaseFailed(identifier, BillingPurchaseFailure::UserCancelled);
        return;
    }
    Buy(identifier);
}

int LocalStoreBilling::RenewalDays(const std::string& identifier) {
    // Goes by the identifier's text, case-sensitively: "pass_yearly" gives 365, "pass_monthly" or
    // "pass_Year" gives 30.
    return identifier.find("year") != std::string::npos ? 365 : 30;
}

// The product must be in _known, which InitiatePurchase has checked. With _nextTransaction at 7
// the purchase becomes "local-7" and the file stores 8, so the number is not given out again after
// a restart.
void LocalStoreBilling::Buy(const std::string& identifier) {
    const IAPType type = _known[identifier].type;
    Record record{"local-" + std::to_string(_nextTransaction++), identifier, false, type};
    if (type == IAPType::Subscription) {
        // Buying a subscription again replaces its entry: a new start, with any cancellation or
        // hold gone.
        _subscriptions[identifier] = SubscriptionRecord{Now(), RenewalDays(identifier), std::nullopt, false};
    }
    // The payment is taken: recorded before anyone is told, as a store's server does.
    _records.push_back(record);
    Write();
    _listener->OnBillingPurchase({identifier, record.transactionId, "local:" + record.transactionId, type});
}

// Ends the redelivery of this purchase. An unknown or already confirmed transaction changes
// nothing and writes nothing.
void LocalStoreBilling::ConfirmPendingPurchase(const std::string& transactionId) {
    for (Record& r : _records)
        if (r.transactionId == transactionId && !r.confirmed) {
            r.confirmed = true;
            Write();
            return;
        }
}

// False means either not confirmed yet or not known at all.
bool LocalStoreBilling::IsConfirmed(const std::string& transactionId) const {
    for (const Record& r : _records)
        if (r.transactionId == transactionId) return r.confirmed;
    return false;
}

void LocalStoreBilling::CancelSubscription(const std::string& identifier) {
    auto it = _subscriptions.find(identifier);
    // A second cancellation keeps the first date, from which SubscriptionInfo works out the end.
    if (it == _subscriptions.end() || it->second.cancelledAt) return;
    it->second.cancelledAt = Now();
    Write();
}

void LocalStoreBilling::HoldSubscription(const std::string& identifier, bool onHold) {
    auto it = _subscriptions.find(identifier);
    if (it == _subscriptions.end()) return;
    it->second.onHold = onHold;
    Write();
}

std::optional<BillingSubscriptionInfo> LocalStoreBilling::SubscriptionInfo(const std::string& identifier) const {
    const auto it = _subscriptions.find(identifier);
    if (it == _subscriptions.end()) return std::nullopt;
    const SubscriptionRecord& s = it->second;
    const TimeSpan period = TimeSpan::FromDays(s.periodDays);
    // Renewed at each period's end until cancelled: the period running at
    // the cancellation (or now) is the last one counted.
    const DateTime until = s.cancelledAt ? *s.cancelledAt : Now();
    // With a 30-day period and now at day 65, the end moves from 30 to 60 to 90. At exactly day 60
    // it is already 90, because a period's end belongs to the next one. Cancelled on day 40, it
    // stays at 60 however late it is asked.
    DateTime end = s.start + period;
    while (end <= until) end = end + period;
    return BillingSubscriptionInfo{end, s.onHold, s.cancelledAt.has_value()};
}

}  // namespace Korv
