/*
 * Shows the trader's offer and carries the player through accepting it, with a simpler popup for
 * when there is only a message to show. Open picks the greetings or the deal view; the deal view
 * redraws itself from the trader's offer event and the balance event. Accepting starts a routine
 * that counts the price down and then asks the trader for the purchase, while a price the balance
 * cannot cover leads to the missing currency view. From Open until Closed or OnDestroy the trader
 * is told not to end the offer, so those calls must stay paired.
 */
#include "economy/CurrenciesTraderPopup.h"

#include <algorithm>
#include <utility>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/CurrenciesTrader.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

namespace {

// Silent when there is no AudioManager instance.
void Play(Clip clip, float volumeScale = 1.0f, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, volumeScale, delay);
}

// One currency: its picture and amount, side by side.
GameObject* CurrencyEntry(GameObject* parent, const Currency& currency, float x, int iconSize, int fontSize,
                          TextStyleType style, KorvText** amount) {
    GameObject* entry = P::Object(parent, "Currency:" + currency.Name.value_or(""), {iconSize + 150.0f, iconSize + 10.0f},
                                  {x, 0});
    P::Icon(entry, "Icon", {float(iconSize), float(iconSize)}, {-60, 0}, P::CurrencySprite(*currency.Name, 2));
    KorvText* text = P::Text(entry, "Amount", {150, float(iconSize)}, {iconSize / 2.0f + 10, 0}, style, fontSize,
                             Localization::Integer(currency.Value));
    // The caller may want the amount text for later updates: cost entries take it for the
    // countdown, offered entries pass null.
    if (amount) *amount = text;
    return entry;
}

// Offset that centres a row of count items around zero. With a step of 240, three items sit at
// -240, 0 and 240, two at -120 and 120, and a single one at 0.
float Column(int index, int count, float step) { return (static_cast<float>(index) - (count - 1) / 2.0f) * step; }

}  // namespace

CurrenciesTraderPopupRequest::CurrenciesTraderPopupRequest(CurrenciesTrader* currenciesTrader, GameState* gameState)
    : PopupRequest(typeid(CurrenciesTraderPopup), true, true, true, false, false, HUDRegionType::All),
      Trader(currenciesTrader),
      State(gameState) {}

CurrenciesTraderUnavailablePopupRequest::CurrenciesTraderUnavailablePopupRequest(
    Translation::ILocalizedStringPtr titleText, Translation::ILocalizedStringPtr bodyText)
    : PopupRequest(typeid(CurrenciesTraderUnavailablePopup), true, true, true, false, false, HUDRegionType::All),
      TitleText(std::move(titleText)),
      BodyText(std::move(bodyText)) {}

// ---- unavailable ------------------------------------------------------------------------

void CurrenciesTraderUnavailablePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // The request must be of this type, since its texts are read without a null check.
    auto typed = GetRequest<CurrenciesTraderUnavailablePopupRequest>();
    if (KorvText* t = _titleText.Get()) t->SetLocalizedString(typed->TitleText);
    if (KorvText* t = _bodyText.Get()) t->SetLocalizedString(typed->BodyText);
}

// Title and body are built without their final text; Open fills them from the request.
CurrenciesTraderUnavailablePopup* CurrenciesTraderUnavailablePopup::Create(GameObject* parent) {
    auto* popup = P::Root<CurrenciesTraderUnavailablePopup>(parent, "CurrenciesTraderUnavailablePopup");
    KorvText* title = nullptr;
    GameObject* window = P::Window(popup->GetGameObject(), {560, 300}, &title);
    popup->_titleText = title;
    popup->_bodyText = P::Text(window, "Body", {480, 120}, {0, 10}, TextStyleType::NavyDarkDefault, 28, nullptr);
    KorvButton* ok = P::Button(window, "OkButton", {220, 72}, {0, -95}, ButtonStyleType::ShopGreen,
                               Localization::Key("continue"), 30);
    ok->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    P::CloseButton(window, [popup] { popup->OnCloseClicked(); }, popup);
    P::FadeIn(popup->GetGameObject(), popup);
    return popup;
}

// ---- the trade popup -----------------------------------------------------------------------

void CurrenciesTraderPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<CurrenciesTraderPopupRequest>();
    _currenciesTrader = typed->Trader;
    _gameState = typed->State;
    // An earlier deal may have left the tweener part way and the buttons disabled, as a successful
    // purchase does not enable them again. Both are reset at each opening.
    if (auto* tweener = _dealTweener.Get()) tweener->StopAndReset(false);
    SetButtonsInteractable(true);
    // Closes before the trader is blocked or any view is chosen; the views opened below rely on
    // both pointers being set.
    if (!_currenciesTrader || !_gameState) {
        Close(true);
        return;
    }
    // Lowered again in Closed, or in OnDestroy if the popup is destroyed while open.
    _currenciesTrader->BlockOfferEnding(true);
    if (_currenciesTrader->CurrentOffer()) _currenciesTrader->SetCurrentOfferViewed();
    // The greeting is shown once. The flag is set as soon as it opens, so a player who leaves from
    // the greeting goes straight to the deal next time.
    if (_currenciesTrader->HasVisitedTrader()) {
        OpenDealView();
    } else {
        _currenciesTrader->SetHasVisitedTrader();
        OpenGreetingsView();
    }
}

void CurrenciesTraderPopup::OpenGreetingsView() {
    // Also drops the event subscriptions, so an offer change does not act on the popup while the
    // greeting is up; the continue button checks for an offer instead.
    CloseDealView();
    if (GameObject* v = _missingCurrencyView.Get()) v->SetActive(false);
    if (GameObject* v = _greetingsView.Get()) v->SetActive(true);
}

// Serves the greeting's continue button and the missing view's back button. The offer may have
// gone while either view was up, and then the popup closes. Otherwise the deal view is rebuilt
// against the present balance.
void CurrenciesTraderPopup::OnContinueToDealClicked() {
    Play(Clip::ButtonClick);
    if (_currenciesTrader && _currenciesTrader->CurrentOffer())
        OpenDealView();
    else
        Popup::OnCloseClicked();
}

void CurrenciesTraderPopup::OpenDealView() {
    if (GameObject* v = _greetingsView.Get()) v->SetActive(false);
    if (GameObject* v = _missingCurrencyView.Get()) v->SetActive(false);
    if (GameObject* v = _dealView.Get()) v->SetActive(true);
    // This view can be entered more than once per opening, so old subscriptions go before new ones
    // are made.
    Unsubscribe();
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { OnCurrentOfferChanged(offer); });
    // A balance change can alter which price parts are affordable, so the same offer is drawn
    // again to update the colours.
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe(
        [this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) {
            if (_currenciesTrader) OnCurrentOfferChanged(_currenciesTrader->CurrentOffer());
        });
    // Draws the view for the first time. Without an offer this closes the popup.
    OnCurrentOfferChanged(_currenciesTrader->CurrentOffer());
}

void CurrenciesTraderPopup::OnCurrentOfferChanged(const CurrenciesTraderOfferPtr& offer) {
    // The price views count down during the deal; the balance change of the
    // purchase itself must not rebuild them.
    if (IsDealRunning() && offer == _currenciesTraderOffer) return;
    // Comes before the null check, so that a vanished offer also clears its entries.
    ReleaseViews();
    _currenciesTraderOffer = offer;
    // No offer means it has ended, for example because it was just bought. The base method is
    // called directly because this class's own OnCloseClicked refuses to close during a deal.
    if (!offer) {
        Popup::OnCloseClicked();
        return;
    }
    if (GameObject* parent = _costCurrenciesParent.Get()) {
        const int n = offer->FromCurrencies->KeyCount();
        for (int i = 0; i < n; ++i) {
            // Each price part is checked against the balance on its own, so one part can be red
            // beside another in black.
            const Currency c = offer->FromCurrencies->GetCurrency(i);
            KorvText* amount = nullptr;
            _costViews.emplace_back(CurrencyEntry(parent, c, Column(i, n, 240), 56, 34,
                                                  _gameState->CanAfford(c) ? TextStyleType::BlackDefault
                                                                           : TextStyleType::RedDefault,
                                                  &amount));
            // Kept in the order of the price parts: DealRoutine matches texts to starting amounts
            // by index.
            _costAmounts.emplace_back(amount);
        }
    }
    if (GameObject* parent = _offeredCurrenciesParent.Get()) {
        const int n = offer->ToCurrencies->KeyCount();
        for (int i = 0; i < n; ++i)
            _offeredViews.emplace_back(CurrencyEntry(parent, offer->ToCurrencies->GetCurrency(i), Column(i, n, 260), 84,
                                                     44, TextStyleType::GreenDarkDefault, nullptr));
    }
    if (KorvText* timer = _timerText.Get()) {
        // The trader has been asked to hold the offer while the popup is open, so the end time may
        // already have passed; a negative span is shown as zero.
        const TimeSpan left = offer->EndTime - AntiCheatDateTime::UtcNow();
        timer->SetLocalizedString(Localization::Format(Localization::Key("currenciesTrader.leaves_in"),
                                                       Localization::ShortTimeSpan(std::max(left, TimeSpan::Zero))));
    }
}

