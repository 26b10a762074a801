#pragma once
// The title screen's resolver: the base behaviour, so a decision that needs
// the player waits for the game scene's resolver.
#include "game/SceneCloudSaveResolver.h"

namespace Korv {

class WelcomeSceneCloudSaveResolver : public SceneCloudSaveResolver {};

}  // namespace Korv
