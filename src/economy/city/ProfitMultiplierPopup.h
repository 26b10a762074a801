#pragma once
// The offer popup: the waiting cash counts up, the multiply and collect
// containers show the gold or the video buttons of the offer, and a badge
// with rays appears once the profit has been multiplied (the popup stays
// open for collecting). Closing it counts the offer.
#include <cstdint>
#include <memory>
#include <string>

#include "economy/city/ProfitMultiplier.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;
class CurrencyView;
class PopupSequence;

class ProfitMultiplierPopup : public Popup {
public:
    static constexpr const char* ScreenName = "profit_multiplier";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnCollectButtonClicked();
    void OnDoubleProfitButtonClicked();

    // The window: profit text, badge and rays, the two containers with a
    // gold and a video button each, and the close button.
    static ProfitMultiplierPopup* Create(GameObject* parent);

    // What the view shows; tests and scripted input read it.
    std::int64_t ShownProfit() const { return _shownProfit; }
    KorvButton* MultiplyWithGoldButton() const { return _multiplyWithGoldButton.Get(); }
    KorvButton* MultiplyWithVideoButton() const { return _multiplyWithVideoButton.Get(); }
    KorvButton* CollectWithGoldButton() const { return _collectWithGoldButton.Get(); }
    KorvButton* CollectWithVideoButton() const { return _collectWithVideoButton.Get(); }
    GameObject* MultiplyContainer() const { return _multiplyContainer.Get(); }
    GameObject* CollectContainer() const { return _collectContainer.Get(); }
    GameObject* BadgeRoot() const { return _badgeRoot.Get(); }
    KorvText* MultiplierText() const { return _multiplierText.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnProfitMultiplied();
    void CountProfitTo(std::int64_t target);
    void SetVideoButtonsShown(bool shown);

    WeakRef<KorvText> _profitText;
    WeakRef<GameObject> _badgeRoot;
    WeakRef<KorvText> _multiplierText;
    WeakRef<GameObject> _rays;
    WeakRef<GameObject> _multiplyContainer;
    WeakRef<KorvButton> _multiplyWithGoldButton;
    WeakRef<CurrencyView> _multiplyWithGoldButtonCurrencyView;
    WeakRef<KorvButton> _multiplyWithVideoButton;
    WeakRef<GameObject> _collectContainer;
    WeakRef<KorvButton> _collectWithGoldButton;
    WeakRef<CurrencyView> _collectWithGoldButtonCurrencyView;
    WeakRef<KorvButton> _collectWithVideoButton;

    ProfitMultiplier* _profitMultiplier = nullptr;
    ProfitMultiplierOfferPtr _profitMultiplierOffer;
    std::shared_ptr<PopupSequence> _currentPopupSequence;
    Subscription _profitMultipliedSubscription;
    Subscription _videoReadySubscription;

    // The profit text's count: from where to where, over CountSeconds.
    std::int64_t _countFrom = 0;
    std::int64_t _countTo = 0;
    float _countElapsed = 0.0f;
    std::int64_t _shownProfit = 0;
};

}  // namespace Korv
