/*
 * Builds the trial's start and end announcement popups and handles their clicks. Create places the
 * widgets on the shared announcement layout, Initialize collects managers from the view model, and
 * the start popup's Open fills benefits, subscriptions and claim button from its request. While
 * that popup is open, Update retries a missing store and LateUpdate keeps the countdown line
 * centred. The clicks claim the trial or request the VIP popup, and then close the announcement.
 * The start popup holds its event pointer just between Open and Closed.
 */
#include "shop/VIPTrialEventPopups.h"

#include <algorithm>
#include <cmath>

#include "content/assets/LoadedAsset.h"
#include "content/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "liveops/AnnouncementLayout.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPBenefits.h"
#include "shop/VIPPopupRequest.h"
#include "shop/VIPSubscriptionsView.h"
#include "shop/VIPTrialLiveOpsEvent.h"
#include "shop/types/VIPGameManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"
#include "ui/RightToLeftMirror.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

// Heights count upwards from the window's centre, so the line sits in the lower half. The width is
// the limit for both texts and the gap together.
constexpr float TimerLineY = -140.0f;
constexpr float TimerLineGap = 10.0f;
constexpr float TimerLineWidth = 680.0f;

void Place(GameObject* object, Vector2 size, Vector2 position) {
    auto* rect = UI::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// The VIP popup after this one, in this one's sequence.
void RequestVIPPopup(PopupManager* popupManager, const PopupRequestPtr& from) {
    // Without a popup manager the request is dropped quietly. A missing source request passes a
    // null sequence.
    if (!popupManager) return;
    popupManager->RequestInSequence(from ? from->ParentPopupSequence() : nullptr,
                                    std::make_shared<VIPPopupRequest>(true, true, nullptr));
}

}  // namespace

// ---- Start ----

VIPTrialEventStartAnnouncementPopup* VIPTrialEventStartAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = AnnouncementLayout::CreatePopup<VIPTrialEventStartAnnouncementPopup>(
        parent, "VIPTrialEventStartAnnouncementPopup", true, true);
    const Parts& parts = popup->GetParts();
    // Wider and taller than the plain announcement: benefits, both
    // subscriptions and the claim button go under the texts.
    GameObject* window = parts.window;
    // Positions are box centres measured from the window's centre. In a window 580 high the edges
    // are at 290 and -290; the title at 250, 52 high, spans 224 to 276, and the subtitle at 204,
    // 36 high, spans 186 to 222 below it. Changing one height means checking its neighbours.
    Place(window, {760, 580}, {0, 0});
    Place(parts.titleText->GetGameObject(), {600, 52}, {0, 250});
    // A box of size zero, so the picture takes no room where the benefits go.
    Place(parts.image->GetGameObject(), {0, 0}, {0, 160});
    Place(parts.subtitleText->GetGameObject(), {680, 36}, {0, 204});
    Place(parts.descriptionText->GetGameObject(), {680, 30}, {0, 172});
    // Half the window is 380 by 290 and half the button is 26, so its outer edges at 378 and 288
    // stay 2 units inside the corner.
    Place(parts.closeButton, {52, 52}, {352, 262});

    GameObject* benefits = Kit::Node("Benefits", window, {680, 150}, {0, 88});
    popup->_benefits = VIPBenefits::Create(benefits, {660, 150}, {0, 0});

    GameObject* subscriptions = Kit::Node("Subscriptions", window, {700, 110}, {0, -60});
    auto* view = subscriptions->AddComponent<VIPTrialEventPopupSubscriptionsView>();
    // Builds one card and hands its two texts back through the reference parameters. The sign of x
    // also picks the frame style, so the yearly card at -176 gets the VIP gradient and the monthly
    // one the gold. The choice is made before the mirroring below, so a card keeps its style when
    // its side changes.
    const auto column = [&](const char* name, float x, KorvText*& price, KorvText*& reward) {
        GameObject* frame = Kit::Frame(subscriptions, name, {340, 106}, {x, 0}, x < 0 ? FrameGradientType::ChestInfoVIP
                                                                                       : FrameGradientType::ChestInfoGold)
                                ->GetGameObject();
        price = Kit::Text(frame, "Price", {310, 40}, {0, 24}, TextStyleType::NavyDarkDefault, FontSize::Size30);
        reward = Kit::Text(frame, "Reward", {320, 48}, {0, -24}, TextStyleType::BlueDarkDefault, FontSize::Size22);
    };
    KorvText *yearlyPrice = nullptr, *yearlyReward = nullptr, *monthlyPrice = nullptr, *monthlyReward = nullptr;
    // Cards 340 wide at -176 and 176 reach from 6 to 346 on each side. That leaves a gap of 12
    // between them and uses 692 of the node's 700.
    column("Yearly", -176, yearlyPrice, yearlyReward);
    column("Monthly", 176, monthlyPrice, monthlyReward);
    // The yearly card comes first in the reading order, as the benefits do.
    RightToLeftMirror::OfChildren(subscriptions);
    view->SetTexts(yearlyPrice, yearlyReward, monthlyPrice, monthlyReward);
    popup->_subscriptionsView = view;

    // Starting places only: LayTimerLine replaces the positions and widths once the popup is open.
    // The height of 30 stays in use, as it is read back from each box.
    Place(parts.timerPrefixText->GetGameObject(), {260, 30}, {-90, TimerLineY});
    Place(parts.timerText->GetGameObject(), {180, 30}, {110, TimerLineY});

    KorvButton* claim = Kit::Button(window, "ClaimButton", {320, 72}, {0, -214}, ButtonStyleType::RectangleGreen,
                                    Localization::Key("claim_vip_status"));
    claim->OnClick.Add([popup] { popup->OnClaimClicked(); }, popup);
    popup->_claim = claim;
    KorvButton* question = Kit::Button(window, "QuestionMarkButton", {64, 64}, {300, -214},
                                       ButtonStyleType::RectangleGold, Localization::Literal("?"));
    question->OnClick.Add([popup] { popup->OnQuestionMarkClicked(); }, popup);
    popup->_questionMark = question;
    return popup;
}

