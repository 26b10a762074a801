#pragma once
// A timed crane offer: it runs from its start to its end on the trusted
// clock. Its routine announces the start once the offer is active and ends
// it at its end; the manager that made it hears both through its actions.
// The routine only refers to the offer (a weak reference): whoever holds the
// offer keeps it, and the routine ends once the offer has gone.
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/Givens.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Korv {

class CraneManager;
class CraneOfferCurrencyProperties;
class CraneOfferIAPProperties;
class IAPStore;
class Korv5StoreProduct;
class RoutineRunner;
template <typename T>
class StoredFields;

class CraneOffer : public Lifetime, public std::enable_shared_from_this<CraneOffer> {
public:
    using StartAction = std::function<void(CraneOffer&)>;
    using EndAction = std::function<void()>;
    static constexpr const char* StartDateTimeKey = "StartDateTime";
    static constexpr const char* EndDateTimeKey = "EndDateTime";

    // An offer without a runner never starts by itself (the HUD's readers).
    CraneOffer(DateTime start, DateTime end, RoutineRunner* runner = nullptr, StartAction onStart = {},
               EndAction onEnd = {});
    // Restored from its stored dictionary (only the two dates).
    CraneOffer(const StorageDictionary& storage, RoutineRunner* runner, StartAction onStart, EndAction onEnd);
    virtual ~CraneOffer();

    DateTime StartDateTime() const { return _start; }
    DateTime EndDateTime() const { return _end; }
    // Strictly after the start and strictly before the end.
    bool IsActive() const {
        const DateTime now = AntiCheatDateTime::UtcNow();
        return _start < now && now < _end;
    }
    // Negative once it has ended.
    TimeSpan TimeRemaining() const { return _end - AntiCheatDateTime::UtcNow(); }

    virtual StorageDictionary Serialize() const;
    virtual int Cranes() const { return 0; }
    // Waits for the start, announces it, waits for the end, ends the offer;
    // nothing when it already runs.
    virtual void StartRoutine();
    // Stops the routine without ending the offer (the session ends).
    void StopRoutine();
    // Stops the routine and runs the end action.
    void EndOffer();
    bool IsRoutineRunning() const;

private:
    static const StoredFields<CraneOffer>& Fields();
    static Routine Run(WeakRef<CraneOffer> offer);

    DateTime _start = DateTime::MinValue;
    DateTime _end = DateTime::MinValue;
    RoutineRunner* _runner = nullptr;
    StartAction _onStart;
    EndAction _onEnd;
    Routine _routine;
};

// An offer of a store product (category CraneOffer).
class CraneOfferIAP : public CraneOffer {
public:
    CraneOfferIAP(const CraneOfferIAPProperties& properties, IAPStore& store, DateTime start, DateTime end,
                  RoutineRunner* runner, StartAction onStart, EndAction onEnd);
    CraneOfferIAP(const CraneOfferIAPProperties& properties, IAPStore& store, const StorageDictionary& storage,
                  RoutineRunner* runner, StartAction onStart, EndAction onEnd);
    int Cranes() const override;
    // A missing product ends the offer at once, with an error.
    void StartRoutine() override;
    // The available product whose game product name is the definition's.
    std::shared_ptr<Korv5StoreProduct> Product() const;

private:
    const CraneOfferIAPProperties* _properties;
    IAPStore* _store;
};

// An offer for an in-game price.
class CraneOfferCurrency : public CraneOffer {
public:
    CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, CraneManager& craneManager, DateTime start,
                       DateTime end, RoutineRunner* runner, StartAction onStart, EndAction onEnd);
    CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, CraneManager& craneManager,
                       const StorageDictionary& storage, RoutineRunner* runner, StartAction onStart, EndAction onEnd);
    int Cranes() const override;
    CurrenciesPtr Price() const;
    // After the price was paid: the cranes, and the offer ends when active.
    void RewardOffer();

private:
    const CraneOfferCurrencyProperties* _properties;
    CraneManager* _craneManager;
};

}  // namespace Korv
