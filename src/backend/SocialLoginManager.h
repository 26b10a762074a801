#pragma once
// Linking the player's social-network account. No sign-in exists yet.
#include "core/Givens.h"

namespace Korv {

class ConsentManager;
class GameSparksServer;
class PopupManager;
class Settings;

class SocialLoginManager : public Givens<PopupManager, Settings, GameSparksServer, ConsentManager> {
public:
    SocialLoginManager(PopupManager& popupManager, Settings& settings, GameSparksServer& gameSparksServer,
                       ConsentManager& consentManager)
        : Givens(popupManager, settings, gameSparksServer, consentManager) {}

    void Release() {}
};

}  // namespace Korv
