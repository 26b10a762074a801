/*
 * Builds the offer's window in code and drives it from opening to closing. Create makes the gold
 * and the video buttons once; Open takes the offer from the request and shows the set that fits
 * its type. Taps go to the offer, whose event comes back to OnProfitMultiplied, and Update counts
 * the shown cash towards the new total. Closed reports the offer to its owner and undoes what Open
 * connected, so the same popup can be opened again.
 */
#include "economy/city/ProfitMultiplierPopup.h"

#include <algorithm>

#include "analytics/BaseVideoAdsManager.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Seconds the profit text takes to count to a new amount.
constexpr float CountSeconds = 1.0f;

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
const Color TextColor{0.29f, 0.2f, 0.13f, 1};

// The position is an anchored one, an offset within the parent, so moving a container moves its
// contents along.
GameObject* Object(GameObject* parent, const char* name, Vector2 size, Vector2 position) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

KorvText* Label(GameObject* parent, const char* name, Vector2 size, Vector2 position, int fontSize, Color color,
                Translation::ILocalizedStringPtr text) {
    auto* label = Object(parent, name, size, position)->AddComponent<KorvText>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Text must not catch taps, or a label lying on a button would take them from it.
    label->SetRaycastTarget(false);
    label->SetLocalizedString(std::move(text));
    return label;
}

// A button of the game's kit: green while it can be used, grey otherwise.
KorvButton* StyledButton(GameObject* parent, const char* name, Vector2 position, Translation::ILocalizedStringPtr text) {
    // Each button starts at 220 by 64. Its label sits 14 above the middle, which leaves the lower
    // half for the price or the watch line, both placed 14 below.
    GameObject* object = Object(parent, name, {220, 64}, position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(Color(0.36f, 0.72f, 0.27f, 1));
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(ButtonStyleType::RectangleGreen);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    KorvText* label = Label(object, "Label", {210, 30}, {0, 14}, 24, Color::White(), std::move(text));
    button->SetTexts({label});
    return button;
}

// Fills the lower half of a gold button. The amount stays blank until Open initializes the view
// with the offer's price.
CurrencyView* PriceView(GameObject* button) {
    GameObject* object = Object(button, "Price", {200, 28}, {0, -14});
    auto* view = object->AddComponent<CurrencyView>();
    auto* icon = Object(object, "Icon", {26, 26}, {-40, 0})->AddComponent<UI::Image>();
    icon->SetRaycastTarget(false);
    view->SetIcon(icon);
    view->SetAmountText(Label(object, "Amount", {120, 28}, {20, 0}, 22, Color::White(), Localization::Literal("")));
    return view;
}

}  // namespace

ProfitMultiplierPopup* ProfitMultiplierPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("ProfitMultiplierPopup", parent);
    // Switched off before anything is added, so the half-built window is not shown; the popup is
    // returned still inactive.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<ProfitMultiplierPopup>();

    GameObject* window = Object(root, "Window", {560, 440}, {0, 0});
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(WindowColor);
    Label(window, "Title", {500, 44}, {0, 170}, 30, TextColor, Localization::Key("profit_multiplier_title"));

    GameObject* rays = Object(window, "Rays", {300, 300}, {0, 60});
    auto* raysImage = rays->AddComponent<UI::Image>();
    raysImage->SetColor(Color(1.0f, 0.9f, 0.45f, 0.5f));
    raysImage->SetRaycastTarget(false);
    popup->_rays = rays;
    popup->_profitText = Label(window, "Profit", {400, 60}, {0, 90}, 44, TextColor, Localization::Integer(std::int64_t{0}));
    GameObject* badge = Object(window, "Badge", {90, 90}, {180, 110});
    auto* badgeImage = badge->AddComponent<UI::Image>();
    badgeImage->SetSprite(UI::Controls::Resources::Default().knob);
    badgeImage->SetColor(Color(0.9f, 0.3f, 0.2f, 1));
    popup->_badgeRoot = badge;
    popup->_multiplierText = Label(badge, "Multiplier", {90, 50}, {0, 0}, 30, Color::White(), Localization::Literal(""));

    GameObject* multiply = Object(window, "MultiplyContainer", {240, 150}, {-130, -80});
    popup->_multiplyContainer = multiply;
    // The gold and the video button of a container share the same spot. Open must therefore leave
    // only one of them active.
    KorvButton* multiplyGold = StyledButton(multiply, "MultiplyWithGold", {0, 0}, Localization::Key("profit_multiplier_multiply"));
    popup->_multiplyWithGoldButton = multiplyGold;
    popup->_multiplyWithGoldButtonCurrencyView = PriceView(multiplyGold->GetGameObject());
    KorvButton* multiplyVideo = StyledButton(multiply, "MultiplyWithVideo", {0, 0}, Localization::Key("profit_multiplier_multiply"));
    Label(multiplyVideo->GetGameObject(), "Watch", {200, 28}, {0, -14}, 20, Color::White(),
          Localization::Key("profit_multiplier_watch"));
    popup->_multiplyWithVideoButton = multiplyVideo;

    GameObject* collect = Object(window, "CollectContainer", {240, 150}, {130, -80});
    popup->_collectContainer = collect;
    KorvButton* collectGold = StyledButton(collect, "CollectWithGold", {0, 0}, Localization::Key("profit_multiplier_collect"));
    popup->_collectWithGoldButton = collectGold;
    popup->_collectWithGoldButtonCurrencyView = PriceView(collectGold->GetGameObject());
    KorvButton* collectVideo = StyledButton(collect, "CollectWithVideo", {0, 0}, Localization::Key("profit_multiplier_collect"));
    Label(collectVideo->GetGameObject(), "Watch", {200, 28}, {0, -14}, 20, Color::White(),
          Localization::Key("profit_multiplier_watch"));
    popup->_collectWithVideoButton = collectVideo;

    // The gold buttons are bound here, as the view's editor binds them; the
    // video buttons get the same handlers when a video offer opens.
    multiplyGold->OnClick.Add([popup] { popup->OnDoubleProfitButtonClicked(); }, popup);
    collectGold->OnClick.Add([popup] { popup->OnCollectButtonClicked(); }, popup);

    KorvButton* close = StyledButton(window, "CloseButton", {250, 200}, Localization::Literal("X"));
    // Cuts the standard 220 by 64 button down to a small square.
    UI::RectTransform::Of(close->GetGameObject())->SetSizeDelta({48, 48});
    close->SetInteractableStyle(ButtonStyleType::RoundedRed);
    close->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    return popup;
}