// A null view model leaves the three pointers as they were. Open can still take the VIP manager
// from its request, but without a popup manager the question mark requests no VIP popup.
void VIPTrialEventStartAnnouncementPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _vipGameManager = popupViewModel->Get<VIPGameManager>();
    _popupManager = popupViewModel->Get<PopupManager>();
    _popupViewModel = popupViewModel;
}

void VIPTrialEventStartAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    auto typed = GetRequest<VIPTrialEventStartAnnouncementPopupRequest>();
    // A request of another type, or one whose event is gone, leaves _event null, and the claim
    // button is then disabled below.
    _event = typed ? typed->LiveOpsEvent() : nullptr;
    if (typed && !_vipGameManager) _vipGameManager = &typed->GetVIPGameManager();
    // A missing VIP manager counts as a player without VIP.
    if (auto* benefits = _benefits.Get()) benefits->Initialize(_vipGameManager && _vipGameManager->IsVIP());
    ShowSubscriptions();
    const bool claimed = _event && _event->HasBeenClaimed();
    if (KorvButton* claim = _claim.Get()) {
        claim->SetInteractable(_event && !claimed);
        if (Kit::Label* label = Kit::ButtonLabel(claim))
            label->SetLocalizedString(Localization::Key(claimed ? "claimed_vip_status" : "claim_vip_status"));
    }
    // The close button appears only after the claim. Before that, the popup's own ways out are the
    // claim and the question mark, which both close it.
    if (GameObject* close = GetParts().closeButton) close->SetActive(claimed);
    // The request is keyed by this popup. Closed takes it back, and OnDestroy does so for a popup
    // destroyed while still open.
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PushUnlimitedFPSRequest(this);
}