void CurrenciesTraderPopup::OnPurchaseClicked() {
    Play(Clip::ButtonClick);
    // A second click during the countdown must not start another deal.
    if (IsDealRunning() || !_currenciesTrader) return;
    // Checked before the countdown, so a player who is short sees what is missing at once.
    if (!_currenciesTrader->CanAffordOffer()) {
        OpenMissingView();
        return;
    }
    // The handle is kept so that Closed can stop a deal under way.
    _dealRoutine = StartRoutine(DealRoutine(this));
}

// Runs the deal in three stages: disable the buttons, count the shown price down while the tweener
// plays, then purchase. The balance is not touched until the countdown is over, so stopping the
// routine earlier costs the player nothing.
Routine CurrenciesTraderPopup::DealRoutine(CurrenciesTraderPopup* popup) {
    ::Tweening::Tweener* tweener = popup->_dealTweener.Get();
    if (tweener) tweener->PlayFromStart();
    popup->SetButtonsInteractable(false);
    // Starting amounts are copied before the first wait; each step scales from these, not from the
    // text last shown.
    std::vector<std::int64_t> from;
    if (popup->_currenciesTraderOffer)
        for (int i = 0; i < popup->_currenciesTraderOffer->FromCurrencies->KeyCount(); ++i)
            from.push_back(popup->_currenciesTraderOffer->FromCurrencies->GetCurrency(i).Value);
    float elapsed = 0;
    // The tweener is fetched again after each wait because it may be gone by then. Without one the
    // loop is skipped and the purchase follows at once.
    while ((tweener = popup->_dealTweener.Get()) && tweener->IsPlaying()) {
        Play(Clip::Click, ClickVolumeScale);
        co_yield WaitForSeconds{ClickDelay};
        elapsed += ClickDelay;
        // If DealSeconds were 2, then after 0.5 seconds left would be 0.75 and a price of 1000
        // would read 750. Elapsed time grows in whole ClickDelay steps and can pass DealSeconds,
        // hence the floor at zero.
        const float left = std::max(0.0f, 1.0f - elapsed / DealSeconds);
        // Bounded by both lists, since the texts may be rebuilt during a wait and differ in number
        // from the copied amounts.
        for (std::size_t i = 0; i < popup->_costAmounts.size() && i < from.size(); ++i)
            if (KorvText* t = popup->_costAmounts[i].Get())
                t->SetLocalizedString(Localization::Integer(static_cast<std::int64_t>(from[i] * left)));
    }
    // Cleared before the purchase, which can close the popup: Closed stops a valid routine, and
    // here that would be the one still executing.
    popup->_dealRoutine = {};
    Play(Clip::FogHorn, FogHornVolumeScale, ForHornDelay);
    // Local copies, because Closed clears the popup's own offer and the comparison after the
    // purchase still needs it.
    CurrenciesTraderOfferPtr offer = popup->_currenciesTraderOffer;
    CurrenciesTrader* trader = popup->_currenciesTrader;
    if (!trader) co_return;
    trader->PurchaseOffer(offer, popup);
    // Bought: the offer's end has closed the popup. Not bought (the balance
    // fell meanwhile): the player gets the buttons back and sees what is short.
    if (popup->IsOpen() && trader->CurrentOffer() == offer) {
        popup->SetButtonsInteractable(true);
        popup->OpenMissingView();
    }
}

