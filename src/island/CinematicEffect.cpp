#include "island/CinematicEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/SpinnerManager.h"

namespace Korv {

void CinematicEffect::Awake() {
    SingletonComponent<CinematicEffect>::Awake();
    HideInstant();
}

void CinematicEffect::OnDestroy() {
    SpinnerManager::PopSpinnerRequest(this);
    SingletonComponent<CinematicEffect>::OnDestroy();
}

void CinematicEffect::SetParts(Camera* camera, UI::CanvasGroup* canvasGroup, GameObject* background) {
    _camera = camera;
    _canvasGroup = canvasGroup;
    _background = background;
    HideInstant();
}

bool CinematicEffect::IsShowing() const { return _camera != nullptr && _camera->Enabled(); }

float CinematicEffect::Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 0.0f; }

float CinematicEffect::BackgroundScale() const { return _background ? _background->LocalScale().x : 0.0f; }

void CinematicEffect::StopFadeRoutine() {
    if (_fadeRoutine.IsRunning()) StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
    SpinnerManager::PopSpinnerRequest(this);
}

RoutineHandle CinematicEffect::ShowAnimated(bool scaleUp) {
    StopFadeRoutine();
    _fadeRoutine = StartRoutine(ShowRoutine(this, scaleUp ? MinScale : MaxScale));
    return _fadeRoutine;
}

RoutineHandle CinematicEffect::HideAnimated(bool scaleUp) {
    StopFadeRoutine();
    _fadeRoutine = StartRoutine(HideRoutine(this, scaleUp ? MaxScale : MinScale));
    return _fadeRoutine;
}

void CinematicEffect::ShowInstant() {
    StopFadeRoutine();
    if (_camera) _camera->SetEnabled(true);
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(true);
        _canvasGroup->SetAlpha(1.0f);
    }
}

void CinematicEffect::HideInstant() {
    StopFadeRoutine();
    if (_camera) _camera->SetEnabled(false);
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(false);
        _canvasGroup->SetAlpha(0.0f);
    }
}

void CinematicEffect::Step(float t, float fromScale) {
    const float p = t / FadeDurationInSeconds;
    if (_canvasGroup) _canvasGroup->SetAlpha(_fadeCurve.Evaluate(p));
    const float clamped = std::clamp(p, 0.0f, 1.0f);
    const float scale = fromScale + (LoadScale - fromScale) * clamped;
    if (_background) _background->SetLocalScale({scale, scale, scale});
}

Routine CinematicEffect::ShowRoutine(CinematicEffect* effect, float fromScale) {
    if (effect->_camera) effect->_camera->SetEnabled(true);
    if (effect->_canvasGroup) effect->_canvasGroup->SetBlocksRaycasts(true);
    float t = 0.0f;
    do {
        // Real time: the cover runs whatever the game clock does.
        t += Time::UnscaledDeltaTime();
        effect->Step(t, fromScale);
        co_yield nullptr;
    } while (t < FadeDurationInSeconds);
    if (effect->_canvasGroup) effect->_canvasGroup->SetAlpha(1.0f);
    SpinnerManager::PushSpinnerRequest(effect);
}

Routine CinematicEffect::HideRoutine(CinematicEffect* effect, float fromScale) {
    SpinnerManager::PopSpinnerRequest(effect);
    float t = FadeDurationInSeconds;
    do {
        t -= Time::UnscaledDeltaTime();
        effect->Step(t, fromScale);
        co_yield nullptr;
    } while (t > 0.0f);
    if (effect->_canvasGroup) {
        effect->_canvasGroup->SetAlpha(0.0f);
        effect->_canvasGroup->SetBlocksRaycasts(false);
    }
    if (effect->_camera) effect->_camera->SetEnabled(false);
}

}  // namespace Korv
