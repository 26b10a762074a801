#pragma once
// The key deals popup: one card per deal of the current set (the manager's
// amount of cards, the surplus hidden), the time until the set is replaced,
// the player's gold and silver keys, and a refresh for 1 gold. A card shows
// the building, its category, its key price, what it would cost otherwise
// (or the level it unlocks at) and a buy button; a bought deal is greyed
// with its ribbon. The cards follow the manager's changes and the balance
// while the popup is open.
#include <memory>
#include <string>
#include <vector>

#include "chests/KeyDeal.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/popups/Popup.h"

namespace Korv {

class BuildingImage;
class GameObject;
class GameState;
class KeyDealsManager;
class KorvButton;
class KorvText;
namespace UI {
class Image;
}

class KeyDealItem : public UI::UIBehaviour {
public:
    void Initialize(GameState* gameState);
    // No deal, or an invalid one, hides the card.
    void RefreshKeyDeal(const KeyDealPtr& keyDeal);
    void RefreshPrice();
    void OnBuyPressed();

    static KeyDealItem* Create(GameObject* parent);

    // What the card shows (tests, scripted input).
    const KeyDealPtr& Deal() const { return _keyDeal; }
    KorvButton* BuyButton() const { return _buyButton.Get(); }
    KorvButton* FrameButton() const { return _frameButton.Get(); }
    GameObject* BoughtBanner() const { return _boughtBanner.Get(); }
    KorvText* CategoryText() const { return _categoryText.Get(); }
    KorvText* OldPriceText() const { return _oldPriceText.Get(); }
    KorvText* PriceText() const { return _priceText.Get(); }
    bool IsGreyed() const { return _greyed; }

private:
    void ApplyMaterial(bool greyed);

    GameState* _gameState = nullptr;
    KeyDealPtr _keyDeal;
    bool _greyed = false;
    WeakRef<GameObject> _boughtBanner;
    std::vector<WeakRef<UI::Image>> _switchingGraphics;
    WeakRef<BuildingImage> _buildingImage;
    WeakRef<KorvText> _categoryText;
    WeakRef<KorvButton> _frameButton;
    WeakRef<UI::Image> _oldPriceIcon;
    WeakRef<KorvText> _oldPriceText;
    WeakRef<KorvButton> _buyButton;
    WeakRef<UI::Image> _priceIcon;
    WeakRef<KorvText> _priceText;
};

class KeyDealsPopup : public Popup {
public:
    static constexpr const char* ScreenName = "key_deals";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnRefreshPressed();

    static KeyDealsPopup* Create(GameObject* parent);

    // What the popup shows (tests, scripted input).
    const std::vector<KeyDealItem*>& Cards() const { return _cards; }
    KorvText* TimerText() const { return _timerText.Get(); }
    KorvText* GoldKeysText() const { return _goldKeysText.Get(); }
    KorvText* SilverKeysText() const { return _silverKeysText.Get(); }
    KorvButton* RefreshButton() const { return _refreshButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnKeyDealsChanged();
    void UpdateKeyTexts();
    void UpdateTimer();
    void Unsubscribe();
    static Routine TimerRoutine(KeyDealsPopup* popup);

    GameState* _gameState = nullptr;
    KeyDealsManager* _keyDealsManager = nullptr;
    std::vector<KeyDealItem*> _cards;
    RoutineHandle _timerRoutine;
    Subscription _balanceChanged, _dealsChanged;
    WeakRef<GameObject> _itemsContainer;
    WeakRef<KorvText> _timerText, _goldKeysText, _silverKeysText, _refreshPriceText;
    WeakRef<KorvButton> _refreshButton;
};

}  // namespace Korv