void CurrenciesTraderPopup::OpenMissingView() {
    // Also removes rows left from an earlier visit to this view and ends the redrawing on balance
    // changes. The popup's offer is kept and read below.
    CloseDealView();
    if (GameObject* v = _greetingsView.Get()) v->SetActive(false);
    if (GameObject* v = _missingCurrencyView.Get()) v->SetActive(true);
    CurrenciesTraderOfferPtr offer = _currenciesTraderOffer ? _currenciesTraderOffer
                                                            : (_currenciesTrader ? _currenciesTrader->CurrentOffer() : nullptr);
    GameObject* parent = _missingCurrencyContainer.Get();
    // With nothing to list, the view stays up with its title and back button only.
    if (!offer || !parent || !_gameState) return;
    std::vector<Currency> short_;
    for (int i = 0; i < offer->FromCurrencies->KeyCount(); ++i) {
        const Currency c = offer->FromCurrencies->GetCurrency(i);
        // Only parts that fall short get a row. Holding 320 of a price of 500 gives "320 / 500"; a
        // part that is exactly covered is left out.
        if (_gameState->Balance()->GetValue(*c.Name) < c.Value) short_.push_back(c);
    }
    for (std::size_t i = 0; i < short_.size(); ++i) {
        const Currency& c = short_[i];
        const std::int64_t held = _gameState->Balance()->GetValue(*c.Name);
        // The offset is negated so that the first row is on top: two rows sit at 40 and -40.
        GameObject* entry = P::Object(parent, "Missing:" + *c.Name, {420, 70},
                                      {0, -Column(static_cast<int>(i), static_cast<int>(short_.size()), 80)});
        P::Panel(entry, "Frame", {420, 66}, {0, 0}, Color(0.96f, 0.88f, 0.84f, 1));
        P::Icon(entry, "Icon", {56, 56}, {-160, 0}, P::CurrencySprite(*c.Name, 1));
        P::Text(entry, "Amounts", {300, 56}, {40, 0}, TextStyleType::RedDefault, 32,
                Localization::Format("{0} / {1}", Localization::Integer(held), Localization::Integer(c.Value)));
        _missingViews.emplace_back(entry);
    }
}

void CurrenciesTraderPopup::CloseDealView() {
    ReleaseViews();
    Unsubscribe();
    if (GameObject* v = _dealView.Get()) v->SetActive(false);
}

// Empties all three lists, whichever view they belong to. An entry may already have been
// destroyed, so each reference is resolved first. The amount texts sit inside the cost entries and
// must be dropped with them.
void CurrenciesTraderPopup::ReleaseViews() {
    for (auto* list : {&_costViews, &_offeredViews, &_missingViews}) {
        for (const auto& ref : *list)
            if (GameObject* o = ref.Get()) GameObject::Destroy(o);
        list->clear();
    }
    _costAmounts.clear();
}

void CurrenciesTraderPopup::SetButtonsInteractable(bool interactable) {
    for (const auto& ref : _buttons)
        if (KorvButton* b = ref.Get()) b->SetInteractable(interactable);
}

// Refusing only closes the popup; the offer itself is left as it was.
void CurrenciesTraderPopup::OnRefuseClicked() {
    Play(Clip::ButtonClick);
    Popup::OnCloseClicked();
}

void CurrenciesTraderPopup::OnCloseClicked() {
    // The window's close button is not among the buttons disabled during a deal, so its clicks are
    // turned away here.
    if (IsDealRunning()) return;
    Popup::OnCloseClicked();
}

void CurrenciesTraderPopup::Unsubscribe() {
    _offerChanged.Reset();
    _balanceChanged.Reset();
}

// Undoes what Open and the views set up, and tolerates a missing trader because Open can close
// before anything was started.
void CurrenciesTraderPopup::Closed() {
    ReleaseViews();
    if (_currenciesTrader) _currenciesTrader->BlockOfferEnding(false);
    _currenciesTraderOffer = nullptr;
    Unsubscribe();
    // Still valid only if the popup closes during the countdown. Stopping it keeps the purchase
    // from going through after the popup is gone.
    if (_dealRoutine.IsValid()) StopRoutine(_dealRoutine);
    _dealRoutine = {};
    if (auto* tweener = _dealTweener.Get()) tweener->StopAndReset(false);
    Popup::Closed();
}

void CurrenciesTraderPopup::OnDestroy() {
    Unsubscribe();
    // Covers destruction while open, which would otherwise leave the trader blocked. After a
    // normal close the flag was already lowered and is left alone.
    if (_currenciesTrader && IsOpen()) _currenciesTrader->BlockOfferEnding(false);
    Popup::OnDestroy();
}

