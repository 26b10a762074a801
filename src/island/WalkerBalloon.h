#pragma once
// A bubble over a road agent of the player's island. Tapped, a reward kind
// grants currency on the spot and an exclamation kind opens a hint; not
// tapped within its show duration (counted from its first show), it
// expires. Balloons live in memory only; what persists is their kind's data.
#include <memory>
#include <string>

#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "island/WalkerBalloonData.h"
#include "island/WalkerBalloonProperties.h"
#include "island/types/WalkerType.h"
#include "ui/audio/Clip.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class GameStats;
class PopupManager;
class RoutineRunner;

class WalkerBalloon : public std::enable_shared_from_this<WalkerBalloon> {
public:
    virtual ~WalkerBalloon();
    WalkerBalloon(const WalkerBalloon&) = delete;
    WalkerBalloon& operator=(const WalkerBalloon&) = delete;

    // Asked once, right after the factory made the candidate.
    virtual bool IsAvailable() const { return _data->IsAvailable(); }
    // What a tap grants or opens; Collect and the view call Expire after it.
    virtual void OnCollected();

    WalkerBalloonType BalloonType() const { return _properties->BalloonType(); }
    const WalkerBalloonProperties& Properties() const { return *_properties; }
    Korv::WalkerType WalkerType() const { return _walkerType; }
    bool Expired() const { return _expired; }
    bool WasShown() const { return _wasShown; }

    // The first call starts the show duration; later ones change nothing.
    void Shown();
    // Nothing once expired; else OnCollected, then Expire.
    void Collect();
    void Expire();
    // A candidate the spawner drops lets go of what it listens to.
    virtual void Release() {}

    Event<WalkerBalloon*> ExpiredEvent;
    Event<const Currency&, const Decimal&, Clip> CurrenciesCollectedEvent;

protected:
    WalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                  GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
                  RoutineRunner* routineRunner, GameEventSequenceManager* gameEventSequenceManager,
                  Korv::WalkerType walkerType);

    virtual void OnExpired();
    virtual void PopupAction() {}

    // The generic city-advisor message with the balloon's hint.
    void ShowPopup(const std::string& analyticsScreenName, const std::string& bodyKey, SpritePtr icon);
    // Through the game state, with the balloon as the earn source.
    void Earn(const Currency& currency, int flyingIcons = 1, float multiplier = 1.0f);
    void FireCurrenciesCollectedEvent(const Currency& currency, const Decimal& multiplier, Clip sound) {
        CurrenciesCollectedEvent.Fire(currency, multiplier, sound);
    }
    // max(1, level / 10).
    int LevelFactor() const;

    WalkerBalloonData* _data;
    std::shared_ptr<const WalkerBalloonProperties> _properties;
    GameState* _gameState;
    GameStats* _gameStats;
    PopupManager* _popupManager;
    RoutineRunner* _routineRunner;
    GameEventSequenceManager* _gameEventSequenceManager;

private:
    Routine ExpireRoutine(double duration);

    Korv::WalkerType _walkerType;
    Routine _expireRoutine;
    bool _expired = false;
    bool _wasShown = false;
};

using WalkerBalloonPtr = std::shared_ptr<WalkerBalloon>;

}  // namespace Korv
