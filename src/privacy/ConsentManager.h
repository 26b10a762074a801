#pragma once
// The player's consent. Until the consent screens exist the question is not
// shown: asking answers "given" for the rest of the session, and nothing is
// stored, so the next session asks again. A refusal or a change of mind is
// set from outside (SetAnswer, Withdraw), as the screens will report them.
#include <functional>
#include <memory>

#include "core/DateTime.h"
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
class PopupSequence;
class TutorialIntermediary;
class User;

class ConsentManager : public Givens<CloudStorage, User, GooglePlayGamesService, GameCenterService,
                                     FacebookStateManager, PopupManager, TutorialIntermediary,
                                     FeatureFlagProperties, AboutYouData> {
public:
    struct Consent {
        bool IsAnswered = false;
        bool IsGiven = false;
        DateTime TimeAnswered;
    };

    // Built outside a session (tests): given nothing.
    ConsentManager() = default;
    ConsentManager(CloudStorage& cloudStorage, User& user, GooglePlayGamesService& googlePlayGamesService,
                   GameCenterService& gameCenterService, FacebookStateManager& facebookStateManager,
                   PopupManager& popupManager, TutorialIntermediary& tutorialIntermediary,
                   FeatureFlagProperties& featureFlagProperties, AboutYouData& aboutYouData)
        : Givens(cloudStorage, user, googlePlayGamesService, gameCenterService, facebookStateManager, popupManager,
                 tutorialIntermediary, featureFlagProperties, aboutYouData) {}

    const Consent& ConsentData() const { return _consent; }
    // Consent holds for the session unless refused or taken back.
    bool HasConsent() const { return !_consent.IsAnswered || _consent.IsGiven; }
    // Given already and not forced: yes at once. Otherwise the question's
    // answer is recorded (and reported when it changes) first.
    // onComplete may be none; the sequence is where the question will show.
    void RequestConsent(bool forceAsk, const std::shared_ptr<PopupSequence>& sequence,
                        std::function<void(bool)> onComplete);
    // What the question answers from now on (given, until told otherwise).
    void SetAnswer(bool given) { _answer = given; }
    // The player takes consent back: recorded as answered, not given.
    void Withdraw();

    Event<bool> ConsentChangedEvent;

    void Release() {}

private:
    void Record(bool given);

    Consent _consent;
    bool _answer = true;
};

}  // namespace Korv
