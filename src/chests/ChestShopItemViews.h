#pragma once
// The chest side of the shop's Chests tab: a tile per chest kind (the free
// wooden chest with its countdown, the paid ones with their key price and
// contents button), the player's keys and the free-keys button under them.
// The shop popup shows it through its tab hook, which game/ sets.
#include <memory>
#include <string>
#include <vector>

#include "chests/types/TreasureChestType.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "ui/FrameGradientType.h"
#include "ui/KorvText.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv {

class BaseVideoAdsManager;
class DateTimeTimerView;
class CurrencyIapShopItemProperties;
class FeatureFlagProperties;
class FrameGradient;
class GameStats;
class Korv5StoreProduct;
class PurchaseHandler;
class FreeKeysVideoButtonView;
class GameObject;
class GameState;
class GameTuneManager;
class KorvButton;
class PopupManager;
class PopupSequence;
class PopupViewModel;
class PresentsEventManager;
class ShopChestCountBadge;
class TreasureChest;
class TreasureChestManager;
class WatchVideoButton;
namespace UI {
class Image;
}
}  // namespace Korv
namespace Tweening {
class Tweener;
}
namespace Korv {

// A chest's tile: its picture and name, redrawn when what can be opened changes.
class ChestShopItemView : public Component {
public:
    void Initialize(TreasureChestManager* treasureChestManager, PresentsEventManager* presentsEventManager,
                    TreasureChest* treasureChest);
    virtual void SetVisible(bool visible, bool wasVisible, bool inSequence);
    virtual void UpdateVisuals();
    void SetActivePopupSequence(std::shared_ptr<PopupSequence> sequence) { _activePopupSequence = std::move(sequence); }

    TreasureChest* Chest() const { return _treasureChest; }
    UI::Image* ChestImage() const { return _chestImage.Get(); }
    UI::Image* RaysImage() const { return _rays.Get(); }
    KorvText* NameText() const { return _nameText.Get(); }

protected:
    void OnDestroy() override;
    // The tile's frame, picture and name.
    void BuildBase(GameObject* root, FrameGradientType look);

    TreasureChestManager* _treasureChestManager = nullptr;
    PresentsEventManager* _presentsEventManager = nullptr;
    TreasureChest* _treasureChest = nullptr;
    std::shared_ptr<PopupSequence> _activePopupSequence;
    WeakRef<UI::Image> _chestImage, _rays;
    WeakRef<KorvText> _nameText;
    Subscription _openableChanged;
};

// A paid chest: its key price, bought after a confirmation, its real-money
// price through the store, its contents, and its sale look. Looks A and B
// differ in the sale badge's number and in how the tile is tinted.
class RegularChestShopItemView : public ChestShopItemView {
public:
    struct Services {
        GameState* gameState = nullptr;
        GameStats* gameStats = nullptr;
        PopupManager* popupManager = nullptr;
        TreasureChestManager* treasureChestManager = nullptr;
        PurchaseHandler* purchaseHandler = nullptr;
        const FeatureFlagProperties* featureFlags = nullptr;
        PresentsEventManager* presentsEventManager = nullptr;
        const CurrencyIapShopItemProperties* itemProperties = nullptr;
        GameTuneManager* offerDecisions = nullptr;
    };
    void Initialize(const Services& services, TreasureChest* treasureChest, int index);
    void SetVisible(bool visible, bool wasVisible, bool inSequence) override;
    void UpdateVisuals() override;
    // The sale badge's number, in percent: each look's own, whatever the real discount.
    virtual int PercentageAmount() const = 0;

    void OnItemClicked();
    void OnKeysClicked();
    void OnIAPClicked();
    void OnContentsClicked();
    // Kept for the played scripts' and tutorials' name of the key button's action.
    void OnKeyPriceClicked() { OnKeysClicked(); }

    int Index() const { return _index; }
    const Korv5StoreProduct* CurrentProduct() const { return _currentProduct; }
    KorvButton* KeyButton() const { return _keyButton.Get(); }
    KorvButton* IAPButton() const { return _iapButton.Get(); }
    KorvButton* ContentsButton() const { return _contentsButton.Get(); }
    KorvText* KeyPriceText() const { return _keyPriceText.Get(); }
    KorvText* PriceText() const { return _priceText.Get(); }
    GameObject* SaleBadge() const { return _saleBadge.Get(); }
    KorvText* SaleBadgeText() const { return _saleBadgeText.Get(); }
    GameObject* OldPriceRoot() const { return _oldPriceRoot.Get(); }
    KorvText* OldPriceText() const { return _oldPriceText.Get(); }
    GameObject* OldKeyPriceRoot() const { return _oldKeyPriceRoot.Get(); }
    GameObject* ExtraLabel() const { return _extraLabel.Get(); }
    KorvText* ExtraText() const { return _extraText.Get(); }
    FrameGradient* FrameLook() const { return _frame.Get(); }
    // The platinum chest's picture takes turns with a landmark's: the in
    // tweener holds the picture and shrinks it away, the pictures swap, the
    // out tweener grows the other one back.
    UI::Image* BuildingImage() const { return _buildingImage.Get(); }
    Tweening::Tweener* IconInTweener() const { return _iconIn.Get(); }
    Tweening::Tweener* IconOutTweener() const { return _iconOut.Get(); }

protected:
    void OnDestroy() override;
    // The tile's parts shared by both looks.
    static void Build(RegularChestShopItemView* item, GameObject* root, FrameGradientType look);
    bool OnSale() const;
    bool IsPlatinum() const;

