#pragma once
// The scene switch. Loader.LoadScene shows the request's loader scene; the
// Loader component of that scene then unloads every scene loaded before,
// runs the request's work, loads the target with activation held at 0.9,
// activates it and removes itself. One switch runs at a time.
//
// Korv5Loader covers ordinary switches with a fading loading screen and keeps
// autosaving meanwhile; SplashLumivane is the start-up splash, whose intro
// lasts as long as its animation unless the player skips it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/anim/AnimationCurve.h"
#include "game/SceneRequest.h"
#include "ui/audio/Clip.h"

namespace Korv {

class AutoSaver;
namespace UI {
class CanvasGroup;
class Slider;
}  // namespace UI

class Loader : public Component {
public:
    // Starts a switch, or refuses (logged) while one runs.
    static void LoadScene(const SceneRequestPtr& data);
    static bool IsLoading();
    // The request of the current or last switch.
    static const SceneRequestPtr& LastSceneRequest();
    // Forgets the switch state (a new engine, tests).
    static void Reset();

protected:
    void Start() override;

    virtual void OnStartLoading() {}
    virtual void SetProgress(float normalisedProgress) { (void)normalisedProgress; }
    // The request's work failed (once per failure); a retry may follow.
    virtual void OnRequestFailed(const SceneRequestPtr& data) { (void)data; }
    virtual Routine DoIntroAnimation();
    virtual Routine DoOutroAnimation();

private:
    static Routine LoadingRoutine(Loader* self, SceneRequestPtr data);
};

class Korv5Loader : public Loader {
public:
    static constexpr float FadeDuration = 0.5f;

    void Setup(UI::CanvasGroup* canvasGroup, UI::Slider* loadingBar, AutoSaver* autoSaver);
    float ShownProgress() const { return _shownProgress; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void SetProgress(float normalisedProgress) override;
    Routine DoIntroAnimation() override;
    Routine DoOutroAnimation() override;

private:
    static Routine Fade(Korv5Loader* self, bool in);

    WeakRef<UI::CanvasGroup> _canvasGroup;
    float _fadeDuration = FadeDuration;
    AnimationCurve _fadeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    WeakRef<UI::Slider> _loadingBar;
    WeakRef<AutoSaver> _autoSaver;
    float _shownProgress = 0;
};

class SplashLumivane : public Loader {
public:
    static constexpr const char* SkipTrigger = "Skip";
    static constexpr float FadeDuration = 0.7f;
    // How long the splash animation plays when nobody skips it.
    static constexpr float AnimationSeconds = 2.5f;

    void Setup(UI::CanvasGroup* canvasGroup, UI::Slider* progressbar);
    // The skip control and the end of the splash animation.
    void SkipAnimation();
    void FinishedPlaying() { _hasLoaded = true; }
    bool HasLoaded() const { return _hasLoaded; }
    bool Skipped() const { return _skipped; }
    float ShownProgress() const { return _shownProgress; }
    // What shows a start-up that cannot go on (the scene builds it).
    void SetFailureView(std::function<void(const SceneRequestPtr&)> show) { _showFailure = std::move(show); }

protected:
    void Start() override;
    void OnStartLoading() override;
    void SetProgress(float normalisedProgress) override;
    Routine DoIntroAnimation() override;
    Routine DoOutroAnimation() override;
    void OnRequestFailed(const SceneRequestPtr& data) override {
        if (_showFailure) _showFailure(data);
    }

private:
    static Routine PlayAnimation(SplashLumivane* self);
    std::function<void(const SceneRequestPtr&)> _showFailure;

    Clip _clip = Clip::SplashLumivane;
    WeakRef<UI::CanvasGroup> _canvasGroup;
    WeakRef<UI::Slider> _progressbar;
    bool _hasLoaded = false;
    bool _skipped = false;
    float _shownProgress = 0;
};

}  // namespace Korv
