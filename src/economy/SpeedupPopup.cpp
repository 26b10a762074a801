/*
 * Fills the popup from its request and keeps it in step with the running process. Create builds
 * the widgets and wires the buttons, Open writes the fixed texts and icons and hands the process
 * to the process view, and that view then calls OnProcessUpdated, which refreshes time and price
 * or closes the popup. The cancel action is held from Open until it is either run by the red
 * button or dropped in Closed.
 */
#include "economy/SpeedupPopup.h"

#include <cmath>
#include <memory>
#include <utility>

#include "content/localization/Localization.h"
#include "core/StringFormat.h"
#include "economy/EconomyPopupParts.h"
#include "economy/SpeedupPopupRequest.h"
#include "economy/UpspeedableProcessView.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/IconSettings.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

// Negative time counts as zero, and the rest is rounded to the nearest second: 59.6 shows as 60
// seconds, 0.4 and -3 both as 0.
Translation::ILocalizedStringPtr SpeedupPopup::TimeLeftText(double secondsLeft) {
    const double whole = std::round(std::max(0.0, secondsLeft));
    return Localization::TimeSpan(TimeSpan::FromSeconds(whole), true);
}

void SpeedupPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<SpeedupPopupRequest>();
    _analyticsScreenName = Fmt("speedup_{0}", typed->AnalyticsScreenName);
    if (KorvText* t = _titleLabel.Get()) t->SetLocalizedString(Localization::Key(typed->Title));
    if (KorvText* t = _subtitleLabel.Get()) t->SetLocalizedString(Localization::Key(typed->Subtitle));

    KorvButton* red = _redButton.Get();
    // Set in both directions, so a popup opened again for a request without a cancel button
    // doesn't keep the button of the last one.
    if (red) red->GetGameObject()->SetActive(typed->CancelButton.has_value());
    if (typed->CancelButton) {
        if (KorvText* t = _redLabel.Get()) t->SetLocalizedString(Localization::Key(typed->CancelButton->Text));
        if (KorvText* t = _redUpperLabel.Get()) {
            // An empty upper text hides its label instead of being looked up as a localization
            // key.
            t->GetGameObject()->SetActive(!typed->CancelButton->UpperText.empty());
            if (!typed->CancelButton->UpperText.empty())
                t->SetLocalizedString(Localization::Key(typed->CancelButton->UpperText));
        }
        _cancelAction = typed->CancelButton->Action;
    }

    // The icon area shows the building (with its crane, upgrade or demolish
    // badge) or a sprite; it hides when there is nothing to show.
    std::unique_ptr<IconSettings> icons;
    if (const auto& i = typed->IconSettings) {
        using R = SpeedupPopupRequest;
        // The request holds its sprites as const while IconSettings takes them non-const, hence
        // the casts. The size limits are the request's constants, the same for each speed-up
        // popup.
        icons = std::make_unique<IconSettings>(
            i->Building, std::const_pointer_cast<Sprite>(i->LargeIcon), R::MinLargeIconWidth, R::MaxLargeIconWidth,
            R::MinLargeIconHeight, R::MaxLargeIconHeight, std::const_pointer_cast<Sprite>(i->SmallIcon),
            R::MinSmallIconWidth, R::MaxSmallIconWidth, R::MinSmallIconHeight, R::MaxSmallIconHeight,
            i->ShowSpecialComponents, i->ShowBackground);
    }
    // The settings die when Open returns, so the image may use this pointer only during the call.
    if (GenericPopupImage* image = _genericPopupImage.Get()) image->ApplySettings(icons.get());

    if (UpspeedableProcessView* processView = _upspeedableProcessView.Get(); processView && typed->UpspeedableProcess) {
        // Timer, price and body text are not set in Open itself; they get their values from the
        // callback given here.
        processView->Initialize(typed->UpspeedableProcess->ProcessTiming(), typed->UpspeedableProcess,
                                [this](const UpspeedableProcessPtr& p) { OnProcessUpdated(p); });
    }
}

