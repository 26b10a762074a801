/*
 * Runs the title screen, from the intro to the click that loads the game scene. Setup must come
 * before Initialize, which fills the labels, hides link buttons without an address and starts the
 * intro through the references Setup stored. The intro routine then reveals the controls and,
 * after a delay, the strip of other games. The account button follows the Facebook manager's
 * status event until OnDestroy ends the subscription. Widgets are looked up at each use and may be
 * missing.
 */
#include "game/WelcomeView.h"

#include "analytics/services/ScreenView.h"
#include "backend/FacebookManager.h"
#include "backend/GameServer.h"
#include "backend/GameSparksAuthenticator.h"
#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/GameSceneRequest.h"
#include "game/constants/KorvGameConstants.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "platform/UrlOpener.h"
#include "privacy/CrossPromo.h"
#include "privacy/SocialMediaLinks.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {

void PlayClickSound() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick);
}

}  // namespace

void WelcomeView::Setup(const Parts& parts) {
    _hudRoot = parts.hudRoot;
    _introRoot = parts.introRoot;
    _playButton = parts.playButton;
    _playerIdLabel = parts.playerIdLabel;
    _versionLabel = parts.versionLabel;
    _accountButton = parts.accountButton;
    _termsButton = parts.termsButton;
    _privacyButton = parts.privacyButton;
    _facebookButton = parts.facebookButton;
    _instagramButton = parts.instagramButton;
    _youtubeButton = parts.youtubeButton;
    _crossSellingRoot = parts.crossSellingRoot;
    // Emptied first, so a second Setup replaces the tweeners and does not add to them.
    _playTweeners.clear();
    for (::Tweening::Tweener* tweener : parts.playTweeners) _playTweeners.emplace_back(tweener);
}

void WelcomeView::Initialize(Model* model, SceneLoader* sceneLoader) {
    _model = model;
    _sceneLoader = sceneLoader;
    _user = model ? &model->Device().User() : nullptr;
    // The manager belongs to the play session; with a model that has no game yet it stays null,
    // and the account button is hidden.
    _facebookManager = model && model->Game() ? &model->Game()->FacebookManager() : nullptr;
    if (model) {
        GameServer& server = model->Forever().GameServer();
        _gameSparksAuthenticator = &server.GameSparksServer().Authenticator();
        _crossPromo = &server.CrossPromo();
    }
    ScreenView::PushScreenView("welcome_scene");
    // Remembered so that OnDestroy pops the screen only if it was pushed here.
    _screenPushed = true;
    if (KorvText* label = _playerIdLabel.Get(); label && _user)
        label->SetLocalizedString(KorvUtilities::UserKeyLocalization(*_user));
    if (KorvText* label = _versionLabel.Get()) label->SetLocalizedString(KorvUtilities::GameVersionLocalization(false));
    HideButtonsWithoutAddress();
    StartRoutine(IntroRoutine(this));
    if (_facebookManager)
        _accountStatusSubscription =
            _facebookManager->AccountConnectedStatusChangedEvent.Subscribe([this] { UpdateAccountButton(); });
    // The event reports changes only, so the state at the start has to be applied by hand;
    // otherwise the button would stay as the scene set it.
    UpdateAccountButton();
}

void WelcomeView::HideButtonsWithoutAddress() {
    struct Link {
        KorvButton* button;
        const char* name;
        std::string url;
    };
    const Link links[] = {
        {_termsButton.Get(), "terms of use", KorvGameConstants::TermsOfUseUrl()},
        {_privacyButton.Get(), "privacy policy", KorvGameConstants::PrivacyPolicyUrl()},
        {_facebookButton.Get(), "Facebook", SocialMediaLinks::Url(SocialMediaType::Facebook)},
        {_instagramButton.Get(), "Instagram", SocialMediaLinks::Url(SocialMediaType::Instagram)},
        {_youtubeButton.Get(), "YouTube", SocialMediaLinks::Url(SocialMediaType::Youtube)},
    };
    for (const Link& link : links) {
        // A button the scene does not have is passed over without a warning, even when its address
        // is empty.
        if (!link.button) continue;
        // Works both ways: an address also shows a button that the scene had switched off.
        link.button->GetGameObject()->SetActive(!link.url.empty());
        if (link.url.empty())
            Log::Warning(std::string("[WelcomeView] The ") + link.name +
                         " button is hidden: its address is not in the settings file");
    }
}

