#pragma once
// The player's consent. Until the consent screens exist nothing asks for it.
#include "core/Givens.h"

namespace Korv {

class AboutYouData;
class CloudStorage;
class FacebookStateManager;
class FeatureFlagProperties;
class GameCenterService;
class GooglePlayGamesService;
class PopupManager;
class TutorialIntermediary;
class User;

class ConsentManager : public Givens<CloudStorage, User, GooglePlayGamesService, GameCenterService,
                                     FacebookStateManager, PopupManager, TutorialIntermediary,
                                     FeatureFlagProperties, AboutYouData> {
public:
    ConsentManager(CloudStorage& cloudStorage, User& user, GooglePlayGamesService& googlePlayGamesService,
                   GameCenterService& gameCenterService, FacebookStateManager& facebookStateManager,
                   PopupManager& popupManager, TutorialIntermediary& tutorialIntermediary,
                   FeatureFlagProperties& featureFlagProperties, AboutYouData& aboutYouData)
        : Givens(cloudStorage, user, googlePlayGamesService, gameCenterService, facebookStateManager, popupManager,
                 tutorialIntermediary, featureFlagProperties, aboutYouData) {}

    void Release() {}
};

}  // namespace Korv
