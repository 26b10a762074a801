#pragma once
// What the island popup offers, apart from its widgets: which of its four
// contents shows, the trip's travel time and its two prices (locked at
// their values when the popup opened, so a sale beginning or ending while it
// shows changes nothing), the buttons' rules, and the island's surface
// shares in the order the rows list them. The popup view shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "economy/money/Currency.h"
#include "island/types/IslandId.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class IsometricGrid;
class IslandsManager;
class ModifiableCurrency;
class WorldMap;

class IslandPopupContent {
public:
    enum class ContentType : std::int32_t {
        All = 0,
        LockedAirshipAvailable = 1,
        LockedAirshipUnavailable = 2,
        Unlocking = 3,
        Unlocked = 4,
    };
    // Which content groups a content type switches on.
    struct Groups {
        bool locked = false;  // the locked root and the island's lock
        bool airshipAvailable = false;
        bool airshipUnavailable = false;
        bool unlocking = false;
        bool unlocked = false;
    };
    static Groups GroupsOf(ContentType type);

    IslandPopupContent(WorldMap& worldMap, IslandsManager& islandsManager);
    ~IslandPopupContent();
    IslandPopupContent(const IslandPopupContent&) = delete;
    IslandPopupContent& operator=(const IslandPopupContent&) = delete;

    // The popup opens on an island: a locked one gets its travel time and
    // its prices, locked for this popup.
    void Open(IslandId islandId);
    void Close();

    IslandId Island() const { return _islandId; }
    bool IsUnlocked() const { return _isUnlocked; }
    // -1 while the airship cannot fly there, and once closed.
    std::int32_t Duration() const { return _duration; }
    std::optional<Currency> CashPrice() const;
    std::optional<Currency> GoldPrice() const;
    // The island's own prices while locked (none under the tutorial's
    // offer): their base value is the old price a sale crossed out.
    const ModifiableCurrency* CashModifiablePrice() const { return _cashOverride ? nullptr : _cashPrice; }
    const ModifiableCurrency* GoldModifiablePrice() const { return _goldOverride ? nullptr : _goldPrice; }
    ContentType DetermineContentType() const;

    // The world-map tutorial's offer: plain prices without sale effects.
    void TutorialOverrideData(std::int32_t duration, std::int64_t cashPrice, std::int64_t goldPrice);

    // The buttons; true when the popup closes.
    bool OnUnlockClicked();
    bool OnUnlockInstantClicked();
    bool OnOpenIslandClicked();

    // (surface, share) of the island's grid, largest share first.
    static std::vector<std::pair<SurfaceType, float>> SurfaceShares(const IsometricGrid& grid);

private:
    void ReleasePrices();

    WorldMap& _worldMap;
    IslandsManager& _islandsManager;
    IslandId _islandId = IslandId::None;
    bool _isUnlocked = false;
    std::int32_t _duration = -1;
    // The island's own prices while locked for this popup.
    ModifiableCurrency* _cashPrice = nullptr;
    ModifiableCurrency* _goldPrice = nullptr;
    // The tutorial's plain prices.
    std::optional<Currency> _cashOverride;
    std::optional<Currency> _goldOverride;
};

KORV_ENUM_NAMES(IslandPopupContent::ContentType, {IslandPopupContent::ContentType::All, "All"},
                {IslandPopupContent::ContentType::LockedAirshipAvailable, "LockedAirshipAvailable"},
                {IslandPopupContent::ContentType::LockedAirshipUnavailable, "LockedAirshipUnavailable"},
                {IslandPopupContent::ContentType::Unlocking, "Unlocking"},
                {IslandPopupContent::ContentType::Unlocked, "Unlocked"});

}  // namespace Korv
