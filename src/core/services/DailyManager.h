#pragma once
// A feature whose content changes with the player's day: it keeps the UTC
// moment the current day ends (the next local midnight on the trusted clock
// when the day began) and lapses the day once when that moment has passed,
// however long the game was away. The quests and the daily rewards derive
// from it; it lives here, below every feature, so both can.
#include <optional>

#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class DailyManager {
public:
    static constexpr const char* EndTimeStampTicksKey = "endTimeStampTicks";

    explicit DailyManager(StorageDictionary storage);
    virtual ~DailyManager() = default;
    DailyManager(const DailyManager&) = delete;
    DailyManager& operator=(const DailyManager&) = delete;

    const std::optional<DateTime>& EndTimestampUTC() const { return _endTimestampUTC; }
    // Until the end; negative once it has passed and the lapse is still to
    // run; zero while there is no end.
    TimeSpan TimeLeft() const;

    virtual StorageDictionary Serialize();

protected:
    // Lapses the day when it has ended (or never began): the new end is the
    // next local midnight, then OnDayLapsed hears how long ago the old end was.
    void TryLapseDay();
    virtual void OnDayLapsed(TimeSpan timeSinceLapse) = 0;

    StorageDictionary _storage;

private:
    bool HasDayLapsed() const;

    std::optional<DateTime> _endTimestampUTC;
};

}  // namespace Korv
