#pragma once
// The platform store on this machine. As a device's app store does, it keeps
// its own record of purchases it has not been told were delivered, and of
// subscriptions, in a file of the data folder (replaced atomically), and
// reports every unconfirmed purchase again after each initialisation.
// Titles and prices come from the packaged price points. It asks the player
// on a payment sheet (set by the game); tests script the answers instead.
// Subscriptions renew every 30 days (365 for a yearly one) of the device
// clock until cancelled or held.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "shop/types/IStoreBilling.h"

namespace Korv {

class LocalStoreBilling : public IStoreBilling {
public:
    static constexpr const char* RecordFileName = "store-billing.txt";

    struct SheetRequest {
        std::string identifier;
        std::string title;
        std::string formattedPrice;
        bool subscription = false;
        // Days between renewals of a subscription; 0 otherwise.
        int renewalDays = 0;
    };
    // Shows the payment sheet; the answer runs once with Buy (true) or Cancel.
    using PaymentSheet = std::function<void(const SheetRequest&, std::function<void(bool buy)> answer)>;
    using Clock = std::function<DateTime()>;

    // What the next purchase does instead of asking the player (tests, scripts).
    enum class Outcome { AskPlayer, Buy, Cancel, Decline, Defer, Fail };

    LocalStoreBilling(std::string folder, std::string pricePointsText, Clock deviceNow);

    // A purchase still waiting on the sheet being replaced is cancelled: no
    // one is left to answer it, and it would refuse every later purchase.
    void SetPaymentSheet(PaymentSheet sheet);
    // The next initialisation fails for this reason.
    void FailNextInitialization(BillingInitFailure reason) { _initFailure = reason; }
    // The next purchase ends so; Fail reports the given reason.
    void ScriptNext(Outcome outcome, BillingPurchaseFailure reason = BillingPurchaseFailure::Unknown);
    // Ends a deferred purchase: approved (bought) or not (declined).
    void CompleteDeferred(bool approved);
    // Reports every unconfirmed purchase again, as a store does after a glitch.
    void RedeliverUnconfirmed();
    void CancelSubscription(const std::string& identifier);
    void HoldSubscription(const std::string& identifier, bool onHold);

    struct Record {
        std::string transactionId;
        std::string productIdentifier;
        bool confirmed = false;
        IAPType type = IAPType::Consumable;
    };
    const std::vector<Record>& Records() const { return _records; }
    bool IsConfirmed(const std::string& transactionId) const;

    void Initialize(const std::vector<BillingProductDefinition>& products, IStoreBillingListener* listener) override;
    void InitiatePurchase(const std::string& productIdentifier) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    std::optional<BillingSubscriptionInfo> SubscriptionInfo(const std::string& productIdentifier) const override;

private:
    struct Known {
        std::string title;
        std::string formattedPrice;
        Decimal price;
        std::string currencyCode;
        IAPType type = IAPType::Consumable;
    };
    struct SubscriptionRecord {
        DateTime start;
        int periodDays = 30;
        std::optional<DateTime> cancelledAt;
        bool onHold = false;
    };
    static int RenewalDays(const std::string& identifier);
    void Load();
    void Write() const;
    void Buy(const std::string& identifier);
    void Finish(const std::string& identifier, bool buy);
    DateTime Now() const { return _now ? _now() : DateTime::UtcNow(); }

    std::string _path;
    Clock _now;
    PaymentSheet _sheet;
    std::map<std::string, Known> _known;
    std::vector<std::string> _offered;
    IStoreBillingListener* _listener = nullptr;
    std::optional<BillingInitFailure> _initFailure;
    std::deque<std::pair<Outcome, BillingPurchaseFailure>> _script;
    std::optional<std::string> _inFlight;
    bool _asking = false;
    std::optional<std::string> _deferred;
    std::vector<Record> _records;
    std::map<std::string, SubscriptionRecord> _subscriptions;
    std::int64_t _nextTransaction = 1;
};

}  // namespace Korv
