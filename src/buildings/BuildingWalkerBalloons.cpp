/*
 * Two walker balloons that settle their subject while being constructed: one keeps a residential
 * building that waits for its first upgrade, the other a piece of advice from the city advisor.
 * Availability is the base balloon's own check plus the presence of that subject. Collecting runs
 * the base step first, then shows the popup or advice, then logs the click. The upgrade balloon
 * also listens to its building's state, so that it expires once the building is being demolished,
 * and gives up that subscription on release or expiry.
 */
#include "buildings/BuildingWalkerBalloons.h"

#include <string>
#include <utility>

#include "analytics/Analytics.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/CityAdvisor.h"
#include "buildings/ResidentialBuilding.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/GridTileView.h"
#include "island/Island.h"
#include "island/IslandCameraOperator.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

std::string TypeName(WalkerBalloonType type) { return std::string(EnumNames<WalkerBalloonType>::Name(type)); }

// The picture of a kind's grid view: its template is a builder, so it is
// built for a moment on an inactive shelf, read and dropped.
SpritePtr BuildingSpriteOf(const std::string& baseKey) {
    // Without the collection or a template for the key, the result is a null sprite.
    BuildingsAssetCollection* templates =
        BuildingsAssetCollection::IsAvailable() ? BuildingsAssetCollection::Instance() : nullptr;
    const GridTileViewBuilder build = templates ? templates->GetAsset(baseKey) : GridTileViewBuilder();
    if (!build) return nullptr;
    // The shelf is switched off before the build, so the temporary view never comes up under an
    // active parent. The sprite is copied out before the shelf is destroyed.
    GameObject* shelf = GameObject::Create("BalloonIconTemplate");
    shelf->SetActive(false);
    SpritePtr sprite;
    if (GridTileView* view = build(shelf))
        if (SpriteRenderer* main = view->MainSpriteRenderer()) sprite = main->GetSprite();
    GameObject::Destroy(shelf);
    return sprite;
}

}  // namespace

// --- Upgrade ---------------------------------------------------------------

UpgradeWalkerBalloon::UpgradeWalkerBalloon(WalkerBalloonData* data,
                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                           const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                           Island* island)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _island(island) {
    // With no island no building is picked, and IsAvailable then stays false.
    if (!_island) return;
    for (int i = 0; i < _island->BuildingCount(); ++i) {
        auto* building = dynamic_cast<ResidentialBuilding*>(_island->GetBuilding(i));
        if (!building || building->State() != BuildingState::Normal || building->CurrentLevel() != 0 ||
            building->IsUpgrading())
            continue;
        _residentialBuilding = building;
        // The kept building is a bare pointer, so the balloon must end with it: demolition already
        // counts as the end, not just the destroyed state.
        _buildingStateChanged = building->StateChangedEvent.Subscribe([this](BuildingState state) {
            if (state == BuildingState::Demolishing || state == BuildingState::Destroyed) Expire();
        });
        // One building is enough; the island's order decides which, and later candidates are not
        // watched.
        break;
    }
}

UpgradeWalkerBalloon::~UpgradeWalkerBalloon() = default;

bool UpgradeWalkerBalloon::IsAvailable() const {
    return WalkerBalloon::IsAvailable() && _residentialBuilding != nullptr;
}

void UpgradeWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    if (_residentialBuilding)
        ShowPopup("upgrade_walker_balloon", "feedback_upgrade_home", BuildingSpriteOf(_residentialBuilding->BaseKey()));
    Analytics::WalkerExclamationBalloonClicked(TypeName(BalloonType()));
}

void UpgradeWalkerBalloon::Release() { _buildingStateChanged.Reset(); }

// Unsubscribing comes first, so a state change of the building during the base's expiry can't call
// Expire again.
void UpgradeWalkerBalloon::OnExpired() {
    _buildingStateChanged.Reset();
    WalkerBalloon::OnExpired();
}

// A missing island only skips the camera scroll; the building's popup is still requested. Without
// a building nothing happens.
void UpgradeWalkerBalloon::PopupAction() {
    if (!_residentialBuilding) return;
    if (_island)
        _island->IslandCameraOperator().ScrollTo(*_residentialBuilding, IslandCameraOperator::DefaultAnimationDuration);
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<BuildingPopupRequest>(_residentialBuilding, false));
}

// --- Advisor ----------------------------------------------------------------

AdvisorWalkerBalloon::AdvisorWalkerBalloon(WalkerBalloonData* data,
                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                           const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                           CityAdvisor* cityAdvisor)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _advice(cityAdvisor ? cityAdvisor->GenerateAdvice() : nullptr) {}

// Advice is generated once, in the constructor; a null advisor or an advisor with nothing to say
// both end here as unavailable.
bool AdvisorWalkerBalloon::IsAvailable() const { return WalkerBalloon::IsAvailable() && _advice != nullptr; }

void AdvisorWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    if (_advice) _advice->ShowAdvice();
    Analytics::WalkerExclamationBalloonClicked(TypeName(BalloonType()));
}

}  // namespace Korv
