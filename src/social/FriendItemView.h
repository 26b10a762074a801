/*
 * Declares the friends row, its recycled list and the removal popup with its request. The list
 * wraps each friend in an element and binds it to a row; the row reads the shared entry and keeps
 * only passing state of its own, such as a pending request and two routines. Friend entries are
 * shared, while the pling parent and popup sequence are held weakly, so a row does not keep a
 * closed screen alive.
 */
#pragma once
// One row of the friends tabs: a player with the actions its status allows
// (accept or decline a request, ask a suggested player, withdraw a sent
// request, collect or send today's gift, visit, remove), the list that
// recycles those rows over a friend list, and the popup that confirms a
// removal. Every action goes through the friends manager.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Friend.h"
#include "backend/FriendList.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

namespace Korv {

class AvatarView;
class AvatarsAssetBundle;
class FriendsManager;
class IPlingManager;
class IslandsManager;
class KorvButton;
class KorvText;
class PopupManager;
class PopupSequence;
class Timing;

class FriendItemView : public RecyclerLayoutElementView {
public:
    // The row's controls, set from outside as plain pointers. Each may be null, and the row's code
    // checks before use, so a layout can leave some out.
    struct Parts {
        KorvText* level = nullptr;
        KorvText* score = nullptr;
        KorvText* displayName = nullptr;
        KorvText* status = nullptr;
        KorvText* giftCooldown = nullptr;
        GameObject* exclamationBadge = nullptr;
        GameObject* removeButtonRoot = nullptr;
        GameObject* giftCooldownRoot = nullptr;
        KorvButton* accept = nullptr;
        KorvButton* decline = nullptr;
        KorvButton* sendRequest = nullptr;
        KorvButton* cancelRequest = nullptr;
        KorvButton* receiveGift = nullptr;
        KorvButton* sendGift = nullptr;
        KorvButton* visit = nullptr;
        KorvButton* remove = nullptr;
        AvatarView* avatar = nullptr;
        // Shows a collected gift's currencies; none shows no plings.
        IPlingManager* plingManager = nullptr;
    };
    // Replaces the whole set, including a pling manager the row made for itself; if the new one is
    // null, the next Initialize makes another.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Initialize(FriendsManager* friendsManager, IslandsManager* islandsManager, PopupManager* popupManager,
                    Timing* timing, FriendPtr friendEntry, const AvatarsAssetBundle* avatars, GameObject* plingParent,
                    std::string userId, std::shared_ptr<PopupSequence> activePopupSequence);
    // May be called on a row that is already unbound; it then finds nothing left to stop.
    void Deinitialize();

    void OnAcceptClicked();
    void OnDeclineClicked();
    void OnReceiveGiftClicked();
    void OnSendGiftClicked();
    void OnVisitClicked();
    void OnRemoveClicked();

    // Public because it can be called at any time: it reads everything from the bound friend and
    // does nothing without one.
    void UpdateLook();
    void WaitForCallback(const std::string& userId, bool isWaiting);
    void OnSendGiftCallbackReceived(const std::string& userId, bool success);
    void OnCallbackReceived(const std::string& userId) { WaitForCallback(userId, false); }
    // A collected gift rises as plings over the list; an empty one (a failure) shows none.
    void OnGiftReceived(const std::string& userId, const CurrenciesPtr& gift);