// The store is read at each opening, and again each frame until the
// purchase handler has one: the invitation comes with the start's
// announcements, before the handler's store is set, and showed no prices.
void VIPTrialEventStartAnnouncementPopup::ShowSubscriptions() {
    auto* view = _subscriptionsView.Get();
    if (!view) return;
    // The sources are tried in order: the handler the view model gives directly, a handler
    // registered by type, then a store registered by type. The last one also serves when a handler
    // exists but has no store yet.
    PurchaseHandler* handler = _popupViewModel ? _popupViewModel->GetPurchaseHandler() : nullptr;
    if (!handler && _popupViewModel) handler = _popupViewModel->Get<PurchaseHandler>();
    IAPStore* store = handler ? handler->Store() : nullptr;
    if (!store && _popupViewModel) store = _popupViewModel->Get<IAPStore>();
    // Runs with a null store too, so the view is handed its current state at each attempt instead
    // of keeping a pointer from an earlier opening.
    view->Initialize(store);
    view->Show();
    // Ends the retries in Update once a store was found. Each opening sets it afresh, because Open
    // calls this method.
    _subscriptionsHaveStore = store != nullptr;
}

void VIPTrialEventStartAnnouncementPopup::Update() {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Update();
    if (IsOpen() && !_subscriptionsHaveStore) ShowSubscriptions();
}

// "Ends in" and its countdown read as one line, centred under the cards:
// each box as wide as its text, the countdown after the words in the
// reading order (left of them right to left). Laid after the countdown's
// own update, as its text changes.
void VIPTrialEventStartAnnouncementPopup::LateUpdate() {
    BaseLiveOpsEventAnnouncementWithTimerPopup::LateUpdate();
    if (IsOpen()) LayTimerLine();
}

// Measures both texts, limits their widths to the line, and centres the pair as one block. Reading
// right to left only flips the sign of both positions, so the arithmetic is done once for left to
// right.
void VIPTrialEventStartAnnouncementPopup::LayTimerLine() {
    KorvText* prefix = GetParts().timerPrefixText;
    KorvText* timer = GetParts().timerText;
    if (!prefix || !timer) return;
    // Laid again only when a text or the reading direction changed, not each frame.
    const bool rightToLeft = LocalizedTextRules::IsCurrentCultureRightToLeft();
    // The two texts and the direction mark together form the key of the last layout. Anything else
    // that should move the line, such as another font size, would have to join this key, or the
    // early return would keep the old places.
    std::string line = prefix->GetText() + '\n' + timer->GetText() + (rightToLeft ? "\nrtl" : "");
    if (line == _laidTimerLine) return;
    _laidTimerLine = std::move(line);
    const auto width = [](const KorvText* text) {
        // Rounded up with 2 units to spare, so that fractions of a unit do not make the box
        // narrower than its text: 99.3 becomes 102. An empty text takes no width at all.
        return text->GetText().empty() ? 0.0f : std::ceil(text->PreferredWidth()) + 2.0f;
    };
    float prefixWidth = width(prefix);
    // The countdown gets its width first and the words before it take what is left. With a
    // countdown of 600 and the gap of 10, the prefix can have at most 70.
    const float timerWidth = std::min(width(timer), TimerLineWidth);
    // The gap counts only between two visible texts, so a single one is centred exactly.
    const float gap = prefixWidth > 0 && timerWidth > 0 ? TimerLineGap : 0.0f;
    prefixWidth = std::min(prefixWidth, TimerLineWidth - timerWidth - gap);
    // With a prefix of 102 and a countdown of 120 the total is 232. The prefix centre is -116 + 51
    // = -65 and the countdown centre 116 - 60 = 56, so the boxes span -116 to -14 and -4 to 116,
    // with 10 between them. Right to left, the centres become 65 and -56.
    const float total = prefixWidth + gap + timerWidth;
    const float prefixX = -total / 2 + prefixWidth / 2;
    const float timerX = total / 2 - timerWidth / 2;
    const float height = UI::RectTransform::Of(prefix->GetGameObject())->SizeDelta().y;
    Place(prefix->GetGameObject(), {prefixWidth, height}, {rightToLeft ? -prefixX : prefixX, TimerLineY});
    Place(timer->GetGameObject(), {timerWidth, UI::RectTransform::Of(timer->GetGameObject())->SizeDelta().y},
          {rightToLeft ? -timerX : timerX, TimerLineY});
}