// Sets up the window for one offer: amount, buttons, visibility and subscriptions. Since the popup
// may have been open before, it sets each of these anew instead of relying on the state Create
// left.
void ProfitMultiplierPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<ProfitMultiplierPopupRequest>();
    _profitMultiplierOffer = typed->ProfitMultiplierOffer();
    _profitMultiplier = typed->Owner();
    _currentPopupSequence = typed->ParentPopupSequence();
    // Without an offer there is nothing to show, and Closed then counts nothing either.
    if (!_profitMultiplierOffer) {
        Close(true);
        return;
    }
    // Starting from zero makes the amount count up from the beginning at each opening.
    _shownProfit = 0;
    CountProfitTo(_profitMultiplierOffer->NonMultipliedProfit()->GetValue(GameState::CashCurrency));

    // The offer's concrete type decides which buttons show; at most one of these two casts
    // succeeds.
    auto* video = dynamic_cast<ProfitMultiplierOfferVideo*>(_profitMultiplierOffer.get());
    auto* gold = dynamic_cast<ProfitMultiplierOfferCurrency*>(_profitMultiplierOffer.get());
    if (video) {
        BaseVideoAdsManager& ads = video->VideoAdsManager();
        for (KorvButton* button : {_multiplyWithVideoButton.Get(), _collectWithVideoButton.Get()}) {
            if (button) button->SetInteractable(ads.IsVideoReady(VideoSource::MultiplyCashProfit));
        }
        // These handlers are added at each opening with this popup as owner, and Closed removes
        // them by that owner. Left in place, they would pile up, and one tap after a second
        // opening would act twice.
        if (KorvButton* b = _multiplyWithVideoButton.Get()) b->OnClick.Add([this] { OnDoubleProfitButtonClicked(); }, this);
        if (KorvButton* b = _collectWithVideoButton.Get()) b->OnClick.Add([this] { OnCollectButtonClicked(); }, this);
        // The buttons got their state from the readiness at opening; from here on the event keeps
        // them in step while the popup is up.
        _videoReadySubscription = ads.VideoReadyChangedEvent.Subscribe([this](bool ready) {
            for (KorvButton* button : {_multiplyWithVideoButton.Get(), _collectWithVideoButton.Get()}) {
                if (button) button->SetInteractable(ready);
            }
        });
    } else if (gold) {
        if (CurrencyView* v = _collectWithGoldButtonCurrencyView.Get()) v->Initialize(gold->CollectPrice());
        if (CurrencyView* v = _multiplyWithGoldButtonCurrencyView.Get()) v->Initialize(gold->MultiplyPrice());
    } else {
        Close(true);
        return;
    }
    // A button is seen only when its container and the button itself are both active. A gold offer
    // with only collecting enabled thus shows the single collect button for gold.
    if (GameObject* c = _collectContainer.Get()) c->SetActive(_profitMultiplierOffer->CollectionEnabled());
    if (GameObject* c = _multiplyContainer.Get()) c->SetActive(_profitMultiplierOffer->MultiplierEnabled());
    for (KorvButton* button : {_multiplyWithVideoButton.Get(), _collectWithVideoButton.Get()}) {
        if (button) button->GetGameObject()->SetActive(video != nullptr);
    }
    for (KorvButton* button : {_multiplyWithGoldButton.Get(), _collectWithGoldButton.Get()}) {
        if (button) button->GetGameObject()->SetActive(gold != nullptr);
    }
    // Both belong to the multiplied state. An earlier opening may have left them on, so they are
    // hidden again here.
    if (GameObject* badge = _badgeRoot.Get()) badge->SetActive(false);
    if (GameObject* rays = _rays.Get()) rays->SetActive(false);
    if (KorvText* text = _multiplierText.Get()) {
        text->SetLocalizedString(
            Localization::Format(Localization::Key("times_x"), Localization::Integer(_profitMultiplierOffer->Multiplier())));
    }
    _profitMultipliedSubscription = _profitMultiplierOffer->ProfitMultipliedEvent.Subscribe([this] { OnProfitMultiplied(); });
}

