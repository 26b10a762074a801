#pragma once
// The thirty days of gold on screen: the buy popup the shop card's question
// mark opens (what the subscription gives and until when, and its price),
// and the calendar in which the player collects today's gold: one page per
// month, from the month before (when it holds days) to the month of the
// last day, paged by two buttons.
#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

namespace Korv {

class FlutteringDrift;
class IAPStore;
class KorvButton;
class KorvText;
class Korv5StoreProduct;
class TemporaryGoldSubscriptionDay;
class TemporaryGoldSubscriptionManager;
class TemporaryGoldSubscriptionQuestion;
namespace UI {
class Image;
}

// ---- the buy popup ----

class BuyTemporaryGoldSubscriptionPopup : public IAPPopup {
public:
    // The end date shown: today plus 31 days (the last day to collect is today plus 30).
    static constexpr int EndDateDays = 31;

    std::string AnalyticsScreenName() const override { return "buy_temporary_gold_subscription"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnBuyClicked();

    // The first available subscription of the catalogue, or none.
    std::shared_ptr<Korv5StoreProduct> Product() const { return _product; }
    DateTime EndDate() const { return _endDate; }
    KorvButton* BuyButton() const { return _buyButton.Get(); }
    KorvText* DescriptionText() const { return _description.Get(); }
    KorvText* InstantGoldText() const { return _instantGold.Get(); }
    KorvText* DailyGoldText() const { return _dailyGold.Get(); }
    KorvText* TotalValueText() const { return _totalValue.Get(); }
    KorvText* EndDateText() const { return _endDateText.Get(); }
    KorvText* PriceText() const { return _priceText.Get(); }
    // The gold drifting over the window's panel while it is open; none
    // without the HUD's drift.
    FlutteringDrift* Fluttering() const { return _fluttering.Get(); }

    static BuyTemporaryGoldSubscriptionPopup* Create(GameObject* parent);

private:
    TemporaryGoldSubscriptionManager* _manager = nullptr;
    IAPStore* _store = nullptr;
    TemporaryGoldSubscriptionQuestion* _question = nullptr;
    std::shared_ptr<Korv5StoreProduct> _product;
    DateTime _endDate;
    WeakRef<KorvText> _description, _instantGold, _dailyGold, _totalValue, _endDateText, _priceText;
    WeakRef<KorvButton> _buyButton;
    WeakRef<GameObject> _coins;
    WeakRef<GameObject> _flutteringArea;
    WeakRef<FlutteringDrift> _fluttering;
};

// Not queued, dismissable, over a modal background.
class BuyTemporaryGoldSubscriptionPopupRequest : public PopupRequest {
public:
    BuyTemporaryGoldSubscriptionPopupRequest()
        : PopupRequest(typeid(BuyTemporaryGoldSubscriptionPopup), false, true, true, false) {}
};

// ---- the calendar ----

// How one date's cell looks.
struct TemporaryGoldDayLook {
    enum class Background { Passed, Current, Future };
    Background background = Background::Passed;
    float backgroundAlpha = 1;
    bool dateStyleBlue = false;  // else grey: no gold that day
    bool goldShown = false;
    float goldAlpha = 1;
    bool statusShown = false;
    bool statusCollected = false;  // the collected mark, else the missed one
    bool bannerShown = false;
    bool bannerGreen = false;  // today's, else blue
    bool interactable = false;
    bool operator==(const TemporaryGoldDayLook&) const = default;
};

class TemporaryGoldSubscriptionCalendarDayItemView : public Component {
public:
    static constexpr float PassedDateAlpha = 0.5f;
    static TemporaryGoldDayLook Look(DateTime date, DateTime today, const TemporaryGoldSubscriptionDay* day);

    void Initialize(DateTime date, TemporaryGoldSubscriptionManager* manager);
    void Deinitialize();
    void OnButtonClicked();

    DateTime Date() const { return _date; }
    const TemporaryGoldDayLook& CurrentLook() const { return _look; }
    KorvButton* Button() const { return _button.Get(); }
    KorvText* BannerText() const { return _bannerText.Get(); }
    KorvText* DateText() const { return _dateText.Get(); }
    UI::Image* BackgroundImage() const { return _background.Get(); }
    UI::Image* StatusImage() const { return _status.Get(); }
    UI::Image* BannerImage() const { return _banner.Get(); }
    // The generated pictures of a cell's faces and marks.
    static const char* BackgroundArt(TemporaryGoldDayLook::Background background);
    static const char* StatusArt(bool collected);
    static constexpr const char* BannerArt = "Shop/CalendarBanner";
    UI::Image* GoldIcon() const { return _gold.Get(); }
    static TemporaryGoldSubscriptionCalendarDayItemView* Create(GameObject* parent, Vector2 size, Vector2 position);

private:
    void Draw();

