#include "game/GameHUD.h"

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/properties/Properties.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDView.h"
#include "game/hud/PlingManager.h"
#include "island/IslandsManager.h"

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
        auto* manager = view->AddComponent<SpriteRendererPlingManager>();
        manager->SetRenderer(view->GetComponentInChildren<SpriteRenderer>(true));
        return manager;
    });
    return hud;
}

void GameHUD::Initialize(Model& model, IslandsManagerView* islandsManagerView) {
    Game* game = model.Game();
    if (!game || !_scene.hud) return;
    // The bootstrap's order: spawner, animator, building animator, then the HUD.
    _scene.spawner->Initialize(&game->Timing(), islandsManagerView, nullptr);
    _scene.animator->Initialize(_scene.spawner, &game->GameState(), &game->CraneManager(),
                                &game->BuildingWarehouseManager(), nullptr);
    _scene.buildingAnimator->Initialize(_scene.spawner, islandsManagerView);
    _scene.hud->Initialize(&game->GameState(), &game->GameStats(), &game->PopupManager(), nullptr,
                           &game->BuildingWarehouseManager(), nullptr, islandsManagerView, &game->CraneManager(),
                           game->Properties().FeatureFlagProperties().get(), nullptr, nullptr, nullptr);
    _scene.visitingHud->Initialize(&game->PopupManager(), islandsManagerView, nullptr,
                                   game->Properties().FeatureFlagProperties().get());
    _scene.controller->Initialize(game->IslandsManager().IsVisiting());
}

void GameHUD::SetVisiting(bool visiting) {
    if (_scene.controller) _scene.controller->ToggleHUD(visiting);
}

HUDRegionUpdater& GameHUD::RegionUpdater() { return *_scene.hud->HUDRegionUpdater(); }

KorvText* GameHUD::StatusLabel() const {
    return _scene.hud && _scene.hud->CashBar() ? _scene.hud->CashBar()->Label() : nullptr;
}

}  // namespace Korv
