#pragma once
// A timed crane offer: it runs from its start to its end on the trusted
// clock.
#include "core/DateTime.h"
#include "core/services/AntiCheatDateTime.h"

namespace Korv {

class CraneOffer {
public:
    CraneOffer(DateTime start, DateTime end) : _start(start), _end(end) {}
    DateTime StartDateTime() const { return _start; }
    DateTime EndDateTime() const { return _end; }
    bool IsActive() const {
        const DateTime now = AntiCheatDateTime::UtcNow();
        return !(now < _start) && now < _end;
    }
    // Negative once it has ended.
    TimeSpan TimeRemaining() const { return _end - AntiCheatDateTime::UtcNow(); }

private:
    DateTime _start;
    DateTime _end;
};

}  // namespace Korv
