/*
 * Asks the player which of two disagreeing saves to keep, and hands the answer to the callback the
 * request brought. Open copies the request into the popup, adds the local level and name, and
 * fills both cards from those values. A click goes through Choose, perhaps a level warning, then
 * Confirm, whose OK runs the chosen side's callback with a closer. The popup stays open until that
 * closer is called, so the callback can finish its work first. The buttons are locked from the
 * click on, and a cancel unlocks them.
 */
#include "backend/CloudStorageConflictPopup.h"

#include "analytics/Analytics.h"
#include "backend/CloudStorage.h"
#include "backend/GameSparksServer.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

// utcSaveTime belongs to the local save; the cloud's time travels inside remoteGameState. The
// record is shared and const, so the popup reads the same one the requester holds.
CloudStorageConflictPopupRequest::CloudStorageConflictPopupRequest(
    ConflictResolutionCallback localAction, ConflictResolutionCallback remoteAction, DateTime utcSaveTime,
    std::shared_ptr<const CloudGameState> remoteGameState, std::function<void()> closeAction)
    : PopupRequest(typeid(CloudStorageConflictPopup), false, false, true, false, false),
      LocalAction(std::move(localAction)),
      RemoteAction(std::move(remoteAction)),
      UTCSaveTime(utcSaveTime),
      RemoteGameState(std::move(remoteGameState)),
      CloseAction(std::move(closeAction)) {}

void CloudStorageConflictGroupView::SetTexts(KorvText* level, KorvText* name, KorvText* date) {
    _level = level;
    _name = name;
    _date = date;
}

void CloudStorageConflictGroupView::Initialize(const std::string& displayName, int level,
                                               std::optional<DateTime> dateTime) {
    // A player's name is no localization key, so it goes in as a literal. Each text is held weakly
    // and skipped when it is gone.
    if (auto* t = _name.Get()) t->SetLocalizedString(Localization::Literal(displayName));
    if (auto* t = _level.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("level_x"), {Localization::Integer(level)}));
    // The time stays UTC everywhere else in the popup and turns local only here, for display.
    if (auto* t = _date.Get())
        t->SetLocalizedString(dateTime ? Localization::Format("({0})", {Localization::LongDateTime(dateTime->ToLocalTime())})
                                       : Localization::Literal(""));
}

void CloudStorageConflictPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    // Either may be null without a view model; Open then takes level 0 for the local side.
    _server = popupViewModel ? popupViewModel->Get<GameSparksServer>() : nullptr;
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
}

void CloudStorageConflictPopup::Open(const PopupRequestPtr& request) {
    ToggleableInteractionPopup::Open(request);
    auto typed = GetRequest<CloudStorageConflictPopupRequest>();
    if (!typed) return;
    _localAction = typed->LocalAction;
    _remoteAction = typed->RemoteAction;
    _closeAction = typed->CloseAction;
    _localSaveTime = typed->UTCSaveTime;
    const CloudGameState* remote = typed->RemoteGameState.get();
    // MinValue stands in for a missing record or time because this field is plain, not optional.
    // The card below gets the optional itself, so it shows no date rather than MinValue.
    _remoteSaveTime = remote && remote->UTCSaveTime ? *remote->UTCSaveTime : DateTime::MinValue;
    // Both levels are kept because Choose compares, and the dialogs and analytics use, the same
    // numbers the cards show.
    _localLevel = _gameState ? _gameState->Level() : 0;
    _remoteLevel = remote ? remote->PlayerLevel : 0;
    const std::string localName = _server ? _server->Authenticator().CurrentAuthentication().DisplayName() : "";
    if (auto* g = _localGroup.Get()) g->Initialize(localName, _localLevel, _localSaveTime);
    if (auto* g = _remoteGroup.Get())
        g->Initialize(remote && remote->DisplayName ? *remote->DisplayName : "", _remoteLevel,
                      remote ? remote->UTCSaveTime : std::nullopt);
}

void CloudStorageConflictPopup::Close(bool instant) {
    ToggleableInteractionPopup::Close(instant);
    // Moved out and cleared before the call, so a second Close, even one made from inside the
    // action, finds nothing to run. The explicit null is needed: a moved-from std::function is
    // left in an unspecified state.
    if (auto action = std::move(_closeAction)) {
        _closeAction = nullptr;
        action();
    }
}

void CloudStorageConflictPopup::OnCloseClicked() {}

void CloudStorageConflictPopup::OnLocalClicked() { Choose(true); }
void CloudStorageConflictPopup::OnRemoteClicked() { Choose(false); }

void CloudStorageConflictPopup::InSequence(const PopupRequestPtr& request) {
    // The dialogs join the sequence this popup's own request belongs to, or none when there is no
    // request.
    if (!_popupManager) return;
    _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr, request);
}

// The lower level of the two warns first; its OK goes on to the confirmation.
void CloudStorageConflictPopup::Choose(bool local) {
    // The first click locks both choices, so a second tap, or a tap on the other card, ends here
    // while a dialog is pending.
    if (!Interactable() || !IsOpen()) return;
    SetInteractable(false);
    const int chosen = local ? _localLevel : _remoteLevel;
    const int other = local ? _remoteLevel : _localLevel;
    // With local level 12 and cloud level 9, keeping local goes straight to the confirmation,
    // while keeping the cloud warns with 9 and 12, the chosen level first. Equal levels don't
    // warn.
    if (chosen >= other) {
        Confirm(local);
        return;
    }
    // The dialog's callbacks may run after this popup is gone, so they test the weak reference
    // before touching this.
    WeakRef<CloudStorageConflictPopup> alive = this;
    auto warning = GenericPopupRequest::Create("cloudstorage_conflict_level_warning", false);
    warning->SetDismissable(false)
        .SetTexts(Localization::Key("conflict_title"),
                  Localization::Format("{0}\n\n{1}",
                                       {Localization::Format(Localization::Key(local ? "conflict.keep_local_warning"
                                                                                     : "conflict.load_remote_warning"),
                                                             {Localization::Integer(chosen), Localization::Integer(other)}),
                                        Localization::Key("cannot_be_undone")}))
        .SetGreenOkButton([this, alive, local] {
            // Goes to Confirm, not back to Choose: the popup is still locked, and Choose would
            // return at once.
            if (alive.IsAlive()) Confirm(local);
        })
        .SetRedCancelButton([this, alive] {
            if (alive.IsAlive()) SetInteractable(true);
        });
    InSequence(warning);
}