    TemporaryGoldSubscriptionManager* _manager = nullptr;
    std::shared_ptr<TemporaryGoldSubscriptionDay> _day;
    DateTime _date;
    TemporaryGoldDayLook _look;
    bool _inviting = false;
    float _inviteTime = 0;
    WeakRef<UI::Image> _background, _banner, _gold, _status;
    WeakRef<KorvText> _dateText, _bannerText;
    WeakRef<KorvButton> _button;

protected:
    void Update() override;
};

class TemporaryGoldSubscriptionCalendarMonthGridView : public RecyclerLayoutElementView {
public:
    static constexpr int DaysInSingleMonthView = 31;
    void Initialize(DateTime month, TemporaryGoldSubscriptionManager* manager);
    void Deinitialize();
    DateTime Month() const { return _month; }
    // The shown cells, in date order.
    std::vector<TemporaryGoldSubscriptionCalendarDayItemView*> ShownDays() const;
    static TemporaryGoldSubscriptionCalendarMonthGridView* Create(GameObject* parent);

private:
    DateTime _month;
    WeakRef<KorvText> _monthText;
    std::vector<WeakRef<TemporaryGoldSubscriptionCalendarDayItemView>> _days;
};

struct TemporaryGoldSubscriptionMonthItemElement {
    static constexpr float ElementSize = 420;
    DateTime month;  // its first day
    float Size() const { return ElementSize; }
    friend bool operator==(const TemporaryGoldSubscriptionMonthItemElement&,
                           const TemporaryGoldSubscriptionMonthItemElement&) = default;
};

class TemporaryGoldSubscriptionMonthItemPool
    : public RecyclerLayout<TemporaryGoldSubscriptionMonthItemElement, TemporaryGoldSubscriptionMonthItemPool,
                            TemporaryGoldSubscriptionCalendarMonthGridView>::ObjectPool {};

class TemporaryGoldSubscriptionMonthItemRecyclerLayout
    : public RecyclerLayout<TemporaryGoldSubscriptionMonthItemElement, TemporaryGoldSubscriptionMonthItemPool,
                            TemporaryGoldSubscriptionCalendarMonthGridView> {
public:
    using RecyclerLayout::GetElementView;
    using RecyclerLayout::Initialize;
    void Initialize(const std::vector<DateTime>& months, TemporaryGoldSubscriptionManager* manager);

protected:
    void InitializeElementView(TemporaryGoldSubscriptionCalendarMonthGridView* view,
                               const TemporaryGoldSubscriptionMonthItemElement& element) override;
    void DeinitializeElementView(TemporaryGoldSubscriptionCalendarMonthGridView* view) override {
        view->Deinitialize();
    }

private:
    TemporaryGoldSubscriptionManager* _manager = nullptr;
};

class TemporaryGoldSubscriptionCalendarPopup : public Popup {
public:
    static constexpr float PageSeconds = 1;
    static constexpr float CloseAfterCollectSeconds = 1;

    // The months the calendar shows on `today`: the month before when it
    // holds a day, today's month, then each month up to the last day's;
    // `start` is the page shown first (today's month).
    struct Months {
        std::vector<DateTime> months;
        int start = 0;
    };
    static Months MonthsOf(DateTime today, const TemporaryGoldSubscriptionManager& manager);

    std::string AnalyticsScreenName() const override { return "temporary_gold_subscription_calendar"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnNextClicked();
    void OnPreviousClicked();

    TemporaryGoldSubscriptionMonthItemRecyclerLayout* List() const { return _list.Get(); }
    KorvButton* NextButton() const { return _next.Get(); }
    KorvButton* PreviousButton() const { return _previous.Get(); }
    static TemporaryGoldSubscriptionCalendarPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;
    void Update() override;

private:
    void OnLayoutUpdated();
    void StopTracking();

    TemporaryGoldSubscriptionManager* _manager = nullptr;
    std::shared_ptr<TemporaryGoldSubscriptionDay> _trackedDay;
    Subscription _collected, _layoutUpdated;
    std::optional<double> _closeAt;  // real time
    WeakRef<TemporaryGoldSubscriptionMonthItemRecyclerLayout> _list;
    WeakRef<KorvButton> _next, _previous;
};

}  // namespace Korv
