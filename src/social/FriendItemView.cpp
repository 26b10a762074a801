/*
 * Drives the rows of the friends tabs, the recycled list that fills them and the popup that
 * confirms a removal. A row redraws itself in UpdateLook when its friend entry changes, when the
 * count of sent gifts changes or when a request ends. Accept, decline and the gift buttons mark
 * the row as waiting, call the friends manager and clear the mark on its answer. Rows may be
 * recycled or destroyed meanwhile, so answers arrive through a weak reference with the user id
 * they were asked for. The list needs its services before its friends.
 */
#include "social/FriendItemView.h"

#include <algorithm>

#include "backend/FriendData.h"
#include "content/localization/Localization.h"
#include "economy/IPlingManager.h"
#include "economy/money/Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "island/IslandsManager.h"
#include "social/AvatarView.h"
#include "social/FriendsManager.h"
#include "social/SocialEnumExtensions.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSequence.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

// Accepts null because a row's parts are optional.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Binds the row to one player. It may be called again on a row in use, as recycling does, and ends
// with UpdateLook so that nothing of the previous player stays on show.
void FriendItemView::Initialize(FriendsManager* friendsManager, IslandsManager* islandsManager,
                                PopupManager* popupManager, Timing* timing, FriendPtr friendEntry,
                                const AvatarsAssetBundle* avatars, GameObject* plingParent, std::string userId,
                                std::shared_ptr<PopupSequence> activePopupSequence) {
    // Comes first so that the previous player's subscriptions and countdown are gone before the
    // new ones are set; otherwise the old entry would go on redrawing this row.
    Deinitialize();
    _friendsManager = friendsManager;
    _islandsManager = islandsManager;
    _popupManager = popupManager;
    _timing = timing;
    _friend = std::move(friendEntry);
    _plingParent = plingParent;
    _userId = std::move(userId);
    _activePopupSequence = activePopupSequence;
    // A gift sent from another row counts towards the same daily cap, so this row's send button
    // may have to change as well. The count itself is not needed, as UpdateLook asks the manager.
    if (_friendsManager) _sentGiftsChanged = _friendsManager->SentGiftsChangedEvent.Subscribe([this](int) { UpdateLook(); });
    if (_friend) _dataChanged = _friend->DataChangedEvent.Subscribe([this] { UpdateLook(); });
    // Made at the first set-up rather than with the row: rows may be built
    // before the HUD says how plings are drawn.
    if (!_parts.plingManager) _parts.plingManager = IPlingManager::MakeFor(GetGameObject());
    if (_parts.plingManager) _parts.plingManager->Initialize(timing);
    if (_parts.avatar && _friend) _parts.avatar->Initialize(_friend->AvatarIdentifier, _friend->UserId, true, avatars);
    UpdateLook();
}

// Unbinds the row but keeps its parts, including the pling manager made at the first set-up, for
// the next player. It is also the row's cleanup on destruction: the event handlers capture this,
// so both subscriptions must end here.
void FriendItemView::Deinitialize() {
    _sentGiftsChanged.Reset();
    _dataChanged.Reset();
    _friendsManager = nullptr;
    _friend.reset();
    _waiting = false;
    _activePopupSequence.reset();
    if (_cooldownTimer.IsRunning()) StopRoutine(_cooldownTimer);
    // An empty handle reads as not running, which lets UpdateCooldownTimer start a countdown for
    // the next player.
    _cooldownTimer = {};
}

