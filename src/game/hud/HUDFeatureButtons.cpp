/*
 * Shows a HUD button only if a builder for its popup is registered, and keeps its badge in step
 * with game state. Each Initialize subscribes to the events that can change the badge, works the
 * badge out once, then calls ShowWhen, which joins the button to its region. The region has to be
 * set before that call, since joining is tried only once.
 */
#include "game/hud/HUDFeatureButtons.h"

#include <memory>

#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "social/FriendsManager.h"
#include "social/SocialInteractionPopup.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {

void HUDFeatureButton::ShowWhen(bool available) {
    GetGameObject()->SetActive(available);
    if (!available || _joined) return;
    // Set before the region is looked up, so a button shown twice is added once, and one shown
    // without a region is not added later.
    _joined = true;
    if (HUDRegion* region = _region.Get()) region->AddElement(this);
}

void HUDFeatureButton::ShowBadge(bool shown) {
    if (GameObject* badge = _badge.Get()) badge->SetActive(shown);
}

bool HUDFeatureButton::BadgeShown() const {
    GameObject* badge = _badge.Get();
    return badge && badge->ActiveSelf();
}

void HUDMinigamesButton::Initialize(GameState* gameState, PopupManager* popupManager, ArcadeManager* arcadeManager) {
    HUDPopupButton::Initialize(popupManager);
    SetRequestFactory([] { return std::make_shared<WheelOfFortunePopupRequest>(); });
    _gameState = gameState;
    _arcadeManager = arcadeManager;
    _balanceChanged = gameState ? gameState->BalanceChangedEvent.Subscribe(
                                      [this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) { UpdateBadge(); })
                                : Subscription();
    UpdateBadge();
    // The registration is asked for here only, so a builder registered afterwards does not bring
    // the button up until Initialize runs again.
    ShowWhen(PopupBuilderTable().Has(WheelOfFortunePopupRequest().PopupTypeInfo()));
}

void HUDMinigamesButton::UpdateBadge() { ShowBadge(_arcadeManager && _arcadeManager->CanPlay()); }

void HUDMinigamesButton::OnDestroy() {
    // The subscription goes first, because its handler captures this and reads the arcade manager
    // cleared below.
    _balanceChanged.Reset();
    _gameState = nullptr;
    _arcadeManager = nullptr;
    HUDFeatureButton::OnDestroy();
}

void HUDLeaderboardButton::Initialize(FriendsManager* friendsManager) {
    _friendsManager = friendsManager;
    _giftsChanged = friendsManager ? friendsManager->GiftsChangedEvent.Subscribe([this] { UpdateBadge(); })
                                   : Subscription();
    // A request that arrives changes the list, not the gifts.
    _friendListChanged = friendsManager ? friendsManager->FriendListChangedEvent.Subscribe(
                                              [this](const FriendListPtr&) { UpdateBadge(); })
                                        : Subscription();
    UpdateBadge();
    ShowWhen(PopupBuilderTable().Has<SocialInteractionPopup>());
}

void HUDLeaderboardButton::UpdateBadge() {
    ShowBadge(_friendsManager && (_friendsManager->HasPendingGift() || _friendsManager->HasFriendRequest()));
}

void HUDLeaderboardButton::OnDestroy() {
    _giftsChanged.Reset();
    _friendListChanged.Reset();
    _friendsManager = nullptr;
    HUDFeatureButton::OnDestroy();
}

}  // namespace Korv
