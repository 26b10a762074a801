/*
 * Backs the popup for one island at a time. Opening it on a locked island reads the trip's
 * duration and asks both of the island's prices to lock, with this object as the requester;
 * closing, reopening and destruction all give the locks back through one release step. Prices come
 * from the tutorial's override first and from the locked objects otherwise, and two of the buttons
 * turn them into an airship trip. The content type is worked out afresh at each call, while the
 * duration keeps the value it had at opening.
 */
#include "worldmap/IslandPopupContent.h"

#include <algorithm>

#include "economy/ModifiableCurrency.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "worldmap/WorldMap.h"

namespace Korv {

IslandPopupContent::Groups IslandPopupContent::GroupsOf(ContentType type) {
    switch (type) {
        case ContentType::All:
            return {true, true, true, true, true};
        case ContentType::LockedAirshipAvailable:
            return {true, true, false, false, false};
        case ContentType::LockedAirshipUnavailable:
            return {true, false, true, false, false};
        case ContentType::Unlocking:
            return {false, false, false, true, false};
        case ContentType::Unlocked:
            return {false, false, false, false, true};
    }
    // Reached only by a value outside the enum, such as a cast integer; it switches every group
    // off.
    return {};
}

IslandPopupContent::IslandPopupContent(WorldMap& worldMap, IslandsManager& islandsManager)
    : _worldMap(worldMap), _islandsManager(islandsManager) {}

IslandPopupContent::~IslandPopupContent() { ReleasePrices(); }

void IslandPopupContent::Open(IslandId islandId) {
    // Locks from an earlier opening must go first, since the pointers that lead back to them are
    // overwritten below. For an unlocked island the prices then stay null and the duration -1.
    ReleasePrices();
    _islandId = islandId;
    _isUnlocked = _islandsManager.IsUnlocked(islandId);
    _duration = -1;
    if (_isUnlocked) return;
    _duration = _worldMap.GetTravelDuration(islandId);
    if (Korv::Island* island = _islandsManager.GetIsland(islandId)) {
        _cashPrice = &island->CashPrice();
        _goldPrice = &island->GoldPrice();
        _cashPrice->RequestLockCurrentCurrency(this);
        _goldPrice->RequestLockCurrentCurrency(this);
    }
}

void IslandPopupContent::Close() {
    _duration = -1;
    ReleasePrices();
}

void IslandPopupContent::ReleasePrices() {
    // The unlock names the same requester as the lock did, and must run before the pointers are
    // cleared. With nothing locked both tests fail, so repeated calls do no harm.
    if (_cashPrice) _cashPrice->RequestUnlockCurrentCurrency(this);
    if (_goldPrice) _goldPrice->RequestUnlockCurrentCurrency(this);
    _cashPrice = nullptr;
    _goldPrice = nullptr;
    _cashOverride.reset();
    _goldOverride.reset();
}

std::optional<Currency> IslandPopupContent::CashPrice() const {
    if (_cashOverride) return _cashOverride;
    if (_cashPrice) return _cashPrice->CurrentCurrency();
    return std::nullopt;
}

std::optional<Currency> IslandPopupContent::GoldPrice() const {
    if (_goldOverride) return _goldOverride;
    if (_goldPrice) return _goldPrice->CurrentCurrency();
    return std::nullopt;
}

IslandPopupContent::ContentType IslandPopupContent::DetermineContentType() const {
    // Unlocked wins over any airship state. While the airship travels to island A, a locked A
    // gives Unlocking and a locked B gives LockedAirshipUnavailable.
    if (_islandsManager.IsUnlocked(_islandId)) return ContentType::Unlocked;
    const AirshipState& airship = _worldMap.Airship();
    if (airship.CurrentState() != AirshipState::State::Travelling) return ContentType::LockedAirshipAvailable;
    return airship.ToIslandId() == _islandId ? ContentType::Unlocking : ContentType::LockedAirshipUnavailable;
}

void IslandPopupContent::TutorialOverrideData(std::int32_t duration, std::int64_t cashPrice, std::int64_t goldPrice) {
    // Has to come before the overrides are set, because it resets them too. The island chosen by
    // Open stays.
    ReleasePrices();
    _duration = duration;
    _cashOverride = Currency::CashCurrency(cashPrice);
    _goldOverride = Currency::GoldCurrency(goldPrice);
}

bool IslandPopupContent::OnUnlockClicked() {
    const std::optional<Currency> price = CashPrice();
    // On another player's map an island they lack is theirs to reach, not a
    // trip for the visitor's airship.
    if (_islandsManager.IsVisiting()) return false;
    // A duration of -1 means no route or a closed popup, and 0 is refused as well.
    if (_duration <= 0 || !price || !_worldMap.CanTravelToIsland(_islandId)) return false;
    _worldMap.Airship().StartTravelling(_islandId, _duration, *price, CurrenciesSpentReason::AirshipSend);
    return true;
}

bool IslandPopupContent::OnUnlockInstantClicked() {
    const std::optional<Currency> price = GoldPrice();
    if (_islandsManager.IsVisiting()) return false;
    if (!price || !_worldMap.CanTravelToIsland(_islandId)) return false;
    // Zero seconds in place of _duration makes the trip instant, so the stored duration is not
    // checked here.
    _worldMap.Airship().StartTravelling(_islandId, 0, *price, CurrenciesSpentReason::AirshipSend);
    return true;
}

bool IslandPopupContent::OnOpenIslandClicked() {
    // Asks the manager again, since _isUnlocked dates from opening and the island may have been
    // unlocked meanwhile.
    if (!_islandsManager.IsUnlocked(_islandId)) return false;
    _islandsManager.OpenIsland(_islandId);
    return true;
}

std::vector<std::pair<SurfaceType, float>> IslandPopupContent::SurfaceShares(const IsometricGrid& grid) {
    std::vector<std::pair<SurfaceType, float>> shares;
    for (const auto& [surface, share] : grid.SurfaceTypePercentages()) shares.emplace_back(surface, share);
    // Stable, so equal shares keep the grid's order: 0.2, 0.5, 0.2 becomes 0.5 and then the two
    // 0.2 entries as they were listed.
    std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return shares;
}

}  // namespace Korv
