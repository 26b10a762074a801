/*
 * Shows one of two offer contents inside a shared popup frame. Each content holds its own offer
 * and widgets and hands the outcome of a purchase back through the callbacks given to its
 * Initialize. The popup keeps the content in use as a base pointer, so it can start and stop the
 * entrance animation without knowing which offer is shown. Widgets are held through weak
 * references, so a getter can return null.
 */
#pragma once
// The one-time offer after a level-up: a gold building or a paid chest at a
// discount. The old price is struck through, then the discount badge pops
// in; closing asks first whether the offer is to be thrown away, and only
// that refusal or a purchase changes the offer.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class BuildingImage;
class CurrencyView;
class GameState;
class GameStats;
class KorvButton;
class KorvText;
class NumberTweenHelper;
class OneTimeOfferBuilding;
class OneTimeOfferTreasureChest;
class PurchaseHandler;
namespace UI {
class Image;
}

// What the popup needs from a content whichever offer it shows: an entrance animation, a way to
// stop it, the badge and the buy button.
class OneTimeOfferPopupContentBase : public Component {
public:
    // Returns a routine rather than running to the end at once, so the entrance can spread over
    // time and StopAnimation must be able to cut it short at any step.
    virtual Routine AnimateInRoutine() = 0;
    virtual void StopAnimation() = 0;

    GameObject* DiscountBadge() const { return _discountBadge.Get(); }
    KorvText* BadgeText() const { return _badgeText.Get(); }
    KorvButton* BuyButton() const { return _buyButton.Get(); }

protected:
    // The badge with its text, popping in when shown.
    void BuildBadge(GameObject* parent, Vector2 position);
    void ShowBadge();
    void HideBadge();

    WeakRef<Tweening::Tweener> _badgeTweener;
    WeakRef<GameObject> _discountBadge;
    WeakRef<KorvText> _badgeText;
    WeakRef<KorvButton> _buyButton;

    // The popup reaches the protected references directly. Friendship is not inherited, so each
    // derived content repeats this line for its own private fields.
    friend class OneTimeOfferPopup;
};

class OneTimeOfferBuildingPopupContent : public OneTimeOfferPopupContentBase {
public:
    // Takes no prices: the offer itself gives the normal and the discounted gold price. Unlike the
    // chest content, it receives a close callback instead of a purchase success one.
    void Initialize(OneTimeOfferBuilding* offer, std::function<void()> onPurchaseStarted, std::function<void()> onClose,
                    std::function<void()> onPurchaseCancelled);
    Routine AnimateInRoutine() override;
    void StopAnimation() override;
    void OnBuyClicked();

    BuildingImage* Picture() const { return _picture.Get(); }
    KorvText* NameText() const { return _nameText.Get(); }
    KorvText* OriginalPriceText() const { return _originalPriceText.Get(); }
    KorvText* DiscountedPriceText() const { return _discountedPriceText.Get(); }

private:
    // Not owned: the offers' manager holds the offer, so this pointer must not outlive it.
    OneTimeOfferBuilding* _offer = nullptr;
    std::function<void()> _onPurchaseStarted, _onClose, _onPurchaseCancelled;
    WeakRef<BuildingImage> _picture;
    WeakRef<Tweening::Tweener> _strikeThroughTweener;
    WeakRef<NumberTweenHelper> _discountNumber;
    WeakRef<Tweening::Tweener> _discountedTweener;
    WeakRef<KorvText> _originalPriceText;
    WeakRef<KorvText> _discountedPriceText;
    WeakRef<KorvText> _nameText;

    friend class OneTimeOfferPopup;
};

class OneTimeOfferTreasureChestPopupContent : public OneTimeOfferPopupContentBase {
public:
    // The prices arrive as finished text because the chest is sold for real money and the store
    // formats them; the discount comes separately as a number. The purchase handler is needed here
    // for the same reason, while the building is paid in gold.
    void Initialize(OneTimeOfferTreasureChest* offer, PurchaseHandler* purchaseHandler,
                    std::function<void()> onPurchaseStarted, std::function<void()> onPurchaseSuccess,
                    std::function<void()> onPurchaseCancelled, const std::string& originalPrice,
                    const std::string& newPrice, float discount, GameState* gameState);
    Routine AnimateInRoutine() override;
    void StopAnimation() override;
    void OnBuyClicked();

    UI::Image* ChestPicture() const { return _chestPicture.Get(); }
    KorvText* NameText() const { return _nameText.Get(); }
    KorvText* OriginalPriceText() const { return _originalPriceText.Get(); }
    KorvText* NewPriceText() const { return _newPriceText.Get(); }
    CurrencyView* KeyPriceView() const { return _keyPriceView.Get(); }

private:
    OneTimeOfferTreasureChest* _offer = nullptr;
    PurchaseHandler* _purchaseHandler = nullptr;
    std::function<void()> _onPurchaseStarted, _onPurchaseSuccess, _onPurchaseCancelled;
    // A list, where the building content has a single tweener: this content can strike through
    // more than one element, and StopAnimation has to cover them all.
    std::vector<WeakRef<Tweening::Tweener>> _strikeThroughTweeners;
    WeakRef<UI::Image> _chestPicture;
    WeakRef<KorvText> _originalPriceText;
    WeakRef<KorvText> _newPriceText;
    WeakRef<CurrencyView> _keyPriceView;
    WeakRef<KorvText> _nameText;

    friend class OneTimeOfferPopup;
};

class OneTimeOfferPopup : public IAPPopup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    // The close button, the background and the back button: asks first.
    void OnCloseClicked() override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }

    OneTimeOfferBuildingPopupContent* BuildingContent() const { return _buildingContent.Get(); }
    OneTimeOfferTreasureChestPopupContent* ChestContent() const { return _chestContent.Get(); }
    // The content shown now, or none.
    OneTimeOfferPopupContentBase* ActiveContent() const { return _activeContent.Get(); }
    // Asks the routine handle itself, so there is no separate flag to keep in step when the
    // animation ends or is stopped.
    bool Animating() const { return _animation.IsRunning(); }
    KorvButton* CloseButton() const { return _closeButton.Get(); }
    static OneTimeOfferPopup* Create(GameObject* parent);

private:
    Routine AnimationRoutine();
    void StartAnimation();
    void StopAnimationRoutine();

    PopupViewModel* _popupViewModel = nullptr;
    GameState* _gameState = nullptr;
    GameStats* _gameStats = nullptr;
    WeakRef<OneTimeOfferBuildingPopupContent> _buildingContent;
    WeakRef<OneTimeOfferTreasureChestPopupContent> _chestContent;
    // Refers to one of the two contents above through their base; it adds no ownership and can be
    // empty.
    WeakRef<OneTimeOfferPopupContentBase> _activeContent;
    WeakRef<KorvButton> _closeButton;
    WeakRef<Tweening::Tweener> _starTweener;
    WeakRef<Tweening::Tweener> _bannerTweener;
    RoutineHandle _animation;
    // Kept as a field, not a fixed literal as in other popups, so the reported name can differ
    // between openings.
    std::string _analyticsScreenName;
};

}  // namespace Korv
