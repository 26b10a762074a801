/*
 * Keeps a timed process as a start and an end on whatever clock the derived class supplies, and
 * works out time left, completion and gold price from them on demand, so no state has to tick.
 * Both speed-ups go through FinishEarly, which moves the end to now and reports how far the
 * process had come. One field table serves both saving and restoring, so a restored process does
 * not need Start.
 */
#include "economy/UpspeedableProcessBase.h"

#include <algorithm>

#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/GoldCostUtility.h"

namespace Korv {

const StoredFields<UpspeedableProcessBase>& UpspeedableProcessBase::Fields() {
    static const StoredFields<UpspeedableProcessBase> fields{
        Stored(StartTimeKey, &UpspeedableProcessBase::StartTime, 0.0),
        Stored(EndTimeKey, &UpspeedableProcessBase::EndTime, 0.0),
        Stored(SpeeduppedKey, &UpspeedableProcessBase::Speedupped, false),
        Stored(CancelledKey, &UpspeedableProcessBase::Cancelled, false),
        Stored(SpeedupCurrenciesSpentReasonKey, &UpspeedableProcessBase::_speedupCurrenciesSpentReason,
               CurrenciesSpentReason{}),
    };
    return fields;
}

UpspeedableProcessBase::UpspeedableProcessBase(const Timing& timing, const Multipliers& multipliers,
                                               GameState& gameState,
                                               CurrenciesSpentReason speedupCurrenciesSpentReason)
    : _timing(timing),
      _multipliers(multipliers),
      _gameState(gameState),
      _speedupCurrenciesSpentReason(speedupCurrenciesSpentReason) {}

UpspeedableProcessBase::UpspeedableProcessBase(const StorageDictionary& storage, const Timing& timing,
                                               const Multipliers& multipliers, GameState& gameState)
    : _timing(timing), _multipliers(multipliers), _gameState(gameState) {
    Fields().Read(*this, storage);
}

void UpspeedableProcessBase::Start(double duration) {
    StartTime = CurrentTime();
    EndTime = StartTime + duration;
}

bool UpspeedableProcessBase::IsRunning() const {
    if (Cancelled || Speedupped) return false;
    return TimeLeft() > 0.0;
}

float UpspeedableProcessBase::CompletionPercentage() const {
    const double duration = Duration();
    // A process of no length counts as complete, which also keeps the division below from dividing
    // by zero.
    if (duration <= 0.0) return 1.0f;
    // With 25 of 100 seconds left this gives 0.75; the clamp holds it at 1 once the time left
    // turns negative.
    return static_cast<float>(1.0 - std::clamp(TimeLeft() / duration, 0.0, 1.0));
}

Currency UpspeedableProcessBase::UpspeedCost() const {
    const auto seconds = static_cast<std::int64_t>(TimeLeft());  // towards zero
    return Currency::GoldCurrency(GoldCostUtility::GetSpeedupCostGoldForSeconds(_multipliers, seconds));
}

bool UpspeedableProcessBase::PaidSpeedup() {
    if (!CanSpeedup()) return false;
    // Payment comes before finishing, so a failed spend leaves the process running.
    if (!_gameState.SpendCurrencies(UpspeedCost(), _speedupCurrenciesSpentReason, nullptr)) return false;
    FinishEarly();
    return true;
}

void UpspeedableProcessBase::FreeSpeedup() { FinishEarly(); }

void UpspeedableProcessBase::FinishEarly() {
    // Read before EndTime moves to now: afterwards no time is left and the fraction would come out
    // as 1.
    const float fromCompletionPercentage = CompletionPercentage();
    Cancelled = false;
    Speedupped = true;
    EndTime = CurrentTime();
    FireUpspeededEvent(fromCompletionPercentage);
}

void UpspeedableProcessBase::OverrideDuration(double duration) { Start(duration); }

void UpspeedableProcessBase::Cancel() {
    Cancelled = true;
    // FinishEarly and Cancel each clear the other's flag, so the later of the two decides how the
    // process ended.
    Speedupped = false;
}

StorageDictionary UpspeedableProcessBase::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
