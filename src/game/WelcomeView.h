#pragma once
// The title screen: the intro plays for 5.5 s of game time (or until the
// skip button), then the controls appear with their play tweeners and, a
// second later, the more-games strip: play, the player id and version, the
// maker's pages (terms of use, privacy policy, the social networks), a mail
// to support and the social-network account button. Play asks for the game
// scene once. A page button whose address is not set is hidden.
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CrossPromo;
class FacebookManager;
class GameObject;
class GameSparksAuthenticator;
class KorvButton;
class KorvText;
class Model;
class SceneLoader;
class User;

class WelcomeView : public Component {
public:
    static constexpr float AnimationDuration = 5.5f;
    static constexpr float CrossSellingHUDDelay = 1.0f;

    // Scene objects, set when the scene is built.
    struct Parts {
        GameObject* hudRoot = nullptr;
        GameObject* introRoot = nullptr;
        KorvButton* playButton = nullptr;
        KorvText* playerIdLabel = nullptr;
        KorvText* versionLabel = nullptr;
        KorvButton* accountButton = nullptr;
        KorvButton* termsButton = nullptr;
        KorvButton* privacyButton = nullptr;
        KorvButton* facebookButton = nullptr;
        KorvButton* instagramButton = nullptr;
        KorvButton* youtubeButton = nullptr;
        // The more-games strip.
        GameObject* crossSellingRoot = nullptr;
        std::vector<::Tweening::Tweener*> playTweeners;
    };
    void Setup(const Parts& parts);

    void Initialize(Model* model, SceneLoader* sceneLoader);

    void OnPlayClick();
    void OnSkipAnimationClicked();
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    void OnFacebookClicked();
    void OnInstagramClicked();
    void OnYoutubeClicked();
    void OnConnectFacebookAccountClicked();
    void OnMailToSupportClicked();

    // Whether the controls show (the intro is over).
    bool ControlsShown() const;
    // Whether the more-games strip shows.
    bool CrossSellingShown() const;
    KorvButton* PlayButton() const { return _playButton.Get(); }
    KorvText* PlayerIdLabel() const { return _playerIdLabel.Get(); }
    KorvText* VersionLabel() const { return _versionLabel.Get(); }
    GameObject* AccountButton() const;
    // The mail to support as it would open now.
    std::string SupportMail() const;

protected:
    void OnDestroy() override;

private:
    static Routine IntroRoutine(WelcomeView* self);
    void UpdateAccountButton();
    // Hides the page buttons whose address is not set, with a warning each.
    void HideButtonsWithoutAddress();

    WeakRef<GameObject> _hudRoot;
    WeakRef<GameObject> _introRoot;
    WeakRef<KorvButton> _playButton;
    WeakRef<KorvText> _playerIdLabel;
    WeakRef<KorvText> _versionLabel;
    WeakRef<KorvButton> _accountButton;
    WeakRef<KorvButton> _termsButton, _privacyButton, _facebookButton, _instagramButton, _youtubeButton;
    WeakRef<GameObject> _crossSellingRoot;
    std::vector<WeakRef<::Tweening::Tweener>> _playTweeners;
    Model* _model = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    User* _user = nullptr;
    FacebookManager* _facebookManager = nullptr;
    Subscription _accountStatusSubscription;
    GameSparksAuthenticator* _gameSparksAuthenticator = nullptr;
    CrossPromo* _crossPromo = nullptr;
    bool _hasClickedPlay = false;
    bool _skipAnimation = false;
    bool _screenPushed = false;
};

}  // namespace Korv
