/*
 * Polls the orientation in Update and fires the static event on a change; Awake takes the first
 * value, so starting up is not itself a change.
 */
#include "core/GlobalState.h"
#include "ui/ScreenOrientationListener.h"

#include "engine/GameObject.h"

namespace Korv {

namespace {
const bool registeredReset = GlobalState::Register(
    "ScreenOrientationListener", [] { ScreenOrientationListener::OrientationChangedEvent.Clear(); });
}  // namespace

void ScreenOrientationListener::Awake() {
    _orientation = Screen::Orientation();
    if (GameObject* go = GetGameObject()) go->DontDestroyOnLoad();
}

void ScreenOrientationListener::Update() {
    const ScreenOrientation orientation = Screen::Orientation();
    if (orientation == _orientation) return;
    // Stored before firing, so handlers that ask Orientation() get the new value.
    _orientation = orientation;
    FireOrientationChangedEvent();
}

}  // namespace Korv
