#pragma once
// The game's construction cranes. So far only the check the island asks
// before a purchase: enough free cranes run the action at once with no hire
// cost. The hire offer, tracking and saving come with the cranes themselves.
#include <functional>
#include <memory>

#include "economy/Currency.h"

namespace Korv {

class PopupSequence;

class CraneManager {
public:
    static constexpr int InitialCraneCount = 5;
    // Takes the hire cost; Currency::Invalid when no crane had to be hired.
    using CraneAvailableAction = std::function<void(Currency hireCost)>;

    explicit CraneManager(int totalCraneCount = InitialCraneCount) : _totalCraneCount(totalCraneCount) {}
    virtual ~CraneManager() = default;

    int TotalCraneCount() const { return _totalCraneCount; }
    int OccupiedCraneCount() const { return _occupiedCraneCount; }
    int AvailableCraneCount() const { return _totalCraneCount - _occupiedCraneCount; }
    void SetOccupiedCraneCount(int count) { _occupiedCraneCount = count; }

    // Without enough free cranes the hire offer would open; until it exists
    // the purchase is cancelled.
    virtual void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                     int requiredCraneCount, const std::shared_ptr<PopupSequence>& linkedPopupSequence);

private:
    int _totalCraneCount;
    int _occupiedCraneCount = 0;
};

}  // namespace Korv
