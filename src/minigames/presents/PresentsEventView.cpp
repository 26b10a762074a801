/*
 * Puts the presents event's own pictures on the currency displays whenever its assets load.
 * Initialize listens for newly loaded assets and also takes those already there; both ways lead to
 * LoadAssets, which dresses presents and tickets in turn and then refreshes the HUD bar. Setting
 * effects only stores them, so effects handed over after the assets stay undressed until the next
 * LoadAssets.
 */
#include "minigames/PresentsEventView.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/HUDCurrencyBar.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

void PresentsEventView::Initialize(PresentsEventManager* presentsEventManager,
                                   HUDPresentsEventCurrencyBar* currencyBar) {
    _presentsEventManager = presentsEventManager;
    _currencyBar = currencyBar;
    // Dropped before the null check, so a repeated call, even with no manager, stops listening to
    // the former one.
    _loadedAssetsChanged.Reset();
    if (!_presentsEventManager) return;
    _loadedAssetsChanged = _presentsEventManager->LoadedAssetsChangedEvent.Subscribe(
        [this](const PresentsEventAssetsPtr& assets) { LoadAssets(assets); });
    // Assets loaded before the subscription raise no further event here, so they are applied at
    // once.
    if (const auto assets = _presentsEventManager->LoadedAssets()) LoadAssets(assets);
}

void PresentsEventView::SetPresentEffects(MaterialPtr material, const std::vector<GameObject*>& effects) {
    SetEffects(_presentEffects, std::move(material), effects);
}

void PresentsEventView::SetTicketEffects(MaterialPtr material, const std::vector<GameObject*>& effects) {
    SetEffects(_ticketEffects, std::move(material), effects);
}

void PresentsEventView::SetEffects(CurrencyEffects& target, MaterialPtr material,
                                   const std::vector<GameObject*>& effects) {
    target.material = std::move(material);
    // Kept as weak references: an effect destroyed later reads as null in DressCurrency and is
    // skipped.
    target.effects.assign(effects.begin(), effects.end());
}

void PresentsEventView::LoadAssets(const PresentsEventAssetsPtr& assets) {
    if (!assets) return;
    DressCurrency(assets->PresentCurrencySprites(), _presentEffects);
    DressCurrency(assets->TicketCurrencySprites(), _ticketEffects);
    if (assets->TutorialCharacterImage() && TutorialCharacterSpriteAssetCollection::IsAvailable())
        TutorialCharacterSpriteAssetCollection::Instance()->ReplaceAsset(TutorialCharacterType::PresentsEvent,
                                                                          assets->TutorialCharacterImage());
    // Comes after both currencies' sprites were replaced, so the bar does not refresh against the
    // old ones.
    if (_currencyBar) _currencyBar->UpdateIcon();
}

void PresentsEventView::DressCurrency(const PresentsEventAssets::CurrencySpritesPtr& currency,
                                      const CurrencyEffects& effects) {
    // A currency without sprites keeps its present look.
    if (!currency || !currency->CurrencySprites()) return;
    const std::vector<SpritePtr>& frames = currency->CurrencySprites()->AnimatedSprites();
    // The material holds one main texture, so the first frame's stands for the whole sheet; the
    // tile counts below cut it up, a 4 by 2 sheet giving tilesX 4 and tilesY 2.
    if (effects.material && !frames.empty() && frames.front())
        effects.material->SetMainTexture(frames.front()->GetTexture());
    const SpriteSheetDimensions sheet = currency->SpriteSheetDimensions();
    for (const WeakRef<GameObject>& ref : effects.effects) {
        GameObject* effect = ref.Get();
        if (!effect) continue;
        // The true also takes in inactive children, so effects that are switched off show the
        // right tiles once they play.
        for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>(true)) {
            system->textureSheetAnimation.tilesX = sheet.x;
            system->textureSheetAnimation.tilesY = sheet.y;
        }
    }
    if (CurrencySpriteAssetCollection::IsAvailable())
        CurrencySpriteAssetCollection::Instance()->ReplaceAsset(currency->CurrencyType(), currency->CurrencySprites());
    if (CurrencyAnimationSpawner::IsAvailable())
        CurrencyAnimationSpawner::Instance()->UpdateTemplate(currency->CurrencyType(), frames);
}

}  // namespace Korv
