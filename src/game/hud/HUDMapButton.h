#pragma once
// The HUD's world-map button. Its one badge tells of a newly unlocked
// island (noticed while the map was closed) or of an unseen trader offer on
// another unlocked island; opening the map clears it. The click leaves the
// island for the map and zooms the island's camera out while it goes.
#include <functional>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/types/IslandId.h"
#include "ui/popups/HUDRegionElement.h"

namespace Korv {

class CurrenciesTrader;
class GameObject;
class GameStats;
class IslandsManagerView;
class WorldMap;

class HUDMapButton : public HUDRegionElement {
public:
    static constexpr float ZoomOutTarget = 1000;
    static constexpr float ZoomOutSeconds = 1.2f;

    void Initialize(GameStats* gameStats, WorldMap* worldMap, IslandsManagerView* islandsManagerView,
                    CurrenciesTrader* currenciesTrader);
    void OnMapClicked();
    bool ShouldShowTraderBadgeForOtherIsland() const;
    // The rule on its own: islands with the trader, the current island
    // (none off an island) and which islands are unlocked.
    static bool TraderOnOtherIsland(const std::vector<IslandId>& islandsWithTrader, std::optional<IslandId> current,
                                    const std::function<bool(IslandId)>& isUnlocked);

    // What leaves the island for the map (the game's world-map view); the
    // button stays hidden until one is set.
    void SetOpenAction(std::function<void()> open) { _open = std::move(open); }
    bool HasOpenAction() const { return static_cast<bool>(_open); }

    // Design data.
    void SetBadge(GameObject* badge) { _badge = badge; }
    GameObject* Badge() const { return _badge.Get(); }
    bool BadgeShown() const;

protected:
    void OnDestroy() override;

private:
    void OnIslandsUnlockedChanged(int oldCount, int newCount);
    void OnWorldMapVisibilityChanged(bool visible);
    void EvaluateTraderOffer();
    void ShowBadge(bool shown);
    bool WorldMapVisible() const;

    WeakRef<GameObject> _badge;
    GameStats* _gameStats = nullptr;
    WorldMap* _worldMap = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    CurrenciesTrader* _currenciesTrader = nullptr;
    bool _showNewIslandAvailableBadge = false;
    std::function<void()> _open;
    Subscription _islandsUnlocked, _visibility, _offerChanged;
};

}  // namespace Korv
