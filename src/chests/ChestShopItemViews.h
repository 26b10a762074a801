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
class FeatureFlagProperties;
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
    KorvText* NameText() const { return _nameText.Get(); }

protected:
    void OnDestroy() override;
    // The tile's frame, picture and name.
    void BuildBase(GameObject* root, FrameGradientType look);

    TreasureChestManager* _treasureChestManager = nullptr;
    PresentsEventManager* _presentsEventManager = nullptr;
    TreasureChest* _treasureChest = nullptr;
    std::shared_ptr<PopupSequence> _activePopupSequence;
    WeakRef<UI::Image> _chestImage;
    WeakRef<KorvText> _nameText;
    Subscription _openableChanged;
};

// A paid chest: its key price, bought after a confirmation, and its contents.
class PaidChestShopItemView : public ChestShopItemView {
public:
    void Initialize(TreasureChestManager* treasureChestManager, PresentsEventManager* presentsEventManager,
                    TreasureChest* treasureChest, PopupManager* popupManager, GameState* gameState,
                    const FeatureFlagProperties* featureFlags, const GameTuneManager* offerDecisions);
    void UpdateVisuals() override;
    void OnKeyPriceClicked();
    void OnContentsClicked();

    KorvButton* KeyButton() const { return _keyButton.Get(); }
    KorvButton* ContentsButton() const { return _contentsButton.Get(); }
    KorvText* KeyPriceText() const { return _keyPriceText.Get(); }
    static PaidChestShopItemView* Create(GameObject* parent, Vector2 position);

private:
    PopupManager* _popupManager = nullptr;
    GameState* _gameState = nullptr;
    const FeatureFlagProperties* _featureFlags = nullptr;
    const GameTuneManager* _offerDecisions = nullptr;
    WeakRef<KorvButton> _keyButton, _contentsButton;
    WeakRef<KorvText> _keyPriceText;
    WeakRef<UI::Image> _keyPriceIcon;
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

// The Chests tab's content.
class ChestsShopContent : public Component {
public:
    void Initialize(PopupViewModel* popupViewModel);
    void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    void Hide();

    WoodenChestShopItemView* WoodenItem() const { return _wooden.Get(); }
    PaidChestShopItemView* PaidItem(TreasureChestType type) const;
    FreeKeysVideoButtonView* FreeKeysButton() const { return _freeKeys.Get(); }
    // The shop's Chests tab button carries the count of chests that can be
    // opened; it is bound when the content is.
    void AttachTabBadge(GameObject* tabButton, Vector2 buttonSize);
    ShopChestCountBadge* TabBadge() const { return _tabBadge.Get(); }
    static ChestsShopContent* Create(GameObject* parent, Vector2 size, Vector2 position);

protected:
    void OnDestroy() override;

private:
    GameState* _gameState = nullptr;
    WeakRef<WoodenChestShopItemView> _wooden;
    WeakRef<PaidChestShopItemView> _paid[3];
    WeakRef<FreeKeysVideoButtonView> _freeKeys;
    WeakRef<GameObject> _keysAnchor;
    WeakRef<ShopChestCountBadge> _tabBadge;
};

}  // namespace Korv