    const FriendPtr& Shown() const { return _friend; }
    bool IsWaiting() const { return _waiting; }
    bool CooldownTimerRuns() const { return _cooldownTimer.IsRunning(); }
    bool SendAnimationRuns() const { return _sendAnimation.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaceRemoveButton();
    void ToggleButtons(const std::vector<Component*>& shown);
    void SetStatusText(const char* key);
    void UpdateCooldownTimer();
    Routine CooldownRoutine();
    Routine SendGiftAnimation();
    void Request(const PopupRequestPtr& request);

    Parts _parts;
    FriendsManager* _friendsManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    PopupManager* _popupManager = nullptr;
    Timing* _timing = nullptr;
    FriendPtr _friend;
    // Weak, as the parent belongs to the surrounding screen and may be destroyed before a gift's
    // answer arrives.
    WeakRef<GameObject> _plingParent;
    // The id handed to CanVisit when the row decides whether visiting is possible; the friend's
    // own id is in the entry.
    std::string _userId;
    std::weak_ptr<PopupSequence> _activePopupSequence;
    // True from a click until its answer. Accept, decline, both gift actions and remove ignore
    // clicks meanwhile; visiting does not.
    bool _waiting = false;
    // Empty when no countdown runs. Whoever stops the routine, or ends it, must also clear this,
    // as UpdateCooldownTimer starts a new one only when it reads as not running.
    RoutineHandle _cooldownTimer;
    // While this runs, UpdateLook keeps the send button shown and enabled although the cooldown
    // has begun.
    RoutineHandle _sendAnimation;
    // Both handlers capture the row, so Deinitialize resets them before the row is bound anew or
    // destroyed.
    Subscription _sentGiftsChanged;
    Subscription _dataChanged;
};

struct FriendItemElement {
    // The same height for all rows, so the list can place a row without building it first.
    static constexpr float ItemSize = 94;
    FriendPtr Friend;
    float Size() const { return ItemSize; }
    // Compares the pointers to the entries, not their contents: a friend whose level changed is
    // still the same element, and the row hears of the change through the entry's own event.
    friend bool operator==(const FriendItemElement&, const FriendItemElement&) = default;
};

// A named class because the recycler template takes the pool type as a parameter, which an alias
// could not refer to while being defined.
class FriendItemObjectPool : public RecyclerLayout<FriendItemElement, FriendItemObjectPool, FriendItemView>::ObjectPool {};

// Set up in two steps: the services through the first Initialize, then a friend list through the
// second, which can be repeated to switch lists.
class FriendsRecyclerLayout : public RecyclerLayout<FriendItemElement, FriendItemObjectPool, FriendItemView> {
public:
    void Initialize(FriendsManager* friendsManager, IslandsManager* islandsManager, PopupManager* popupManager,
                    Timing* timing, const AvatarsAssetBundle* avatars, std::string userId);
    void Initialize(const FriendListPtr& friendList, std::shared_ptr<PopupSequence> activePopupSequence, bool sort);
    void Deinitialize() override;
    // Handed to a row when it is bound, so it should be set before a list is shown; rows already
    // bound keep the former parent. The same holds for the user id.
    void SetPlingParent(GameObject* plingParent) { _plingParent = plingParent; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    using RecyclerLayout::GetElementView;

protected:
    void InitializeElementView(FriendItemView* view, const FriendItemElement& element) override;
    void DeinitializeElementView(FriendItemView* view) override { view->Deinitialize(); }
    void OnDestroy() override;

private:
    void Show(bool sort);

    FriendsManager* _friendsManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    PopupManager* _popupManager = nullptr;
    Timing* _timing = nullptr;
    const AvatarsAssetBundle* _avatars = nullptr;
    std::string _userId;
    WeakRef<GameObject> _plingParent;
    FriendListPtr _friendList;
    // Weak, and locked anew for each row, so the list does not prolong a sequence that has ended.
    std::weak_ptr<PopupSequence> _popupSequence;
    // Redraws the list when a friend is removed; reset before the list is switched, released or
    // destroyed.
    Subscription _friendRemoved;
};

class RemoveFriendPopup;

class RemoveFriendPopupRequest : public PopupRequest {
public:
    explicit RemoveFriendPopupRequest(FriendPtr friendEntry);
    const FriendPtr& Friend() const { return _friend; }

private:
    // Shared ownership keeps the entry valid while the popup is open, even after the friend has
    // left the list.
    FriendPtr _friend;
};

class RemoveFriendPopup : public Popup {
public:
    static constexpr const char* ScreenName = "friend_remove_confirm";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnConfirmClicked();
    void OnFriendRemoved(bool success);
    bool ButtonsLocked() const { return _locked; }

    struct Parts {
        KorvText* displayName = nullptr;
        KorvText* level = nullptr;
        KorvButton* confirm = nullptr;
    };
    const Parts& GetParts() const { return _parts; }
    static RemoveFriendPopup* Create(GameObject* parent);

private:
    void LockButtons(bool locked);

    Parts _parts;
    FriendsManager* _friendsManager = nullptr;
    FriendPtr _friend;
    // Set from confirming until a failed answer or the next Open; a successful removal leaves it
    // set while the popup closes.
    bool _locked = false;
};

}  // namespace Korv
