#pragma once
// The HUD buttons of features the game gains later: the minigames (the
// wheel of fortune, with a badge while a spin is affordable) and the
// leaderboards and friends (with a badge for a pending gift or a friend
// request). Each shows, and joins its region, only once a feature has
// registered the popup it opens, so nothing on screen does nothing.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "game/hud/HUDView.h"

namespace Korv {

class ArcadeManager;
class FriendsManager;
class GameState;
class HUDRegion;

// Shows its button only while a builder for the popup exists.
class HUDFeatureButton : public HUDPopupButton {
public:
    void SetRegion(HUDRegion* region) { _region = region; }
    void SetBadge(GameObject* badge) { _badge = badge; }
    GameObject* Badge() const { return _badge.Get(); }
    bool BadgeShown() const;

protected:
    // Joins the region when `available`, else hides the button for good.
    void ShowWhen(bool available);
    void ShowBadge(bool shown);

private:
    WeakRef<HUDRegion> _region;
    WeakRef<GameObject> _badge;
    bool _joined = false;
};

class HUDMinigamesButton : public HUDFeatureButton {
public:
    void Initialize(GameState* gameState, PopupManager* popupManager, ArcadeManager* arcadeManager);
    void UpdateBadge();

protected:
    void OnDestroy() override;

private:
    GameState* _gameState = nullptr;
    ArcadeManager* _arcadeManager = nullptr;
    Subscription _balanceChanged;
};

// Its click is the HUD's OnLeaderboardsClicked.
class HUDLeaderboardButton : public HUDFeatureButton {
public:
    void Initialize(FriendsManager* friendsManager);
    void UpdateBadge();

protected:
    void OnDestroy() override;

private:
    FriendsManager* _friendsManager = nullptr;
    Subscription _giftsChanged;
    Subscription _friendListChanged;
};

}  // namespace Korv
