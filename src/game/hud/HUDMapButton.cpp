/*
 * Runs the world-map button's badge and its click. The unlocked-island count, the map's visibility
 * and the trader's current offer all feed the one badge. A flag remembers the island news, while
 * the trader's case is worked out anew at each evaluation, so a trader offer that goes away does
 * not wipe the island news. The subscriptions call back into this object and are dropped in
 * OnDestroy.
 */
#include "game/hud/HUDMapButton.h"

#include <algorithm>

#include "economy/CurrenciesTrader.h"
#include "economy/CurrenciesTraderOffer.h"
#include "economy/GameStats.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "engine/GameObject.h"
#include "island/BaseIsland.h"
#include "island/BaseIslandView.h"
#include "island/CameraOperatorView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "ui/audio/AudioManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {

// Any of the managers may be null. Its subscription is then replaced by an empty one, which also
// drops what an earlier call had subscribed. The badge starts hidden and waits for one of these
// events.
void HUDMapButton::Initialize(GameStats* gameStats, WorldMap* worldMap, IslandsManagerView* islandsManagerView,
                              CurrenciesTrader* currenciesTrader) {
    _gameStats = gameStats;
    _worldMap = worldMap;
    _islandsManagerView = islandsManagerView;
    _currenciesTrader = currenciesTrader;
    _showNewIslandAvailableBadge = false;
    ShowBadge(false);
    _islandsUnlocked = gameStats ? gameStats->NumberOfIslandsUnlocked().ValueChangedEvent.Subscribe(
                                       [this](int oldCount, int newCount) { OnIslandsUnlockedChanged(oldCount, newCount); })
                                 : Subscription();
    _visibility = worldMap ? worldMap->VisibilityChangedEvent.Subscribe(
                                 [this](bool visible) { OnWorldMapVisibilityChanged(visible); })
                           : Subscription();
    _offerChanged = currenciesTrader ? currenciesTrader->CurrentOfferChangedEvent.Subscribe(
                                           [this](const CurrenciesTraderOfferPtr&) { EvaluateTraderOffer(); })
                                     : Subscription();
}

bool HUDMapButton::WorldMapVisible() const { return _worldMap && _worldMap->IsVisible(); }

void HUDMapButton::OnIslandsUnlockedChanged(int oldCount, int newCount) {
    // Every set of the statistic is announced; only a new count is news.
    if (oldCount == newCount || WorldMapVisible()) return;
    // Kept besides the badge itself, because a later EvaluateTraderOffer without a trader offer to
    // announce falls back to this flag.
    _showNewIslandAvailableBadge = true;
    ShowBadge(true);
}

void HUDMapButton::OnWorldMapVisibilityChanged(bool visible) {
    if (visible) {
        // Opening the map settles the island news for good. The trader is judged again on closing,
        // so an offer still not viewed can light the badge once more.
        _showNewIslandAvailableBadge = false;
        ShowBadge(false);
    } else {
        EvaluateTraderOffer();
    }
}

void HUDMapButton::EvaluateTraderOffer() {
    if (WorldMapVisible()) return;
    const CurrenciesTraderOfferPtr offer = _currenciesTrader ? _currenciesTrader->CurrentOffer() : nullptr;
    if (offer && !offer->DidViewOffer && ShouldShowTraderBadgeForOtherIsland())
        ShowBadge(true);
    else
        ShowBadge(_showNewIslandAvailableBadge);
}

// A trader on the current island rules the badge out, whatever the other islands have. With
// traders on islands 1 and 2, a player on 1 gets false; a player on 3 gets true if 1 or 2 is
// unlocked. Without a current island only the unlocked test counts.
bool HUDMapButton::TraderOnOtherIsland(const std::vector<IslandId>& islandsWithTrader, std::optional<IslandId> current,
                                       const std::function<bool(IslandId)>& isUnlocked) {
    if (islandsWithTrader.empty()) return false;
    if (current && std::find(islandsWithTrader.begin(), islandsWithTrader.end(), *current) != islandsWithTrader.end())
        return false;
    return std::any_of(islandsWithTrader.begin(), islandsWithTrader.end(), isUnlocked);
}

bool HUDMapButton::ShouldShowTraderBadgeForOtherIsland() const {
    IslandsManager* islands = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    if (!islands) return false;
    std::optional<IslandId> current;
    if (BaseIsland* island = islands->CurrentIsland()) current = island->GetIslandId();
    return TraderOnOtherIsland(islands->GetIslandsWithBuilding<CurrenciesTraderBuilding>(), current,
                               [islands](IslandId id) { return islands->IsUnlocked(id); });
}

void HUDMapButton::OnMapClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    // Runs before the view is looked up; if there is no current view afterwards, the zoom is
    // skipped.
    if (_open) _open();
    // Closing the island fades its view out; the camera backs away meanwhile.
    BaseIslandView* view = _islandsManagerView ? _islandsManagerView->CurrentIslandView() : nullptr;
    if (IslandCameraOperatorView* camera = view ? view->CameraOperatorView() : nullptr)
        camera->ZoomTo(ZoomOutTarget, std::nullopt, ZoomOutSeconds);
}

void HUDMapButton::ShowBadge(bool shown) {
    if (GameObject* badge = _badge.Get()) badge->SetActive(shown);
}

bool HUDMapButton::BadgeShown() const {
    GameObject* badge = _badge.Get();
    return badge && badge->ActiveSelf();
}

void HUDMapButton::OnDestroy() {
    _islandsUnlocked.Reset();
    _visibility.Reset();
    _offerChanged.Reset();
    _gameStats = nullptr;
    _worldMap = nullptr;
    _islandsManagerView = nullptr;
    _currenciesTrader = nullptr;
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
