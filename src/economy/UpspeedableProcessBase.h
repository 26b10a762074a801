#pragma once
// Anything that takes time and that gold can finish at once: a start and an
// end on one game clock. A routine yields the process and resumes on the
// first frame on which IsRunning is false, then reads Cancelled and
// Speedupped to learn how it ended.
#include <cstdint>
#include <memory>

#include "core/Event.h"
#include "core/services/Timing.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "engine/Routine.h"

namespace Korv {

class GameState;
class Multipliers;

template <typename Model>
class StoredFields;

class UpspeedableProcessBase : public YieldInstruction, public IStorable {
public:
    static constexpr const char* StartTimeKey = "StartTime";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* SpeeduppedKey = "Speedupped";
    static constexpr const char* CancelledKey = "Cancelled";
    static constexpr const char* SpeedupCurrenciesSpentReasonKey = "SpeedupCurrenciesSpentReason";

    // The fraction of the process done when it was finished early.
    using UpspeededEventHandler = Event<float>;

    ~UpspeedableProcessBase() override = default;

    // Seconds on the process's clock.
    double EndTime = 0.0;
    double StartTime = 0.0;
    bool Cancelled = false;
    bool Speedupped = false;
    UpspeededEventHandler UpspeededEvent;

    virtual bool IsRunning() const;
    // The current time of the process's clock, in seconds.
    virtual double CurrentTime() const = 0;
    StorageDictionary Serialize() const override;

    bool KeepWaiting() override { return IsRunning(); }

    double Duration() const { return EndTime - StartTime; }
    // The clock the process runs on (its views tick with it).
    const Timing& ProcessTiming() const { return _timing; }
    // Negative once the end has passed.
    double TimeLeft() const { return EndTime - CurrentTime(); }
    float CompletionPercentage() const;
    Currency UpspeedCost() const;
    bool CanSpeedup() const { return IsRunning(); }
    CurrenciesSpentReason SpeedupCurrenciesSpentReason() const { return _speedupCurrenciesSpentReason; }

    // Spends UpspeedCost and finishes the process. Refused (false, nothing
    // spent) once the process has ended: a view refreshed once a second
    // may still show the button just after the end.
    bool PaidSpeedup();
    void FreeSpeedup();
    // Runs again from now for `duration` seconds; the flags stay.
    void OverrideDuration(double duration);
    void Cancel();
    void FireUpspeededEvent(float fromCompletionPercentage) { UpspeededEvent.Fire(fromCompletionPercentage); }

protected:
    // The derived class's clock is not there yet while this base is built,
    // so the start time is taken by Start() from the variant's constructor.
    UpspeedableProcessBase(const Timing& timing, const Multipliers& multipliers, GameState& gameState,
                           CurrenciesSpentReason speedupCurrenciesSpentReason);
    UpspeedableProcessBase(const StorageDictionary& storage, const Timing& timing, const Multipliers& multipliers,
                           GameState& gameState);
    void Start(double duration);

    const Timing& _timing;

private:
    static const StoredFields<UpspeedableProcessBase>& Fields();
    void FinishEarly();

    const Multipliers& _multipliers;
    GameState& _gameState;
    CurrenciesSpentReason _speedupCurrenciesSpentReason{};
};

using UpspeedableProcessPtr = std::shared_ptr<UpspeedableProcessBase>;

// On the game clock: currency conversions, airship trips.
class NormalUpspeedableProcess : public UpspeedableProcessBase {
public:
    NormalUpspeedableProcess(const Timing& timing, const Multipliers& multipliers, GameState& gameState,
                             double duration, CurrenciesSpentReason speedupCurrenciesSpentReason)
        : UpspeedableProcessBase(timing, multipliers, gameState, speedupCurrenciesSpentReason) {
        Start(duration);
    }
    NormalUpspeedableProcess(const StorageDictionary& storage, const Timing& timing, const Multipliers& multipliers,
                             GameState& gameState)
        : UpspeedableProcessBase(storage, timing, multipliers, gameState) {}
    double CurrentTime() const override { return _timing.GameTime(); }
};

// On the VIP game clock, which runs faster while the player is VIP:
// construction, upgrades, demolition, commercial profit.
class VIPUpspeedableProcess final : public UpspeedableProcessBase {
public:
    VIPUpspeedableProcess(const Timing& timing, const Multipliers& multipliers, GameState& gameState,
                          double duration, CurrenciesSpentReason speedupCurrenciesSpentReason)
        : UpspeedableProcessBase(timing, multipliers, gameState, speedupCurrenciesSpentReason) {
        Start(duration);
    }
    VIPUpspeedableProcess(const StorageDictionary& storage, const Timing& timing, const Multipliers& multipliers,
                          GameState& gameState)
        : UpspeedableProcessBase(storage, timing, multipliers, gameState) {}
    double CurrentTime() const override { return _timing.VIPGameTime(); }
};

}  // namespace Korv
