#pragma once
// Sells one buyable expansion block for its cash or its gold price. Both
// prices are frozen while the popup is open, so a sale ending meanwhile
// changes neither what is shown nor what is charged; during a sale the old
// prices, the sale badges, the highlight and a banner with the sale's title
// and countdown show as well.
#include <memory>

#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class AnimatedBannerWithTimer;
class CurrencyView;
class ExpansionBlock;
class ExpansionSaleEvent;
class GameState;
class ModifiableCurrency;
namespace UI {
class RectTransform;
}

class BuyExpansionPopup : public Popup {
public:
    // Builds the window under the popups' root; the popup manager view calls it.
    static BuyExpansionPopup* Create(GameObject* parent);

    std::string AnalyticsScreenName() const override { return "buy_expansion"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    // For a host without the game's model: the game state the prices are
    // paid from and the manager the popup closes through.
    void Initialize(GameState* gameState, PopupManager* popupManager) {
        _gameState = gameState;
        _popupManager = popupManager;
    }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnBuyWithCashClicked();
    void OnBuyWithGoldClicked();

    // Where the expansion tutorial points.
    UI::RectTransform* BuyWithGoldMaskTransform() const { return _buyWithGoldMaskTransform; }

    // The window's parts.
    struct Parts {
        CurrencyView* goldPrice = nullptr;
        CurrencyView* oldGoldPrice = nullptr;
        GameObject* oldGoldPriceRoot = nullptr;
        GameObject* goldSaleBadge = nullptr;
        CurrencyView* cashPrice = nullptr;
        CurrencyView* oldCashPrice = nullptr;
        GameObject* oldCashPriceRoot = nullptr;
        GameObject* cashSaleBadge = nullptr;
        GameObject* raysContainer = nullptr;
        AnimatedBannerWithTimer* eventBanner = nullptr;
        UI::RectTransform* buyWithGoldMask = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    ExpansionBlock* Block() const { return _block; }

private:
    void Buy(ModifiableCurrency& price);
    void ReleaseLocks();

    Parts _parts;
    UI::RectTransform* _buyWithGoldMaskTransform = nullptr;
    GameState* _gameState = nullptr;
    ExpansionBlock* _block = nullptr;
    std::shared_ptr<Korv::ExpansionSaleEvent> _expansionSaleEvent;
    ModifiableCurrency* _goldPrice = nullptr;
    ModifiableCurrency* _cashPrice = nullptr;
};

}  // namespace Korv