void SpeedupPopup::OnProcessUpdated(const UpspeedableProcessPtr& process) {
    // An update that arrives while the popup is not open is ignored, so it can't trigger a second
    // close.
    if (!IsOpen()) return;
    if (!process || !process->IsRunning()) {
        OnCloseClicked();
        return;
    }
    if (KorvText* t = _timerLabel.Get()) t->SetLocalizedString(TimeLeftText(process->TimeLeft()));
    // The cost is asked for again at each update, and the button and the body text share this one
    // value, so the two can't show different prices.
    const Currency cost = process->UpspeedCost();
    if (CurrencyView* v = _speedupCurrencyView.Get()) v->Initialize(cost);
    if (KorvText* t = _bodyLabel.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("building_speedup"), Localization::Integer(cost.Value)));
}

void SpeedupPopup::OnCancelClicked() {
    // Moved out first because Closed clears the member. The action runs after the close request
    // and from a local, so it may open another popup or set a new action without disturbing this
    // call.
    std::function<void()> action = std::move(_cancelAction);
    _cancelAction = nullptr;
    OnCloseClicked();
    if (action) action();
}

// Reached however the popup closes. Dropping the action releases whatever it captured, and
// deinitializing the view ends its work for this process before the next Open gives it another.
void SpeedupPopup::Closed() {
    _cancelAction = nullptr;
    if (UpspeedableProcessView* v = _upspeedableProcessView.Get()) v->Deinitialize();
    Popup::Closed();
}

SpeedupPopup* SpeedupPopup::Create(GameObject* parent) {
    auto* popup = P::Root<SpeedupPopup>(parent, "SpeedupPopup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    // The window helper hands its title label back through the last argument.
    GameObject* window = P::Window(root, {600, 430}, &title);
    popup->_titleLabel = title;
    popup->_subtitleLabel = P::Text(window, "Subtitle", {540, 36}, {0, 140}, TextStyleType::NavyDarkDefault, 28, nullptr);
    GameObject* icons = P::Object(window, "Icons", {GenericPopupImage::BackgroundSize, GenericPopupImage::BackgroundSize},
                                  {-160, 20});
    popup->_genericPopupImage = GenericPopupImage::Create(icons);
    popup->_timerLabel = P::Text(window, "Timer", {320, 60}, {90, 70}, TextStyleType::BlueDarkDefault, 44, nullptr);
    popup->_bodyLabel = P::Text(window, "Body", {320, 70}, {90, 0}, TextStyleType::BlackDefault, 26, nullptr);

    KorvButton* speedup = P::Button(window, "SpeedupButton", {250, 84}, {130, -140}, ButtonStyleType::ShopGold,
                                    Localization::Key("speedup_finish_now"), 26);
    // The price row is a child of the button, so it moves and hides together with it.
    GameObject* price = P::Object(speedup->GetGameObject(), "Price", {200, 30}, {0, -22});
    auto* priceView = price->AddComponent<CurrencyView>();
    priceView->SetIcon(P::Icon(price, "Icon", {28, 28}, {-30, 0}));
    priceView->SetAmountText(P::Text(price, "Amount", {80, 30}, {20, 0}, TextStyleType::WhiteHeaderSh, 24, nullptr));
    popup->_speedupCurrencyView = priceView;
    popup->_speedupButton = speedup;
    // The view sits on the window, and a click on the speed-up button goes to it, not to the
    // popup. The popup learns of the result through OnProcessUpdated, which closes it once the
    // process no longer runs.
    auto* processView = window->AddComponent<UpspeedableProcessView>();
    // The process view plays the speed-up sound, once and only when it paid.
    speedup->OnClick.Add([processView] { processView->OnSpeedupClicked(); }, popup);
    popup->_upspeedableProcessView = processView;

    // Built without a label of its own, since its two texts are separate children that Open fills
    // from the request.
    KorvButton* red = P::Button(window, "RedButton", {220, 84}, {-150, -140}, ButtonStyleType::RectangleRed, nullptr, 28);
    popup->_redLabel = P::Text(red->GetGameObject(), "Text", {200, 40}, {0, -8}, TextStyleType::WhiteHeaderSh, 28, nullptr);
    popup->_redUpperLabel =
        P::Text(red->GetGameObject(), "UpperText", {200, 26}, {0, 22}, TextStyleType::WhiteHeaderSh, 20, nullptr);
    red->OnClick.Add([popup] { popup->OnCancelClicked(); }, popup);
    popup->_redButton = red;
    // The close button bypasses OnCancelClicked, so closing this way never runs the cancel action.
    P::CloseButton(window, [popup] { popup->OnCloseClicked(); }, popup);
    P::FadeIn(root, popup);
    return popup;
}

}  // namespace Korv