// Builds the three views on top of one another in the same window area; Open and the view methods
// decide which one is active. The texts and parents that change later are stored on the popup.
CurrenciesTraderPopup* CurrenciesTraderPopup::Create(GameObject* parent) {
    auto* popup = P::Root<CurrenciesTraderPopup>(parent, "CurrenciesTraderPopup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    GameObject* window = P::Window(root, {700, 520}, &title);
    title->SetLocalizedString(Localization::Key("currenciesTrader.title"));
    // Buttons made through this helper are also recorded in _buttons, which is what
    // SetButtonsInteractable works on. A button created another way would stay clickable during a
    // deal.
    const auto button = [&](GameObject* panel, const char* name, Vector2 pos, ButtonStyleType style, const char* key) {
        KorvButton* b = P::Button(panel, name, {240, 76}, pos, style, Localization::Key(key), 30);
        popup->_buttons.emplace_back(b);
        return b;
    };

    GameObject* greetings = P::Object(window, "GreetingsView", {640, 420}, {0, -20});
    P::Panel(greetings, "Frame", {600, 220}, {0, 50}, Color(0.93f, 0.86f, 0.7f, 1));
    popup->_greetingsText = P::Text(greetings, "Greeting", {560, 200}, {0, 50}, TextStyleType::NavyDarkDefault, 30,
                                    Localization::Format(Localization::Key("currenciesTrader.greetings"),
                                                         Localization::Key("jack")));
    button(greetings, "ContinueButton", {0, -140}, ButtonStyleType::ShopGreen, "continue")
        ->OnClick.Add([popup] { popup->OnContinueToDealClicked(); }, popup);
    popup->_greetingsView = greetings;

    GameObject* deal = P::Object(window, "DealView", {640, 420}, {0, -20});
    P::Text(deal, "PayLabel", {600, 34}, {0, 185}, TextStyleType::NavyDarkDefault, 26,
            Localization::Key("currenciesTrader.you_pay"));
    P::Panel(deal, "PayFrame", {600, 86}, {0, 130}, Color(0.93f, 0.86f, 0.7f, 1));
    // Left empty here; OnCurrentOfferChanged adds the entries for the price, and likewise for the
    // offered side below.
    popup->_costCurrenciesParent = P::Object(deal, "Cost", {600, 80}, {0, 130});
    P::Text(deal, "GetLabel", {600, 30}, {0, 71}, TextStyleType::NavyDarkDefault, 26,
            Localization::Key("currenciesTrader.you_get"));
    P::Panel(deal, "GetFrame", {600, 110}, {0, 0}, Color(0.86f, 0.93f, 0.78f, 1));
    popup->_offeredCurrenciesParent = P::Object(deal, "Offered", {600, 100}, {0, 0});
    popup->_timerText = P::Text(deal, "Timer", {600, 34}, {0, -74}, TextStyleType::BlueDarkDefault, 26, nullptr);
    KorvButton* trade = button(deal, "TradeButton", {140, -150}, ButtonStyleType::ShopGreen, "currenciesTrader.trade");
    trade->OnClick.Add([popup] { popup->OnPurchaseClicked(); }, popup);
    popup->_purchaseButton = trade;
    button(deal, "RefuseButton", {-140, -150}, ButtonStyleType::RectangleRed, "currenciesTrader.refuse")
        ->OnClick.Add([popup] { popup->OnRefuseClicked(); }, popup);
    popup->_dealView = deal;

    GameObject* missing = P::Object(window, "MissingCurrencyView", {640, 420}, {0, -20});
    P::Text(missing, "MissingTitle", {600, 40}, {0, 170}, TextStyleType::RedDefault, 30,
            Localization::Key("currenciesTrader.missing_title"));
    popup->_missingCurrencyContainer = P::Object(missing, "Missing", {600, 240}, {0, 20});
    // Shares the continue handler, so going back rechecks the offer before showing the deal.
    button(missing, "BackButton", {0, -150}, ButtonStyleType::ShopGreen, "continue")
        ->OnClick.Add([popup] { popup->OnContinueToDealClicked(); }, popup);
    popup->_missingCurrencyView = missing;

    // The delay track moves nothing; it keeps the tweener playing for DealSeconds, and DealRoutine
    // counts down for as long as it plays.
    auto* hold = root->AddComponent<::Tweening::DelayTweenerTrack>();
    hold->Setup(popup, false, true, 0.0f, DealSeconds);
    auto* dealTweener = root->AddComponent<::Tweening::Tweener>();
    dealTweener->AddTrack(hold);
    popup->_dealTweener = dealTweener;
    // Goes through this class's OnCloseClicked, and so is ignored while a deal runs.
    P::CloseButton(window, [popup] { popup->OnCloseClicked(); }, popup);
    P::FadeIn(root, popup);
    return popup;
}

}  // namespace Korv