// Redraws the whole row from the friend entry and may be called at any time; with no friend bound
// it does nothing. The request status decides first, then a gift ready to collect, then sending
// and visiting. A friend who has a gift waiting and could also be sent one therefore shows the
// collect button, and the send button follows once the gift is taken.
void FriendItemView::UpdateLook() {
    if (!_friend) return;
    const Friend& f = *_friend;
    if (_parts.level) _parts.level->SetLocalizedString(Localization::Integer(f.Level));
    if (_parts.score) _parts.score->SetLocalizedString(Localization::Integer(f.Score));
    if (_parts.displayName) _parts.displayName->SetLocalizedString(Localization::Literal(f.DisplayName));
    Show(_parts.exclamationBadge, f.FriendStatus == FriendStatusType::Received);
    Show(_parts.removeButtonRoot, f.FriendStatus == FriendStatusType::Accepted);

    std::vector<Component*> shown;
    const char* status = nullptr;
    bool cooldownShown = false;
    if (f.FriendStatus == FriendStatusType::Suggested) {
        shown = {_parts.sendRequest};
    } else if (f.FriendStatus == FriendStatusType::Sent) {
        shown = {_parts.cancelRequest};
        status = "waiting_for_confirmation";
    } else if (f.FriendStatus == FriendStatusType::Received) {
        shown = {_parts.accept, _parts.decline};
        status = "friend_request";
    } else if (f.CanReceiveGift) {
        shown = {_parts.receiveGift};
        status = "gift_received";
    } else {
        // The cooldown has already begun when the send animation plays, so CanSendGift() is false
        // by then. Without the check for the animation the button would vanish in mid-swell and
        // the countdown would take its place.
        if (_sendAnimation.IsRunning() || f.CanSendGift())
            shown.push_back(_parts.sendGift);
        else
            cooldownShown = true;
        shown.push_back(_parts.visit);
    }
    // The buttons and the cooldown are switched before the remove button is placed, because
    // PlaceRemoveButton measures the ones that are active.
    ToggleButtons(shown);
    Show(_parts.giftCooldownRoot, cooldownShown);
    PlaceRemoveButton();
    if (_parts.visit) _parts.visit->SetInteractable(f.CanVisit(_userId));
    // Passing true leaves out gifts still on their way to the backend, so the button does not grey
    // out for a send that may yet fail. OnSendGiftClicked passes false and does count them.
    if (_parts.sendGift)
        _parts.sendGift->SetInteractable(_sendAnimation.IsRunning() ||
                                         (_friendsManager && _friendsManager->CanSendGift(f, true)));
    SetStatusText(status);
    UpdateCooldownTimer();
}

// Sets all seven action buttons, so one left over from an earlier status is switched off. The list
// may hold null for a missing part; the loop skips those before looking anything up.
void FriendItemView::ToggleButtons(const std::vector<Component*>& shown) {
    auto in = [&](const Component* c) { return std::find(shown.begin(), shown.end(), c) != shown.end(); };
    for (Component* c : std::initializer_list<Component*>{_parts.accept, _parts.decline, _parts.sendRequest,
                                                          _parts.cancelRequest, _parts.receiveGift, _parts.sendGift,
                                                          _parts.visit})
        if (c) c->GetGameObject()->SetActive(in(c));
}

// The remove button stands with the row's own buttons, just left of the
// first one shown: at a fixed place it floated between the name and a
// gift's "received" line, belonging to neither.
void FriendItemView::PlaceRemoveButton() {
    // Relies on UpdateLook having switched the remove button already; while it is hidden there is
    // nothing to place.
    if (!_parts.removeButtonRoot || !_parts.removeButtonRoot->ActiveSelf()) return;
    float left = 0;
    bool any = false;
    for (GameObject* o : {_parts.receiveGift ? _parts.receiveGift->GetGameObject() : nullptr,
                          _parts.sendGift ? _parts.sendGift->GetGameObject() : nullptr, _parts.giftCooldownRoot,
                          _parts.visit ? _parts.visit->GetGameObject() : nullptr}) {
        // A hidden control must not count, or the remove button would leave a gap where nothing is
        // shown.
        if (!o || !o->ActiveSelf()) continue;
        const UI::RectTransform* rect = UI::RectTransform::Of(o);
        // Half the width is taken off the position, which gives the left edge for a control whose
        // pivot is at its centre.
        const float edge = rect->AnchoredPosition().x - rect->SizeDelta().x / 2;
        // The first control sets the value outright. Starting the minimum from 0 would be wrong
        // when all edges lie to the right of 0.
        left = any ? std::min(left, edge) : edge;
        any = true;
    }
    if (!any) return;
    UI::RectTransform* remove = UI::RectTransform::Of(_parts.removeButtonRoot);
    // Leaves a gap of 10 between the two edges. With a leftmost edge at -200 and a remove button
    // 40 wide, the centre goes to -200 - 10 - 20 = -230, and its right edge to -210.
    remove->SetAnchoredPosition({left - 10 - remove->SizeDelta().x / 2, 0});
}