    Services _services;
    int _index = 0;
    const Korv5StoreProduct* _currentProduct = nullptr;
    bool _hasBonusLandmarkChance = false;
    WeakRef<FrameGradient> _frame;
    WeakRef<KorvButton> _keyButton, _iapButton, _contentsButton;
    WeakRef<KorvText> _keyPriceText, _priceText, _saleBadgeText, _oldPriceText, _extraText;
    WeakRef<UI::Image> _keyPriceIcon, _buildingImage;
    WeakRef<GameObject> _saleBadge, _oldPriceRoot, _oldKeyPriceRoot, _extraLabel;
    WeakRef<Tweening::Tweener> _iconIn, _iconOut;
    Subscription _iconInFinished, _iconOutFinished;
};

// Look A: "-50%" on sale, the inner frame turns to the personal-sale look,
// the rays behind the chest turn while the sale runs, and sparkles rise
// around the platinum chest.
class RegularChestShopItemViewA : public RegularChestShopItemView {
public:
    int PercentageAmount() const override { return -50; }
    void UpdateVisuals() override;
    Tweening::Tweener* RaysTweener() const { return _raysTweener.Get(); }
    GameObject* Particles() const { return _particles.Get(); }
    static RegularChestShopItemViewA* Create(GameObject* parent, Vector2 position);

private:
    WeakRef<Tweening::Tweener> _raysTweener;
    WeakRef<GameObject> _particles;
};

// Look B: "50%" on sale, the outer frame glows and the name turns purple.
class RegularChestShopItemViewB : public RegularChestShopItemView {
public:
    int PercentageAmount() const override { return 50; }
    void UpdateVisuals() override;
    static RegularChestShopItemViewB* Create(GameObject* parent, Vector2 position);
};

class WoodenChestShopItemView : public ChestShopItemView {
public:
    void Initialize(TreasureChestManager* treasureChestManager, PopupManager* popupManager,
                    BaseVideoAdsManager* videoAds3Manager, PresentsEventManager* presentsEventManager);
    void OnItemClicked();
    void SetVisible(bool visible, bool wasVisible, bool inSequence) override;
    void UpdateVisuals() override;
    void OnClicked();

    GameObject* OpenNowBanner() const { return _openNowBanner.Get(); }
    KorvButton* OpenInstantlyButton() const { return _openInstantly.Get(); }
    KorvButton* OpenWithVideoButton() const { return _openWithVideo.Get(); }
    KorvButton* ActiveOpenButton() const { return _activeOpenButton.Get(); }
    GameObject* TimerGroup() const { return _timerGroup.Get(); }
    DateTimeTimerView* Timer() const { return _timer.Get(); }
    KorvButton* FrameButton() const { return _frameButton.Get(); }
    WatchVideoButton* VideoButton() const { return _watchVideoButton.Get(); }
    bool Greyed() const { return _greyed; }
    static WoodenChestShopItemView* Create(GameObject* parent, Vector2 position);

private:
    PopupManager* _popupManager = nullptr;
    WeakRef<GameObject> _openNowBanner, _timerGroup;
    WeakRef<KorvButton> _openInstantly, _openWithVideo, _activeOpenButton, _frameButton;
    WeakRef<DateTimeTimerView> _timer;
    WeakRef<WatchVideoButton> _watchVideoButton;
    bool _greyed = false;
};

// The Chests tab's content: the paid chests the store sells (platinum,
// gold, silver), then the free wooden chest; rebuilt when a paid chest's
// products change. Look B shows a banner while a chest sale runs.
class ChestsShopContent : public Component {
public:
    void Initialize(PopupViewModel* popupViewModel);
    void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    void Hide();
    // Destroys and builds the items again, in the look the feature switch asks for.
    void UpdateIAPItems();

    // The item of a chest type, or none.
    ChestShopItemView* GetChestItem(TreasureChestType type) const;
    RegularChestShopItemView* PaidItem(TreasureChestType type) const;
    WoodenChestShopItemView* WoodenItem() const;
    const std::vector<WeakRef<ChestShopItemView>>& Items() const { return _items; }
    // A look-B chest sale's banner is shown: the key bars' free-keys button goes to the top.
    bool HasSale() const { return _hasSale; }
    GameObject* SaleBanner() const { return _saleBanner.Get(); }
    DateTimeTimerView* SaleTimer() const { return _saleTimer.Get(); }
    FreeKeysVideoButtonView* FreeKeysButton() const { return _freeKeys.Get(); }
    // The shop's Chests tab button carries the count of chests that can be
    // opened; it is bound when the content is.
    void AttachTabBadge(GameObject* tabButton, Vector2 buttonSize);
    ShopChestCountBadge* TabBadge() const { return _tabBadge.Get(); }
    static ChestsShopContent* Create(GameObject* parent, Vector2 size, Vector2 position);

protected:
    void OnDestroy() override;

private:
    void ShowSaleBanner(bool visible);

    RegularChestShopItemView::Services _services;
    PopupViewModel* _popupViewModel = nullptr;
    bool _visible = false;
    bool _hasSale = false;
    std::shared_ptr<PopupSequence> _sequence;
    std::vector<WeakRef<ChestShopItemView>> _items;
    std::vector<Subscription> _bundleChanged;
    WeakRef<GameObject> _itemsParent;
    WeakRef<FreeKeysVideoButtonView> _freeKeys;
    WeakRef<GameObject> _keysAnchor, _keysTopAnchor, _saleBanner;
    WeakRef<DateTimeTimerView> _saleTimer;
    WeakRef<ShopChestCountBadge> _tabBadge;
};

}  // namespace Korv