void VIPTrialEventStartAnnouncementPopup::OnClaimClicked() {
    if (!IsOpen()) return;
    // The claim comes before the close, since Closed drops _event. The popup closes even when
    // there is no event to claim.
    if (_event) _event->ClaimTrial();
    OnCloseClicked();
}

void VIPTrialEventStartAnnouncementPopup::OnQuestionMarkClicked() {
    if (!IsOpen()) return;
    // Requested before this popup closes, while its own request, and with it the popup sequence,
    // can still be read.
    RequestVIPPopup(_popupManager, GetRequest<PopupRequest>());
    // A local copy, because closing clears the member and the event is needed once more
    // afterwards.
    VIPTrialLiveOpsEvent* event = _event;
    OnCloseClicked();
    // Back to this announcement after the VIP popup, while the event runs.
    if (event) event->TryShowStartAnnouncementPopup(nullptr);
}

void VIPTrialEventStartAnnouncementPopup::Closed() {
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
    // The event may be freed while the popup is closed, so no pointer to it is kept. The next Open
    // asks its own request for it.
    _event = nullptr;
    BaseLiveOpsEventAnnouncementWithTimerPopup::Closed();
}

void VIPTrialEventStartAnnouncementPopup::OnDestroy() {
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
    BaseLiveOpsEventAnnouncementWithTimerPopup::OnDestroy();
}

// ---- End ----

VIPTrialEventEndAnnouncementPopup* VIPTrialEventEndAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = AnnouncementLayout::CreatePopup<VIPTrialEventEndAnnouncementPopup>(
        parent, "VIPTrialEventEndAnnouncementPopup", true, false);
    // No picture: a compact window of the texts and the button.
    const Parts& parts = popup->GetParts();
    Place(parts.window, {580, 380}, {0, 0});
    Place(parts.image->GetGameObject(), {0, 0}, {0, 100});
    Place(parts.titleText->GetGameObject(), {460, 48}, {0, 146});
    Place(parts.subtitleText->GetGameObject(), {520, 40}, {0, 70});
    Place(parts.descriptionText->GetGameObject(), {520, 80}, {0, -6});
    // With half the window at 290 by 190, the button's edges at 288 and 188 keep the same 2 units
    // from the corner as in the start popup.
    Place(parts.closeButton, {52, 52}, {262, 162});
    KorvButton* next = Kit::Button(parts.window, "ContinueButton", {300, 72}, {0, -120},
                                   ButtonStyleType::RectangleGreen, Localization::Key("continue"));
    next->OnClick.Add([popup] { popup->OnContinueClicked(); }, popup);
    popup->_continue = next;
    return popup;
}

void VIPTrialEventEndAnnouncementPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementPopup::Initialize(model, popupViewModel);
    // Without a view model there may be no popup manager, and the continue button then merely
    // closes the popup.
    if (popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
}

// Formats the asset's description with its title as argument. Without a loaded asset or a
// description the result is null and the style None, so a caller must handle null.
Translation::ILocalizedStringPtr VIPTrialEventEndAnnouncementPopup::GetDescriptionText(TextStyleType& style) {
    style = TextStyleType::None;
    Translation::ILocalizedStringPtr description;
    Translation::ILocalizedStringPtr title;
    TextStyleType titleStyle = TextStyleType::None;
    if (!_loadedAsset || !_loadedAsset->TryGetText("Description", description, style)) {
        // Set again because the failed lookup was given style to write to, and a null text must
        // not come with a leftover style.
        style = TextStyleType::None;
        return nullptr;
    }
    // An asset without a title still yields a description: the empty literal fills the argument's
    // place. The title's own style is read only because the lookup asks for it, and is then
    // ignored.
    if (!_loadedAsset->TryGetText("Title", title, titleStyle)) title = Localization::Literal("");
    return Localization::Format(description, {title});
}

void VIPTrialEventEndAnnouncementPopup::OnContinueClicked() {
    if (!IsOpen()) return;
    // Same order as for the question mark: the sequence is read from the request before the close.
    RequestVIPPopup(_popupManager, GetRequest<PopupRequest>());
    OnCloseClicked();
}

}  // namespace Korv