Routine WelcomeView::IntroRoutine(WelcomeView* self) {
    if (GameObject* strip = self->_crossSellingRoot.Get()) strip->SetActive(false);
    if (GameObject* hud = self->_hudRoot.Get()) hud->SetActive(false);
    // Time is added after each yield, so the wait ends on the first frame that reaches the
    // duration. The skip flag is tested once a frame; if it is set beforehand, the loop does not
    // wait at all.
    for (double waited = 0; waited < AnimationDuration && !self->_skipAnimation;) {
        co_yield nullptr;
        waited += Time::DeltaTime();
    }
    // Looked up again after the wait, since the objects may have gone in the meantime.
    if (GameObject* intro = self->_introRoot.Get()) intro->SetActive(false);
    if (GameObject* hud = self->_hudRoot.Get()) hud->SetActive(true);
    for (const auto& tweener : self->_playTweeners)
        if (::Tweening::Tweener* t = tweener.Get()) t->PlayFromStart();
    // Skipping the intro does not shorten this delay, which counts from the moment the controls
    // appear.
    for (double waited = 0; waited < CrossSellingHUDDelay;) {
        co_yield nullptr;
        waited += Time::DeltaTime();
    }
    // The strip shows the maker's other games; with none it stays away.
    if (GameObject* strip = self->_crossSellingRoot.Get())
        strip->SetActive(self->_crossPromo && self->_crossPromo->HasGames());
}

bool WelcomeView::ControlsShown() const {
    GameObject* hud = _hudRoot.Get();
    // A missing HUD counts as not shown.
    return hud && hud->ActiveInHierarchy();
}

bool WelcomeView::CrossSellingShown() const {
    GameObject* strip = _crossSellingRoot.Get();
    return strip && strip->ActiveInHierarchy();
}

GameObject* WelcomeView::AccountButton() const {
    KorvButton* button = _accountButton.Get();
    return button ? button->GetGameObject() : nullptr;
}

void WelcomeView::OnPlayClick() {
    // Clicks before Initialize has supplied a model and a loader are ignored without setting the
    // flag, so a later click still works. Once set, it keeps a double click from loading the scene
    // twice.
    if (_hasClickedPlay || !_model || !_sceneLoader) return;
    _hasClickedPlay = true;
    PlayClickSound();
    _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(_model));
}

// Only leaves a mark for IntroRoutine, which sees it at its next check; after the intro it changes
// nothing.
void WelcomeView::OnSkipAnimationClicked() { _skipAnimation = true; }

void WelcomeView::OnTermsOfServiceClicked() {
    PlayClickSound();
    // The address is asked for at the click; an empty one opens nothing, though the sound has
    // already played.
    if (const std::string url = KorvGameConstants::TermsOfUseUrl(); !url.empty()) Platform::UrlOpener::OpenURL(url);
}

void WelcomeView::OnPrivacyPolicyClicked() {
    PlayClickSound();
    if (const std::string url = KorvGameConstants::PrivacyPolicyUrl(); !url.empty())
        Platform::UrlOpener::OpenURL(url);
}

// The three social handlers test no address here; HideButtonsWithoutAddress hides their buttons
// when there is none.
void WelcomeView::OnFacebookClicked() { SocialMediaLinks::OpenFacebook(); }
void WelcomeView::OnInstagramClicked() { SocialMediaLinks::OpenInstagram(); }
void WelcomeView::OnYoutubeClicked() { SocialMediaLinks::OpenYoutube(); }

// Not pressable again until the login answers (the status event).
void WelcomeView::OnConnectFacebookAccountClicked() {
    // Locked before the login call, not after it: if the status event fires during the call,
    // UpdateAccountButton has the last word and the lock cannot override it.
    if (KorvButton* button = _accountButton.Get()) button->SetInteractable(false);
    if (!_facebookManager) return;
    IFacebookManager& login = _facebookManager->ManagerImplementation();
    if (_facebookManager->AccountConnected())
        login.DisconnectAccount();
    else
        login.ConnectAccount();
}

std::string WelcomeView::SupportMail() const {
    // The empty answer tells OnMailToSupportClicked that there is nothing to open. A missing
    // authenticator is no obstacle: the mail then carries "unknown" as the friend code.
    if (!_user) return "";
    const std::string friendCode =
        _gameSparksAuthenticator ? _gameSparksAuthenticator->CurrentAuthentication().FriendCode() : "unknown";
    return KorvGameConstants::GetSupportEmailString(_user->UserKey(), friendCode);
}

void WelcomeView::OnMailToSupportClicked() {
    if (const std::string mail = SupportMail(); !mail.empty()) Platform::UrlOpener::OpenURL(mail);
}

// Shown while the social network can be used and no account is connected.
void WelcomeView::UpdateAccountButton() {
    KorvButton* button = _accountButton.Get();
    if (!button) return;
    // Without a manager both values are false, which hides the button.
    const bool available = _facebookManager && _facebookManager->IsAvailable();
    const bool connected = _facebookManager && _facebookManager->AccountConnected();
    button->GetGameObject()->SetActive(available && !connected);
    // Also lifts the lock set by the click on the button, once the network is available and no
    // account is connected.
    button->SetInteractable(available && !connected);
}

void WelcomeView::OnDestroy() {
    // Ended first, because the handler holds this view's pointer and must not be called once the
    // view is going away.
    _accountStatusSubscription.Reset();
    if (_screenPushed) ScreenView::PopScreenView("welcome_scene");
    // Cleared so that a second call does not pop the screen again.
    _screenPushed = false;
}

}  // namespace Korv