// A null key hides the status line, which is the case for suggested players and for friends with
// no gift to collect.
void FriendItemView::SetStatusText(const char* key) {
    if (!_parts.status) return;
    _parts.status->GetGameObject()->SetActive(key != nullptr);
    if (key) _parts.status->SetLocalizedString(Localization::Key(key));
}

// Brings the countdown in line with the entry: starts it when a cooldown is left and no gift
// waits, and stops it when a gift arrives, since the cooldown is not shown then. A countdown
// already running is otherwise left alone, so frequent redraws do not restart it.
void FriendItemView::UpdateCooldownTimer() {
    const bool runs = _cooldownTimer.IsRunning();
    if (!runs) {
        // An inactive row starts no routine; OnEnable calls this again once the row is back.
        if (IsActiveAndEnabled() && _friend && !_friend->CanReceiveGift &&
            _friend->SendGiftCooldown() > TimeSpan::Zero)
            _cooldownTimer = StartRoutine(CooldownRoutine());
    } else if (_friend && _friend->CanReceiveGift) {
        StopRoutine(_cooldownTimer);
        _cooldownTimer = {};
    }
}

// Writes the time left once a second, reading it afresh from the entry on each turn, so late
// wake-ups do not add up to a wrong display.
Routine FriendItemView::CooldownRoutine() {
    while (true) {
        if (!_friend || _friend->SendGiftCooldown() <= TimeSpan::Zero) {
            // Cleared before UpdateLook, which calls UpdateCooldownTimer: with the old handle
            // still in place that call would take the countdown as running and might stop the very
            // routine it is called from.
            _cooldownTimer = {};
            UpdateLook();
            co_return;
        }
        if (_parts.giftCooldown)
            _parts.giftCooldown->SetLocalizedString(Localization::TimeSpan(_friend->SendGiftCooldown(), false));
        // Waits in real time, as the cooldown does not depend on the speed of the game.
        co_yield WaitForSecondsRealtime{1.0};
    }
}

void FriendItemView::OnEnable() {
    if (_friend) UpdateCooldownTimer();
}

// The handle is emptied as well as stopped, so that OnEnable finds no countdown running and starts
// a new one.
void FriendItemView::OnDisable() {
    if (_cooldownTimer.IsRunning()) StopRoutine(_cooldownTimer);
    _cooldownTimer = {};
}

void FriendItemView::OnDestroy() { Deinitialize(); }

// The row's handlers set and clear the waiting mark through this method, which redraws as well.
// That redraw is what shows the new state after an answer.
void FriendItemView::WaitForCallback(const std::string& userId, bool isWaiting) {
    // Rows are recycled: an answer may come for a player this row no longer shows.
    _waiting = _friend && _friend->UserId == userId ? isWaiting : false;
    UpdateLook();
}

// The sequence is held weakly, so it may be gone by now; the popup manager is then given null in
// its place.
void FriendItemView::Request(const PopupRequestPtr& request) {
    if (_popupManager) _popupManager->RequestInSequence(_activePopupSequence.lock(), request);
}

