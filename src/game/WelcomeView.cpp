#include "game/WelcomeView.h"

#include "analytics/services/ScreenView.h"
#include "core/services/KorvUtilities.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameSceneRequest.h"
#include "game/constants/KorvGameConstants.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "platform/UrlOpener.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {

void WelcomeView::Setup(GameObject* hudRoot, GameObject* introRoot, KorvButton* playButton, KorvText* playerIdLabel,
                        KorvText* versionLabel, GameObject* accountButton) {
    _hudRoot = hudRoot;
    _introRoot = introRoot;
    _playButton = playButton;
    _playerIdLabel = playerIdLabel;
    _versionLabel = versionLabel;
    _accountButton = accountButton;
}

void WelcomeView::Initialize(Model* model, SceneLoader* sceneLoader) {
    _model = model;
    _sceneLoader = sceneLoader;
    _user = model ? &model->Device().User() : nullptr;
    ScreenView::PushScreenView("welcome_scene");
    _screenPushed = true;
    if (KorvText* label = _playerIdLabel.Get(); label && _user)
        label->SetLocalizedString(KorvUtilities::UserKeyLocalization(*_user));
    if (KorvText* label = _versionLabel.Get()) label->SetLocalizedString(KorvUtilities::GameVersionLocalization(false));
    StartRoutine(IntroRoutine(this));
    UpdateAccountButton();
}

Routine WelcomeView::IntroRoutine(WelcomeView* self) {
    if (GameObject* hud = self->_hudRoot.Get()) hud->SetActive(false);
    for (double waited = 0; waited < AnimationDuration && !self->_skipAnimation;) {
        co_yield nullptr;
        waited += Time::DeltaTime();
    }
    if (GameObject* intro = self->_introRoot.Get()) intro->SetActive(false);
    if (GameObject* hud = self->_hudRoot.Get()) hud->SetActive(true);
}

bool WelcomeView::ControlsShown() const {
    GameObject* hud = _hudRoot.Get();
    return hud && hud->ActiveInHierarchy();
}

void WelcomeView::OnPlayClick() {
    if (_hasClickedPlay || !_model || !_sceneLoader) return;
    _hasClickedPlay = true;
    _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(_model));
}

void WelcomeView::OnSkipAnimationClicked() { _skipAnimation = true; }

void WelcomeView::OnTermsOfServiceClicked() {
    if (const std::string url = KorvGameConstants::TermsOfUseUrl(); !url.empty()) Platform::UrlOpener::OpenURL(url);
}

void WelcomeView::OnPrivacyPolicyClicked() {
    if (const std::string url = KorvGameConstants::PrivacyPolicyUrl(); !url.empty())
        Platform::UrlOpener::OpenURL(url);
}

void WelcomeView::OnMailToSupportClicked() {
    if (!_user) return;
    // No backend sign-in on the desktop, so no friend code yet.
    Platform::UrlOpener::OpenURL(KorvGameConstants::GetSupportEmailString(_user->UserKey(), ""));
}

// The social network is not available on the desktop: no account to connect.
void WelcomeView::UpdateAccountButton() {
    if (GameObject* button = _accountButton.Get()) button->SetActive(false);
}

void WelcomeView::OnDestroy() {
    if (_screenPushed) ScreenView::PopScreenView("welcome_scene");
    _screenPushed = false;
}

}  // namespace Korv