// Collecting ends the popup, while multiplying keeps it open. The offer is called before Close
// because Closed drops the offer and the sequence, and the local copy keeps the offer alive until
// this method returns.
void ProfitMultiplierPopup::OnCollectButtonClicked() {
    if (!_profitMultiplierOffer) return;
    ProfitMultiplierOfferPtr offer = _profitMultiplierOffer;
    offer->CollectProfit(_currentPopupSequence);
    Close(true);
}

// Changes nothing on screen by itself: the outcome arrives through ProfitMultipliedEvent, and
// without success the window stays as it was.
void ProfitMultiplierPopup::OnDoubleProfitButtonClicked() {
    if (_profitMultiplierOffer) _profitMultiplierOffer->MultiplyProfit(_currentPopupSequence);
}

void ProfitMultiplierPopup::OnProfitMultiplied() {
    if (GameObject* badge = _badgeRoot.Get()) badge->SetActive(true);
    if (GameObject* rays = _rays.Get()) rays->SetActive(true);
    // Taking the multiply buttons away keeps the player from paying for a second multiplication in
    // the same opening; collecting stays available.
    if (GameObject* multiply = _multiplyContainer.Get()) multiply->SetActive(false);
    // NonMultipliedProfit would no longer do here, since the buildings just multiplied have left
    // that sum.
    if (_profitMultiplierOffer) CountProfitTo(_profitMultiplierOffer->MultipliedProfit()->GetValue(GameState::CashCurrency));
}

// Starts from the amount now on screen, so a new target in mid-count causes no jump: at 400 on the
// way to 1000, a target of 3000 runs from 400 to 3000 in a fresh full count.
void ProfitMultiplierPopup::CountProfitTo(std::int64_t target) {
    _countFrom = _shownProfit;
    _countTo = target;
    _countElapsed = 0.0f;
}

void ProfitMultiplierPopup::Update() {
    Popup::Update();
    // Once the target is reached the text is no longer rebuilt each frame.
    if (_shownProfit == _countTo) return;
    // Unscaled time keeps the count running when game time is slowed or stopped. The cap makes the
    // share end at exactly 1 after a long frame, so the amount lands on the target and does not
    // pass it.
    _countElapsed = std::min(CountSeconds, _countElapsed + Time::UnscaledDeltaTime());
    const double share = static_cast<double>(_countElapsed / CountSeconds);
    // A straight line between the two amounts, with the fraction cut off: from 0 to 1000, a
    // quarter of the time shows 250. It also works downwards, as the difference may be negative.
    _shownProfit = _countFrom + static_cast<std::int64_t>(static_cast<double>(_countTo - _countFrom) * share);
    if (KorvText* text = _profitText.Get()) text->SetLocalizedString(Localization::Integer(_shownProfit));
}

void ProfitMultiplierPopup::Closed() {
    // Has to come before the offer is cleared below, because the owner looks at its type and at
    // whether it was used.
    if (_profitMultiplier && _profitMultiplierOffer) _profitMultiplier->ProfitMultiplierDismissed(*_profitMultiplierOffer);
    _profitMultipliedSubscription.Reset();
    _videoReadySubscription.Reset();
    _profitMultiplierOffer = nullptr;
    _currentPopupSequence = nullptr;
    for (KorvButton* button : {_multiplyWithVideoButton.Get(), _collectWithVideoButton.Get()}) {
        if (!button) continue;
        // Only the video buttons are unbound; the gold ones keep the handlers Create gave them for
        // the popup's whole life.
        button->OnClick.RemoveOwner(this);
        button->GetGameObject()->SetActive(false);
    }
    Popup::Closed();
}

// Covers a popup destroyed without having been closed: both subscriptions call back into this
// object and must not outlive it.
void ProfitMultiplierPopup::OnDestroy() {
    _profitMultipliedSubscription.Reset();
    _videoReadySubscription.Reset();
    Popup::OnDestroy();
}

}  // namespace Korv
