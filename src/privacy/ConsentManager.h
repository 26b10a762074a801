#pragma once
// The player's consent. Until the consent screens exist nothing asks for it.
#include "core/Event.h"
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

    // Consent for this session, as far as the social network needs it:
    // given until withdrawn; a change raises ConsentChangedEvent.
    ConsentManager() = default;
    bool HasConsent() const { return _hasConsent; }
    void SetConsent(bool given) {
        if (given == _hasConsent) return;
        _hasConsent = given;
        ConsentChangedEvent.Fire(given);
    }
    Event<bool> ConsentChangedEvent;

    void Release() {}

private:
    bool _hasConsent = true;
};

}  // namespace Korv