// Serves two buttons: accepting a request received and asking a suggested player. Another status
// is ignored, which covers an entry that changed between drawing and click.
void FriendItemView::OnAcceptClicked() {
    if (_waiting || !_friend || !_friendsManager) return;
    const FriendStatusType status = _friend->FriendStatus;
    if (status != FriendStatusType::Received && status != FriendStatusType::Suggested) return;
    // Copied, because the row may show somebody else when the answer comes, and WaitForCallback
    // compares the two ids.
    const std::string userId = _friend->UserId;
    WaitForCallback(userId, true);
    WeakRef<FriendItemView> self(this);
    // Kept apart from the member, which Deinitialize sets to null: the error text below needs the
    // friend limit even if the row has been unbound.
    FriendsManager* manager = _friendsManager;
    _friendsManager->SendFriendRequest(
        _friend->FriendCode,
        status == FriendStatusType::Suggested ? FriendRequestType::Suggestion : FriendRequestType::Accept,
        [self, userId](const FriendData& data) {
            FriendItemView* view = self.Get();
            if (!view) return;
            view->WaitForCallback(userId, false);
            // The text follows the status the backend returned, not the button pressed: asking a
            // suggested player may come back as an accepted friendship.
            const bool accepted = data.FriendStatus() == FriendStatusType::Accepted;
            auto popup = GenericPopupRequest::Create("friend_request_sent_success");
            popup->SetTexts(Localization::Key(accepted ? "friend_invite_accepted" : "tvmmenu.friend_invite_sent"),
                            Localization::Format(Localization::Key(accepted ? "friend_request_accepted"
                                                                            : "friend_request_sent"),
                                                 Localization::Literal(data.DisplayName())));
            popup->SetGreenOkButton();
            view->Request(popup);
        },
        [self, userId, manager](FriendError error) {
            FriendItemView* view = self.Get();
            if (!view) return;
            view->WaitForCallback(userId, false);
            auto popup = GenericPopupRequest::Create("friend_invite_code_error");
            popup->SetTexts(Localization::Key("oops_something_went_wrong"),
                            EnumExtensions::ToLocalizedString(error, manager->MaxFriendCount()));
            popup->SetGreenOkButton();
            view->Request(popup);
        });
}

// Asks for confirmation first. The row waits from the moment the popup is requested, so a second
// click cannot request another.
void FriendItemView::OnDeclineClicked() {
    if (_waiting || !_friend || !_friendsManager) return;
    const std::string userId = _friend->UserId;
    // The code and the manager are copied for the confirm button, which may be pressed after the
    // row has been unbound.
    const std::string code = _friend->FriendCode;
    WaitForCallback(userId, true);
    WeakRef<FriendItemView> self(this);
    FriendsManager* manager = _friendsManager;
    // Shared by all the ways out: the manager's answer, the cancel button and dismissing the
    // popup. A way out that skipped it would leave the row waiting and its buttons dead.
    auto end = [self, userId] {
        if (FriendItemView* view = self.Get()) view->WaitForCallback(userId, false);
    };
    auto popup = GenericPopupRequest::Create("friend_decline_confirm");
    popup->SetTexts(Localization::Key("friend_request"),
                    Localization::Format(Localization::Key("confirm_friend_decline"),
                                         Localization::Literal(_friend->DisplayName)));
    // DeclineFriendRequest calls back after a failure too, so the row is released in both cases.
    popup->SetGreenOkButton([manager, code, end] { manager->DeclineFriendRequest(code, end); });
    popup->SetRedCancelButton(end);
    popup->SetDismissable(true, end);
    Request(popup);
}

// The click is checked against CanReceiveGift again, as the gift may have been taken since the row
// was drawn.
void FriendItemView::OnReceiveGiftClicked() {
    if (_waiting || !_friend || !_friendsManager || !_friend->CanReceiveGift) return;
    const std::string userId = _friend->UserId;
    WaitForCallback(userId, true);
    WeakRef<FriendItemView> self(this);
    // The manager clears CanReceiveGift before it calls back, so the redraw in OnGiftReceived
    // already offers sending or shows the cooldown. A failure arrives as an empty gift and leaves
    // the flag set, so the collect button returns.
    _friendsManager->ReceiveGift(_friend, this, [self, userId](const CurrenciesPtr& gift) {
        if (FriendItemView* view = self.Get()) view->OnGiftReceived(userId, gift);
    });
}

void FriendItemView::OnGiftReceived(const std::string& userId, const CurrenciesPtr& gift) {
    if (gift && !gift->IsEmpty() && _parts.plingManager)
        if (GameObject* parent = _plingParent.Get())
            _parts.plingManager->ShowCurrencyPlings(parent, *gift, Decimal(1), Decimal(1), std::nullopt);
    WaitForCallback(userId, false);
}

