/*
 * Moves the game from one set of scenes to another through a loader scene. LoadScene records the
 * request and the names of the loaded scenes in one shared state; the loader component's Start
 * picks the request up there and runs LoadingRoutine. Subclasses shape the switch through the
 * hooks for progress, animation and failure, and an overriding Start has to call Loader::Start or
 * the switch never runs. The isLoading flag spans the whole sequence, so a switch that does not
 * reach its end blocks later ones until Reset.
 */
#include "game/Loader.h"

#include <algorithm>

#include "core/services/Autosaver.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/audio/AudioPlaybackEngine.h"

namespace Korv {

namespace {

struct SwitchState {
    bool isLoading = false;
    SceneRequestPtr lastSceneRequest;
    std::vector<std::string> oldScenes;
};

// Built on first use, so callers do not depend on the order of static initialisation.
SwitchState& S() {
    static SwitchState state;
    return state;
}

// Exists for its side effect: initialising it registers the reset. Its value is not read.
const bool registeredReset = GlobalState::Register("Loader", [] { Loader::Reset(); });

}  // namespace

void Loader::LoadScene(const SceneRequestPtr& data) {
    SwitchState& s = S();
    if (s.isLoading) {
        Log::Error(Fmt("Requested scene '{0}' while '{1}' is being loaded.",
                       data ? data->SceneName() : std::string("(data.SceneName is null)"),
                       s.lastSceneRequest ? s.lastSceneRequest->SceneName() : std::string("(_data.SceneName is null)")));
        return;
    }
    Engine* engine = Engine::Current();
    if (!data || !engine) return;
    s.isLoading = true;
    s.oldScenes.clear();
    // The last switch's loader scene may still be on its way out; it is not
    // one of the scenes to unload, and its name is about to be reused.
    for (Scene* scene : engine->Scenes().LoadedScenes())
        if (scene->Name() != data->LoaderSceneName()) s.oldScenes.push_back(scene->Name());
    s.lastSceneRequest = data;
    // Without a load operation no loader will come to clear the flag, so it is cleared here;
    // otherwise each later request would be refused.
    if (!engine->Scenes().LoadSceneAsync(data->LoaderSceneName(), LoadSceneMode::Additive)) s.isLoading = false;
}

bool Loader::IsLoading() { return S().isLoading; }
const SceneRequestPtr& Loader::LastSceneRequest() { return S().lastSceneRequest; }
void Loader::Reset() { S() = SwitchState{}; }

void Loader::Start() {
    if (SceneRequestPtr data = S().lastSceneRequest) StartRoutine(LoadingRoutine(this, data));
}

Routine Loader::DoIntroAnimation() { co_return; }
Routine Loader::DoOutroAnimation() { co_return; }

// The request is taken by value because a coroutine keeps its parameters in its frame: it stays
// alive across the yields even if Reset drops the shared pointer.
Routine Loader::LoadingRoutine(Loader* self, SceneRequestPtr data) {
    SceneManager& scenes = Engine::Current()->Scenes();
    self->OnStartLoading();
    self->SetProgress(0);
    co_yield self->DoIntroAnimation();

    // The old scenes go before the new one is built, so the two never meet.
    std::vector<std::string> old = S().oldScenes;
    // Walks a copy of the list, since a Reset during a yield would empty the shared one, and goes
    // backwards: scenes A, B, C unload as C, B, A.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        Scene* scene = scenes.GetSceneByName(*it);
        if (scene == nullptr || !scene->IsLoaded()) {
            Log::Error(Fmt("Tried to unload scene '{0}', but it is invalid!", *it));
            continue;
        }
        std::shared_ptr<AsyncOperation> unload = scenes.UnloadSceneAsync(*it);
        while (unload && !unload->IsDone()) co_yield nullptr;
    }
    Resources::UnloadUnusedAssets();
    co_yield nullptr;

    const float weight = data->LoadingWeight();
    data->SetHost(self);
    self->StartRoutine(data->LoadDuringSceneSwitch());
    bool failureShown = false;
    while (!data->HasCompleted()) {
        // HasFailed can stay true for many frames, so failureShown limits the hook to one call. A
        // retry clears it, and a second failure is reported again.
        if (data->HasFailed() && !failureShown) {
            failureShown = true;
            self->OnRequestFailed(data);
        }
        if (data->TakeRetry()) {
            failureShown = false;
            self->SetProgress(0);
            self->StartRoutine(data->LoadDuringSceneSwitch());
        }
        // The request fills the bar up to its weight and the scene load fills the rest: with a
        // weight of 0.7, half the work shows as 0.35.
        self->SetProgress(data->Progress() * weight);
        co_yield nullptr;
    }

