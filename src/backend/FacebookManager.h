#pragma once
// The social network's connection, as far as app events need it: it starts
// the network's client library and hands out the app-event reporter. Login
// and account linking come with the backend.
#include "analytics/FacebookEventsImplementation.h"

namespace Korv {

class FacebookManager {
public:
    // Starts the social network's client library.
    FacebookManager();

    IFacebookEvents& EventsImplementation() { return _events; }
    // Coming back from the background counts as an app activation.
    void OnApplicationPause(bool paused);

private:
    FacebookEventsImplementation _events;
};

}  // namespace Korv
