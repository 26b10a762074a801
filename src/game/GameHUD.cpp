/*
 * Builds the HUD's object tree under the scene's canvas and later connects it to a running
 * session. Create has to come first: it fills _scene with the laid-out parts, and Initialize then
 * hands those parts the managers of the model's game. The remaining methods hold no state of their
 * own and reach through _scene to the view or the controller. Create also installs the static
 * maker through which island views get their pling managers.
 */
#include "game/GameHUD.h"

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/properties/Properties.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "backend/GameServer.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDView.h"
#include "game/hud/PlingManager.h"
#include "island/IslandsManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "content/FeatureFlagProperties.h"

namespace Korv {

GameHUD* GameHUD::Create(GameObject* canvas) {
    GameObject* root = UI::Controls::CreateUIObject("GameHUD", canvas);
    UI::RectTransform::Of(root)->Stretch();
    auto* hud = root->AddComponent<GameHUD>();
    ArtLibrary art(ArtLibrary::DefaultDir());
    // Plings and icons show the generated currency art.
    if (!CurrencySpriteAssetCollection::IsAvailable())
        root->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
    hud->_scene = HUDLayout::Create(root, art);
    // The island's views get their plings from the HUD's managers, rising
    // from the top of the view's picture.
    IPlingManager::SetMaker([](GameObject* view) -> IPlingManager* {
        // A bubble drawn as an interface image (a walker balloon) pops its
        // plings from the image's middle.
        SpriteRenderer* renderer = view->GetComponentInChildren<SpriteRenderer>(true);
        // An image is looked for only when no sprite renderer was found, so a view that has both
        // is treated as a sprite.
        if (auto* image = renderer ? nullptr : view->GetComponent<UI::Image>()) {
            auto* manager = view->AddComponent<ImagePlingManager>();
            manager->SetImage(image);
            return manager;
        }
        // A view with neither a sprite nor an image also ends up here, and its manager is then
        // given a null renderer.
        auto* manager = view->AddComponent<SpriteRendererPlingManager>();
        manager->SetRenderer(renderer);
        return manager;
    });
    return hud;
}

void GameHUD::Initialize(Model& model, IslandsManagerView* islandsManagerView) {
    Game* game = model.Game();
    // Without a game, or before Create has filled the scene, nothing is connected. The other parts
    // of _scene are not checked: they are taken to exist whenever the HUD view does.
    if (!game || !_scene.hud) return;
    // The bootstrap's order: spawner, animator, building animator, then the HUD.
    _scene.spawner->Initialize(&game->Timing(), islandsManagerView, nullptr);
    // Both animators are handed the spawner, which is why it is initialised ahead of them.
    _scene.animator->Initialize(_scene.spawner, &game->GameState(), &game->CraneManager(),
                                &game->BuildingWarehouseManager(), &game->WeeklyChallengesEventManager());
    _scene.buildingAnimator->Initialize(_scene.spawner, islandsManagerView);
    InitializeHUDView(*_scene.hud, model, islandsManagerView);
    _scene.visitingHud->Initialize(&game->PopupManager(), islandsManagerView, nullptr,
                                   game->Properties().Fixed<Slots::FeatureFlagProperties>().get());
    // The starting state comes from the islands manager, so a scene built during a visit starts
    // out as visiting.
    _scene.controller->Initialize(game->IslandsManager().IsVisiting());
}

void GameHUD::InitializeHUDView(HUDView& hud, Model& model, IslandsManagerView* islandsManagerView) {
    // The game is dereferenced without a check, so a caller other than Initialize must make sure
    // the model has one.
    Game& game = *model.Game();
    hud.Initialize(&game.GameState(), &game.GameStats(), &game.PopupManager(), &game.WorldMap(),
                   &game.BuildingWarehouseManager(), &game.BuildingsManager(), islandsManagerView,
                   &game.CraneManager(), &game.QuestsManager(), &game.TreasureChestManager(), &game.ArcadeManager(),
                   &game.FishingEvent(), &game.CraneOfferManager(), game.Properties().Fixed<Slots::FeatureFlagProperties>().get(),
                   &game.FlyingStartDealManager(), &game.FriendsManager(), &game.PresentsEventManager(),
                   &model.Forever().GameServer().VIPSubscriptionManager(), &game.VIPGameManager(),
                   &game.OneTimeOfferManager(), &game.WeeklyChallengesEventManager(), &game.CurrenciesTrader(),
                   &game.AppleATTManager(), &game.LiveOpsEventsManager().QueryManager(),
                   &game.HUDVideoButtonManager());
}

void GameHUD::SetVisiting(bool visiting) {
    if (_scene.controller) _scene.controller->ToggleHUD(visiting);
}

// Needs the HUD view that Create lays out; unlike StatusLabel it has no null answer.
HUDRegionUpdater& GameHUD::RegionUpdater() { return *_scene.hud->HUDRegionUpdater(); }

// Null until both the HUD view and its cash bar exist, so callers have to check the result.
KorvText* GameHUD::StatusLabel() const {
    return _scene.hud && _scene.hud->CashBar() ? _scene.hud->CashBar()->Label() : nullptr;
}

}  // namespace Korv
