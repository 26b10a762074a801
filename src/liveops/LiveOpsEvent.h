#pragma once
// A live-ops event, as far as features read one so far: its title and when
// it ends. The schedule and save come with the live-ops features.
#include <memory>

#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "core/Decimal.h"

namespace Korv {

class LiveOpsEvent {
public:
    virtual ~LiveOpsEvent() = default;

    // What an extra-XP event multiplies XP earnings by; 1 for other kinds.
    virtual Decimal XPMultiplier() const { return Decimal::One; }
    // Whether the event counts now; an event set up but not valid is skipped.
    bool IsValid() const { return _isValid; }
    void SetValid(bool valid) { _isValid = valid; }

    const Translation::ILocalizedStringPtr& Title() const { return _title; }
    void SetTitle(Translation::ILocalizedStringPtr title) { _title = std::move(title); }
    // UTC.
    DateTime EndDateTime() const { return _endDateTime; }
    void SetEndDateTime(DateTime endDateTime) { _endDateTime = endDateTime; }

private:
    Translation::ILocalizedStringPtr _title;
    DateTime _endDateTime;
    bool _isValid = true;
};

using LiveOpsEventPtr = std::shared_ptr<LiveOpsEvent>;

}  // namespace Korv
