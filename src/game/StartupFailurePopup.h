#pragma once
// The message of a start-up that cannot go on, over the splash: which step
// failed and on which file, the error itself, and the buttons to run the
// steps again or to quit. Its texts have English wording of their own for a
// failure so early that the translations are not there.
#include "game/SceneRequest.h"

namespace Korv {

class GameObject;

namespace StartupFailurePopup {

// Builds the message, hidden, under the splash's canvas; Show fills it
// from the failed request.
GameObject* Build(GameObject* canvas);
void Show(GameObject* popup, const SceneRequestPtr& request);

}  // namespace StartupFailurePopup

}  // namespace Korv