    std::shared_ptr<AsyncOperation> load = scenes.LoadSceneAsync(data->SceneName(), LoadSceneMode::Additive);
    if (load) {
        load->SetAllowSceneActivation(false);
        // While activation is held the load stops at 0.9 and does not finish, so waiting for
        // IsDone here would never end. With a weight of 0.5 the bar then stands at 0.5 + 0.9 × 0.5
        // = 0.95.
        while (load->Progress() < 0.9f) {
            self->SetProgress(weight + load->Progress() * (1 - weight));
            co_yield nullptr;
        }
        load->SetAllowSceneActivation(true);
        while (!load->IsDone()) {
            self->SetProgress(weight + load->Progress() * (1 - weight));
            co_yield nullptr;
        }
    }
    self->SetProgress(1);
    scenes.SetActiveScene(scenes.GetSceneByName(data->SceneName()));
    co_yield self->DoOutroAnimation();

    // The shared state goes on holding the request after the switch, so its pointer to this
    // component is dropped before the component's scene unloads.
    data->SetHost(nullptr);
    // This unload is not awaited, because it takes the loader itself away. The flag is therefore
    // cleared in the same step, without another yield.
    if (Scene* own = self->GetGameObject()->GetScene()) scenes.UnloadSceneAsync(own->Name());
    Resources::UnloadUnusedAssets();
    S().isLoading = false;
}

// ---- Korv5Loader -------------------------------------------------------------

void Korv5Loader::Setup(UI::CanvasGroup* canvasGroup, UI::Slider* loadingBar, AutoSaver* autoSaver) {
    _canvasGroup = canvasGroup;
    _loadingBar = loadingBar;
    _autoSaver = autoSaver;
}

void Korv5Loader::Start() {
    Loader::Start();
    if (AutoSaver* saver = _autoSaver.Get()) saver->Initialize();
}

void Korv5Loader::OnApplicationPause(bool paused) {
    if (AutoSaver* saver = _autoSaver.Get()) saver->ApplicationPaused(paused);
}

void Korv5Loader::OnApplicationQuit() {
    if (AutoSaver* saver = _autoSaver.Get()) saver->ApplicationQuit();
}

void Korv5Loader::SetProgress(float p) {
    _shownProgress = p;
    if (UI::Slider* bar = _loadingBar.Get()) bar->SetValue(p);
}

Routine Korv5Loader::DoIntroAnimation() { return Fade(this, true); }
Routine Korv5Loader::DoOutroAnimation() { return Fade(this, false); }

// Time is added before the curve is read, so the last pass reaches the end value: at 0.5 s with
// 0.2 s frames, the curve is read at 0.4, 0.8 and, capped by min, 1. A duration of 0 skips the
// loop and leaves the alpha as it was.
Routine Korv5Loader::Fade(Korv5Loader* self, bool in) {
    for (float t = 0; t < self->_fadeDuration;) {
        t += Time::DeltaTime();
        const float k = self->_fadeCurve.Evaluate(std::min(1.0f, t / self->_fadeDuration));
        if (UI::CanvasGroup* group = self->_canvasGroup.Get()) group->SetAlpha(in ? k : 1 - k);
        co_yield nullptr;
    }
}

// ---- SplashLumivane ----------------------------------------------------------

void SplashLumivane::Setup(UI::CanvasGroup* canvasGroup, UI::Slider* progressbar) {
    _canvasGroup = canvasGroup;
    _progressbar = progressbar;
}

// Two routines run side by side: the switch waits in DoIntroAnimation until the animation timer or
// a skip sets _hasLoaded.
void SplashLumivane::Start() {
    Loader::Start();
    StartRoutine(PlayAnimation(this));
}

void SplashLumivane::SkipAnimation() {
    // Skipping ends only the intro; the loading still runs in full. The timer sets _hasLoaded
    // again later, which changes nothing.
    _skipped = true;
    _hasLoaded = true;
}

// Before the model exists there are no player settings to ask: the splash
// sound plays through the run's playback engine as it is.
void SplashLumivane::OnStartLoading() {
    if (AudioPlaybackEngine::IsAvailable()) AudioPlaybackEngine::Instance()->PlayClip(_clip);
}

void SplashLumivane::SetProgress(float p) {
    _shownProgress = p;
    if (UI::Slider* bar = _progressbar.Get()) bar->SetNormalizedValue(p);
}

Routine SplashLumivane::PlayAnimation(SplashLumivane* self) {
    co_yield WaitForSeconds{AnimationSeconds};
    self->FinishedPlaying();
}

Routine SplashLumivane::DoIntroAnimation() {
    while (!_hasLoaded) co_yield nullptr;
}

Routine SplashLumivane::DoOutroAnimation() {
    // The alpha is set before time advances, so the first pass shows the splash in full: with 0.2
    // s frames it goes 1, 0.71, 0.43, 0.14.
    for (float t = 0; t < FadeDuration; t += Time::DeltaTime()) {
        if (UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1 - t / FadeDuration);
        co_yield nullptr;
    }
}

}  // namespace Korv
