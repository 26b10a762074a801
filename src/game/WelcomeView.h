#pragma once
// The title screen: the intro plays for 5.5 s of game time (or until the
// skip button), then the controls appear: play, the player id and version,
// the maker's pages and a mail to support. Play asks for the game scene once.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class GameObject;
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
    void Setup(GameObject* hudRoot, GameObject* introRoot, KorvButton* playButton, KorvText* playerIdLabel,
               KorvText* versionLabel, GameObject* accountButton);

    void Initialize(Model* model, SceneLoader* sceneLoader);

    void OnPlayClick();
    void OnSkipAnimationClicked();
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    void OnMailToSupportClicked();

    // Whether the controls show (the intro is over).
    bool ControlsShown() const;
    KorvButton* PlayButton() const { return _playButton.Get(); }
    KorvText* PlayerIdLabel() const { return _playerIdLabel.Get(); }
    KorvText* VersionLabel() const { return _versionLabel.Get(); }
    GameObject* AccountButton() const { return _accountButton.Get(); }

protected:
    void OnDestroy() override;

private:
    static Routine IntroRoutine(WelcomeView* self);
    void UpdateAccountButton();

    WeakRef<GameObject> _hudRoot;
    WeakRef<GameObject> _introRoot;
    WeakRef<KorvButton> _playButton;
    WeakRef<KorvText> _playerIdLabel;
    WeakRef<KorvText> _versionLabel;
    WeakRef<GameObject> _accountButton;
    Model* _model = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    User* _user = nullptr;
    bool _hasClickedPlay = false;
    bool _skipAnimation = false;
    bool _screenPushed = false;
};

}  // namespace Korv
