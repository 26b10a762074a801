#pragma once
// The player's request to quit the game: raised by the back button with no
// popup open, answered by the scene's quit popup.
#include "core/Event.h"

namespace Korv {

class GameQuitter {
public:
    bool HasQuitGameRequest() const { return _hasQuitGameRequest; }
    // When no request is pending: records one and raises RequestQuitGameEvent.
    void RequestQuitGame();
    Event<> RequestQuitGameEvent;
    void FireRequestQuitGameEvent() { RequestQuitGameEvent.Fire(); }
    // The player stays.
    void DenyRequest() { _hasQuitGameRequest = false; }
    // The player leaves: clears the request and quits the application.
    void AcceptRequest();

private:
    bool _hasQuitGameRequest = false;
};

}  // namespace Korv
