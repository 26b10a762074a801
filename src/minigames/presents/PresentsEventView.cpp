#include "minigames/PresentsEventView.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "engine/ui/Image.h"
#include "game/hud/HUDCurrencyBar.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

void PresentsEventView::Initialize(PresentsEventManager* presentsEventManager,
                                   HUDPresentsEventCurrencyBar* currencyBar) {
    _presentsEventManager = presentsEventManager;
    _currencyBar = currencyBar;
    _loadedAssetsChanged.Reset();
    if (!_presentsEventManager) return;
    _loadedAssetsChanged = _presentsEventManager->LoadedAssetsChangedEvent.Subscribe(
        [this](const PresentsEventAssetsPtr& assets) { LoadAssets(assets); });
    if (const auto assets = _presentsEventManager->LoadedAssets()) LoadAssets(assets);
}

void PresentsEventView::LoadAssets(const PresentsEventAssetsPtr& assets) {
    if (!assets) return;
    if (CurrencySpriteAssetCollection::IsAvailable()) {
        for (const auto& currency : {assets->PresentCurrencySprites(), assets->TicketCurrencySprites()})
            CurrencySpriteAssetCollection::Instance()->ReplaceAsset(currency->CurrencyType(), currency->CurrencySprites());
    }
    if (_currencyBar) _currencyBar->UpdateIcon();
}

}  // namespace Korv