void CloudStorageConflictPopup::Confirm(bool local) {
    // Sent when the confirmation is requested, not when it is answered, so a choice cancelled
    // afterwards is reported too.
    Analytics::CloudConflictAction(local ? "local" : "remote", local ? _localLevel : _remoteLevel,
                                   local ? _localSaveTime : _remoteSaveTime);
    WeakRef<CloudStorageConflictPopup> alive = this;
    auto confirm = GenericPopupRequest::Create("cloudstorage_conflict_confirm", false);
    confirm->SetDismissable(false)
        .SetTexts(Localization::Key("conflict_title"),
                  Localization::Format("{0}\n{1}", {Localization::Key("confirmspend.sure"), Localization::Key("conflict.warning")}))
        .SetGreenOkButton([this, alive, local] {
            if (!alive.IsAlive()) return;
            // A copy, because the closer clears both members: called from inside the action, it
            // would otherwise destroy the function that is still running.
            ConflictResolutionCallback action = local ? _localAction : _remoteAction;
            // The action decides when to call this, possibly much later, so it checks again that
            // the popup is alive.
            auto closer = [this, alive] {
                if (!alive.IsAlive()) return;
                _localAction = _remoteAction = nullptr;
                // OnCloseClicked does nothing here, so the popup has to be closed by force.
                ForceClose();
            };
            if (action) action(closer);
        })
        .SetRedCancelButton([this, alive] {
            if (alive.IsAlive()) SetInteractable(true);
        });
    InSequence(confirm);
}

namespace {

// A card: its emblem line, the level, the player's name and the date, and
// the button that keeps it.
CloudStorageConflictGroupView* Card(GameObject* window, const char* name, float x, const char* heading,
                                    const char* emblem, FrameGradientType frame, ButtonStyleType style,
                                    KorvButton** button) {
    // The two cards are placed 300 apart and are 270 wide, which leaves a gap of 30; a wider panel
    // needs a larger x in Create.
    UI::Image* panel = Kit::Frame(window, name, {270, 300}, {x, -32}, frame, 18);
    GameObject* o = panel->GetGameObject();
    Kit::EmblemBeside(Kit::Text(o, "Heading", {250, 56}, {0, 114}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
                                UI::TextAnchor::MiddleCenter, Localization::Key(heading)),
                      emblem, 56);
    KorvText* level = Kit::Text(o, "Level", {250, 44}, {0, 64}, TextStyleType::BlueDarkDefault, FontSize::Size30);
    KorvText* player = Kit::Text(o, "Name", {250, 40}, {0, 20}, TextStyleType::BlueDarkDefault, FontSize::Size22);
    KorvText* date = Kit::Text(o, "Date", {250, 40}, {0, -20}, TextStyleType::BlueDarkDefault, FontSize::Size22);
    // The view sits on the panel's own object, so it lives as long as the card. The button goes
    // back through the out parameter because its click handler needs the popup.
    auto* view = o->AddComponent<CloudStorageConflictGroupView>();
    view->SetTexts(level, player, date);
    *button = Kit::Button(o, "Choose", {220, 76}, {0, -98}, style, Localization::Key("cloud_conflict_choose"));
    return view;
}

}  // namespace

CloudStorageConflictPopup* CloudStorageConflictPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("CloudStorageConflictPopup", parent, {0, 0});
    // Switched off before anything is built and returned that way; showing it is left to the code
    // that opens it.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<CloudStorageConflictPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {660, 520}, BannerGradientType::Blue, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    title->SetLocalizedString(Localization::Key("cloud_conflict_title"));
    // Not dismissable: no close button, only a confirmed choice ends it.
    if (GameObject* close = window->FindChild("CloseButton")) close->SetActive(false);
    Kit::Text(window, "Body", {600, 60}, {0, 168}, TextStyleType::BlueDarkDefault, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("cloud_conflict_body"));
    KorvButton* local = nullptr;
    KorvButton* remote = nullptr;
    popup->_localGroup = Card(window, "LocalGroup", -150, "cloud_conflict_device", "Account/Device",
                              FrameGradientType::CashInner,
                              ButtonStyleType::RectangleGreen, &local);
    popup->_remoteGroup = Card(window, "RemoteGroup", 150, "cloud_conflict_cloud", "Account/Cloud",
                               FrameGradientType::IslandPopupBlue,
                               ButtonStyleType::RectangleBlue, &remote);
    // Handlers are attached here rather than in Open, so reopening the popup doesn't add them
    // twice.
    local->OnClick.Add([popup] { popup->OnLocalClicked(); }, popup);
    remote->OnClick.Add([popup] { popup->OnRemoteClicked(); }, popup);
    popup->_localButton = local;
    popup->_remoteButton = remote;
    popup->SetButtons({local, remote});
    return popup;
}

}  // namespace Korv
