/*
 * Hands out a waiting profit in one of two ways and saves what is needed to go on after a load.
 * The base keeps the profit as created and its reason; the full variant pays it once, scaled by a
 * multiplier, while the multi-tap variant draws portions from a separate remainder. Each class has
 * its own table of stored fields. On saving and on loading the base goes first, and the derived
 * class then handles its own fields in the same dictionary.
 */
#include "buildings/ProfitCollectBehaviour.h"

#include <algorithm>
#include <utility>

#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "core/Decimal.h"
#include "core/storage/StoredFields.h"

namespace Korv {

namespace {

// The currency that the profit multiplier leaves unscaled (see TotalProfit).
constexpr const char* XP = "XP";

// Turns a null set into an empty one, so code that dereferences the profit of a newly created
// behaviour needs no null check.
CurrenciesPtr OrEmpty(CurrenciesPtr currencies) {
    return currencies ? std::move(currencies) : std::make_shared<Currencies>();
}

}  // namespace

// ---- ProfitCollectBehaviour ----

const StoredFields<ProfitCollectBehaviour>& ProfitCollectBehaviour::Fields() {
    static const StoredFields<ProfitCollectBehaviour> fields{
        Stored(ProfitKey, &ProfitCollectBehaviour::_profit),
        Stored(CurrencyEarnedReasonKey, &ProfitCollectBehaviour::_currenciesEarnedReason,
               Korv::CurrenciesEarnedReason::Unknown),
    };
    return fields;
}

ProfitCollectBehaviour::ProfitCollectBehaviour(CurrenciesPtr profit, Korv::CurrenciesEarnedReason currenciesEarnedReason)
    : _profit(OrEmpty(std::move(profit))), _currenciesEarnedReason(currenciesEarnedReason) {}

ProfitCollectBehaviour::ProfitCollectBehaviour(const StorageDictionary& storage) { Fields().Read(*this, storage); }

StorageDictionary ProfitCollectBehaviour::Serialize() const { return Fields().Write(*this); }

// ---- FullProfitCollectBehaviour ----

const StoredFields<FullProfitCollectBehaviour>& FullProfitCollectBehaviour::Fields() {
    static const StoredFields<FullProfitCollectBehaviour> fields{
        Stored(ProfitMultiplierKey, &FullProfitCollectBehaviour::_profitMultiplier, 1),
        Stored(IsCollectedKey, &FullProfitCollectBehaviour::_isCollected, false),
        Stored(MaxedKey, &FullProfitCollectBehaviour::_maxed, false),
    };
    return fields;
}

FullProfitCollectBehaviour::FullProfitCollectBehaviour(CurrenciesPtr profit,
                                                       Korv::CurrenciesEarnedReason currenciesEarnedReason, bool maxed)
    : ProfitCollectBehaviour(std::move(profit), currenciesEarnedReason), _maxed(maxed) {}

FullProfitCollectBehaviour::FullProfitCollectBehaviour(const StorageDictionary& storage)
    : ProfitCollectBehaviour(storage) {
    Fields().Read(*this, storage);
}

CurrenciesPtr FullProfitCollectBehaviour::TotalProfit() const {
    // Works on a new set because SetValue below changes it in place and the stored profit must
    // stay as created. With a multiplier of 3, a profit of 100 coins and 10 XP becomes 300 coins
    // and still 10 XP.
    CurrenciesPtr total = std::make_shared<Currencies>(*(Profit() * Decimal(_profitMultiplier)));
    total->SetValue(XP, Profit()->GetValue(XP));
    return total;
}

CurrenciesPtr FullProfitCollectBehaviour::Collect() {
    // The flag is stored with the behaviour, so a profit collected before a save is not paid again
    // after loading. Later calls get an empty set, not null.
    if (_isCollected) return std::make_shared<Currencies>();
    _isCollected = true;
    return TotalProfit();
}

// Only ever raises the multiplier, and replaces it instead of compounding: with 2 set, applying 1
// or 2 does nothing and fires no event, while 3 gives 3, not 6.
void FullProfitCollectBehaviour::ApplyCollectMultiplier(int multiplier) {
    if (_profitMultiplier >= multiplier) return;
    _profitMultiplier = multiplier;
    FireCollectTimesRemainingChangedEvent();
}

// Can lower the multiplier too, unlike ApplyCollectMultiplier; setting the same value again fires
// no event.
void FullProfitCollectBehaviour::SetProfitMultiplier(int multiplier) {
    if (_profitMultiplier == multiplier) return;
    _profitMultiplier = multiplier;
    FireCollectTimesRemainingChangedEvent();
}

StorageDictionary FullProfitCollectBehaviour::Serialize() const {
    StorageDictionary storage = ProfitCollectBehaviour::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// ---- MultiTapProfitCollectBehaviour ----

const StoredFields<MultiTapProfitCollectBehaviour>& MultiTapProfitCollectBehaviour::Fields() {
    static const StoredFields<MultiTapProfitCollectBehaviour> fields{
        Stored(RemainingProfitKey, &MultiTapProfitCollectBehaviour::_remainingProfit),
        Stored(CollectAmountKey, &MultiTapProfitCollectBehaviour::_collectAmount, 1),
    };
    return fields;
}

// The remainder starts as a copy of Profit(), which the base constructor has already made
// non-null.
MultiTapProfitCollectBehaviour::MultiTapProfitCollectBehaviour(CurrenciesPtr profit,
                                                               Korv::CurrenciesEarnedReason currenciesEarnedReason,
                                                               int maxCollectSteps)
    : ProfitCollectBehaviour(std::move(profit), currenciesEarnedReason),
      _remainingProfit(std::make_shared<Currencies>(*Profit())) {
    // A step count below 1 counts as 1, which also avoids dividing by zero. A total of 100 over 8
    // steps is 12.5, so 12 per collect; 3 over 10 steps rounds down to 0 and is raised to 1 below,
    // since a portion of 0 would never use up the remainder.
    const Decimal steps = Decimal::Floor(Decimal(Profit()->SumValues()) / Decimal(std::max(1, maxCollectSteps)));
    _collectAmount = std::max(1, steps.ToInt32());
}

MultiTapProfitCollectBehaviour::MultiTapProfitCollectBehaviour(const StorageDictionary& storage)
    : ProfitCollectBehaviour(storage) {
    Fields().Read(*this, storage);
}

bool MultiTapProfitCollectBehaviour::CanCollect() const {
    for (const std::string& name : _remainingProfit->Keys()) {
        if (_remainingProfit->GetValue(name) > 0) return true;
    }
    return false;
}

CurrenciesPtr MultiTapProfitCollectBehaviour::Collect() {
    for (const std::string& name : _remainingProfit->Keys()) {
        const std::int64_t amount = _remainingProfit->GetValue(name);
        if (amount <= 0) continue;
        // The minimum in 64 bits: an amount above the 32-bit range must not
        // wrap into a negative portion that would grow what is left.
        const std::int64_t portion = std::min<std::int64_t>(amount, _collectAmount);
        auto taken = std::make_shared<Currencies>(name, portion);
        // Replaces the set whose keys the loop is walking, which is fine only because the method
        // returns before the next pass. With a collect amount of 12, a remainder of 30 goes out as
        // 12, 12 and 6.
        _remainingProfit = (_remainingProfit - taken)->WithoutEmpty();
        // Fired after the remainder is replaced, so a listener that reads RemainingProfit() sees
        // what is left after this portion.
        FireCollectedEvent();
        return taken;
    }
    return std::make_shared<Currencies>();
}

StorageDictionary MultiTapProfitCollectBehaviour::Serialize() const {
    StorageDictionary storage = ProfitCollectBehaviour::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
