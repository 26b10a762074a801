/*
 * Declares two popups that add their own widgets to the shared announcement with a countdown. Each
 * is made by its static Create, which fills the private widget pointers, and is then opened with
 * its own kind of request. The getters hand out those widgets, which are null until Create has set
 * them.
 */
#pragma once
// The announcement popups of the extra-XP and currency exchange events.
#include "engine/WeakRef.h"
#include "liveops/AnnouncementPopups.h"

namespace Korv {

class CurrencyExchangeLiveOpsEvent;
class CurrencyView;
class KorvButton;
namespace UI { class Slider; }

class ExtraXPEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "extra_xp_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static ExtraXPEventAnnouncementPopup* Create(GameObject* parent);
    void Open(const PopupRequestPtr& request) override;
    KorvText* MultiplierText() const { return _multiplierText; }

private:
    // Set by Create; Open skips the text while it is null.
    KorvText* _multiplierText = nullptr;
};

class CurrencyExchangeAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "currency_exchange_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static CurrencyExchangeAnnouncementPopup* Create(GameObject* parent);
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnSliderValueChanged();
    void OnTradeClicked();

    UI::Slider* GetSlider() const { return _slider; }
    CurrencyView* FromCurrencyView() const { return _fromCurrencyView; }
    CurrencyView* ToCurrencyView() const { return _toCurrencyView; }
    KorvButton* TradeButton() const { return _tradeButton; }

private:
    UI::Slider* _slider = nullptr;
    UI::Image* _sliderImage = nullptr;
    CurrencyView* _fromCurrencyView = nullptr;
    CurrencyView* _toCurrencyView = nullptr;
    KorvButton* _tradeButton = nullptr;
    // Not owned: taken from the request in Open and cleared in Closed. While it is null, slider
    // moves and trade clicks do nothing.
    CurrencyExchangeLiveOpsEvent* _currencyExchangeLiveOpsEvent = nullptr;
    // Renewed on each Open that has an event and a slider.
    Subscription _sliderChanged;
};

}  // namespace Korv