// Counts gifts still on their way, unlike the button's look. With one gift left in the cap and one
// already in flight, the button may appear enabled but the click does nothing.
void FriendItemView::OnSendGiftClicked() {
    if (_waiting || !_friend || !_friendsManager || !_friendsManager->CanSendGift(*_friend, false)) return;
    const std::string userId = _friend->UserId;
    WaitForCallback(userId, true);
    WeakRef<FriendItemView> self(this);
    _friendsManager->SendGift(_friend, [self, userId](bool success) {
        if (FriendItemView* view = self.Get()) view->OnSendGiftCallbackReceived(userId, success);
    });
}

// Releases the row at once unless the animation can play; on success it is the end of the
// animation that releases it.
void FriendItemView::OnSendGiftCallbackReceived(const std::string& userId, bool success) {
    // Only a confirmed send earns the "sent" animation: a refused one would
    // tell the player a gift went that never did.
    if (!success || !_friend || _friend->UserId != userId || !IsActiveAndEnabled()) {
        WaitForCallback(userId, false);
        return;
    }
    // A swell still playing is stopped first, so two routines do not set the button's scale
    // against each other.
    if (_sendAnimation.IsRunning()) StopRoutine(_sendAnimation);
    _sendAnimation = StartRoutine(SendGiftAnimation());
}

// Plays for about half a second, six steps of 0.05 s and a pause of 0.2 s, and the row stays
// waiting throughout. The user id is copied so that the release at the end names the player the
// gift went to.
Routine FriendItemView::SendGiftAnimation() {
    const std::string userId = _friend ? _friend->UserId : std::string();
    GameObject* button = _parts.sendGift ? _parts.sendGift->GetGameObject() : nullptr;
    // A short swell of the button: the gift leaves.
    for (int i = 1; i <= 6; ++i) {
        // Rises for three steps and falls for three: 1.05, 1.10, 1.15, 1.10, 1.05, 1.00.
        const float s = 1.0f + 0.15f * (i <= 3 ? i : 6 - i) / 3.0f;
        if (button) button->SetLocalScale({s, s, 1});
        co_yield WaitForSeconds{0.05f};
    }
    if (button) button->SetLocalScale({1, 1, 1});
    co_yield WaitForSeconds{0.2f};
    // Must come before WaitForCallback: its redraw keeps the send button as long as the animation
    // counts as running, so the countdown would not appear.
    _sendAnimation = {};
    WaitForCallback(userId, false);
}

// Needs no waiting mark, since it does not use the friends manager and no answer comes back to the
// row.
void FriendItemView::OnVisitClicked() {
    if (!_friend || !_islandsManager) return;
    _islandsManager->StartVisiting(_friend->UserId, IslandVisitingSource::Friends);
}

// The request shares the entry, so the popup keeps its player even if this row is recycled behind
// it. The row is not marked as waiting; the popup locks its own button.
void FriendItemView::OnRemoveClicked() {
    if (_waiting || !_friend) return;
    Request(std::make_shared<RemoveFriendPopupRequest>(_friend));
}

// The list.

void FriendsRecyclerLayout::Initialize(FriendsManager* friendsManager, IslandsManager* islandsManager,
                                       PopupManager* popupManager, Timing* timing, const AvatarsAssetBundle* avatars,
                                       std::string userId) {
    // Stores what the rows will need and draws nothing. It has to run before the overload that
    // takes a friend list, which sets up rows from these values.
    _avatars = avatars;
    _friendsManager = friendsManager;
    _islandsManager = islandsManager;
    _popupManager = popupManager;
    _timing = timing;
    _userId = std::move(userId);
}

// Shows another list, or none when it is null. The old subscription goes before the list is
// replaced, so removals from the former list no longer redraw this one.
void FriendsRecyclerLayout::Initialize(const FriendListPtr& friendList,
                                       std::shared_ptr<PopupSequence> activePopupSequence, bool sort) {
    _popupSequence = activePopupSequence;
    _friendRemoved.Reset();
    _friendList = friendList;
    if (_friendList)
        _friendRemoved = _friendList->FriendRemovedEvent.Subscribe([this](const FriendPtr&) { Show(false); });
    Show(sort);
}

// Rebuilds the elements from the list's current entries. A removal passes false, so the remaining
// friends keep their places instead of being sorted again under the player's finger.
void FriendsRecyclerLayout::Show(bool sort) {
    std::vector<FriendItemElement> elements;
    if (_friendList) {
        // Sorts the shared list itself, not a copy, so others holding it see the new order too.
        if (sort) _friendList->Sort();
        for (const FriendPtr& f : _friendList->Friends()) elements.push_back({f});
    }
    RecyclerLayout::Initialize(elements);
}

// Runs for a recycled view as for a new one; the view's own Initialize clears what it showed
// before.
void FriendsRecyclerLayout::InitializeElementView(FriendItemView* view, const FriendItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    view->Initialize(_friendsManager, _islandsManager, _popupManager, _timing, element.Friend, _avatars, _plingParent.Get(),
                     _userId, _popupSequence.lock());
}

// Drops the subscription before the base class lets go of the rows, so no removal can rebuild them
// halfway through.
void FriendsRecyclerLayout::Deinitialize() {
    _friendRemoved.Reset();
    _friendList.reset();
    _popupSequence.reset();
    RecyclerLayout::Deinitialize();
}

void FriendsRecyclerLayout::OnDestroy() {
    _friendRemoved.Reset();
    RecyclerLayout::OnDestroy();
}

// The removal popup.

RemoveFriendPopupRequest::RemoveFriendPopupRequest(FriendPtr friendEntry)
    : PopupRequest(typeid(RemoveFriendPopup), false, true, true, false, false,
                   HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                          HUDRegionType::PopulationBars | HUDRegionType::PresentsBar)),
      _friend(std::move(friendEntry)) {}

// Without a view model there is no manager, and OnConfirmClicked then does nothing.
void RemoveFriendPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _friendsManager = popupViewModel ? popupViewModel->Get<FriendsManager>() : nullptr;
}

void RemoveFriendPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // A successful removal leaves the button locked, so a popup opened again must unlock it here.
    LockButtons(false);
    auto typed = GetRequest<RemoveFriendPopupRequest>();
    // Without a friend the texts stay as they were and confirming does nothing.
    _friend = typed ? typed->Friend() : nullptr;
    if (!_friend) return;
    if (_parts.displayName) _parts.displayName->SetLocalizedString(Localization::Literal(_friend->DisplayName));
    if (_parts.level)
        _parts.level->SetLocalizedString(Localization::Format(Localization::Key("level_x"),
                                                              Localization::Integer(_friend->Level)));
}

// Keeps the flag and the button's look together. The flag alone guards OnConfirmClicked, so the
// lock also holds where there is no confirm button.
void RemoveFriendPopup::LockButtons(bool locked) {
    _locked = locked;
    if (_parts.confirm) _parts.confirm->SetInteractable(!locked);
}

// Locks until the answer, so a double click sends one removal.
void RemoveFriendPopup::OnConfirmClicked() {
    if (_locked || !_friend || !_friendsManager) return;
    LockButtons(true);
    // The player may close the popup while the request runs; the answer is then dropped here,
    // while the manager still updates its lists.
    WeakRef<RemoveFriendPopup> self(this);
    _friendsManager->RemoveFriend(_friend->FriendCode, [self](bool success) {
        if (RemoveFriendPopup* popup = self.Get()) popup->OnFriendRemoved(success);
    });
}

void RemoveFriendPopup::OnFriendRemoved(bool success) {
    if (success) {
        // Closing is skipped if the popup was already closed during the request.
        if (IsOpen()) OnCloseClicked();
    } else {
        // After a failure the popup stays open and unlocked, so the player can try again.
        LockButtons(false);
    }
}

}  // namespace Korv
