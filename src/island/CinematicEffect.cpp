/*
 * Builds the cover and then drives it with one routine at a time, which moves the canvas group's
 * alpha and the picture's scale together. Showing and hiding, animated or instant, go through
 * StopFadeRoutine first, so a new request cuts off a running fade. Both routines share Step, which
 * turns a time into an alpha and a scale: showing runs the time up, hiding runs it down. The
 * camera's enabled flag is the state IsShowing reports, so it goes on before the first step and
 * off after the last.
 */
#include "island/CinematicEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "content/assets/ArtLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/SpinnerManager.h"

namespace Korv {

void CinematicEffect::Awake() {
    SingletonComponent<CinematicEffect>::Awake();
    // The parts may not be set yet. HideInstant checks each for null, and SetParts hides again
    // once they are there.
    HideInstant();
}

void CinematicEffect::OnDestroy() {
    SpinnerManager::PopSpinnerRequest(this);
    SingletonComponent<CinematicEffect>::OnDestroy();
}

CinematicEffect* CinematicEffect::Create(const ArtLibrary& art) {
    GameObject* root = UI::Controls::CreateCanvas("CinematicEffect", UI::RenderMode::ScreenSpaceOverlay,
                                                  CanvasSortingOrder);
    auto* group = root->AddComponent<UI::CanvasGroup>();
    // The sky behind the clouds, so the screen's edges stay covered at any scale.
    GameObject* sky = UI::Controls::CreateUIObject("Sky", root);
    UI::RectTransform::Of(sky)->Stretch();
    auto* skyImage = sky->AddComponent<UI::Image>();
    skyImage->SetColor(Color(0.77f, 0.91f, 0.99f, 1.0f));
    // The backdrop takes the touches for the whole cover and the picture takes none. Whether
    // touches are blocked at all is switched on the canvas group.
    skyImage->SetRaycastTarget(true);
    // At the smallest scale (3) the clouds still cover a landscape or a
    // portrait screen of 1280 pixels.
    GameObject* background = UI::Controls::CreateUIObject("Background", root, {480, 480});
    auto* picture = background->AddComponent<UI::Image>();
    if (art.Has(PictureName)) picture->SetSprite(art.Get(PictureName));
    picture->SetRaycastTarget(false);
    GameObject* cameraObject = GameObject::Create("CinematicCamera", root);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetCullingMask(0);
    camera->SetDepth(100);
    auto* effect = root->AddComponent<CinematicEffect>();
    effect->SetParts(camera, group, background);
    return effect;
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

// The spinner request is dropped even when no routine runs, because a finished show has ended its
// routine but still holds the request.
void CinematicEffect::StopFadeRoutine() {
    if (_fadeRoutine.IsRunning()) StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
    SpinnerManager::PopSpinnerRequest(this);
}

RoutineHandle CinematicEffect::ShowAnimated(bool scaleUp) {
    StopFadeRoutine();
    // Both ways end at LoadScale: scaleUp grows from 3 to 5, otherwise the picture shrinks from 7
    // to 5.
    _fadeRoutine = StartRoutine(ShowRoutine(this, scaleUp ? MinScale : MaxScale));
    return _fadeRoutine;
}

RoutineHandle CinematicEffect::HideAnimated(bool scaleUp) {
    StopFadeRoutine();
    // The scale passed is where the hide ends, not where it starts, since HideRoutine runs the
    // time backwards: scaleUp goes from 5 to 7, otherwise from 5 to 3.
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

// At t = 0.6 the progress is 0.5, so a start at 3 gives a scale of 3 + (5 - 3) * 0.5 = 4. The last
// frame usually overshoots the duration; the clamp keeps the scale within its two ends.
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
    // The last step's alpha depends on the curve, so full cover is set outright before the spinner
    // is asked for.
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
    // The time may have dropped below zero in the last step, so the end state is set outright, and
    // touches reach the scene again only now.
    if (effect->_canvasGroup) {
        effect->_canvasGroup->SetAlpha(0.0f);
        effect->_canvasGroup->SetBlocksRaycasts(false);
    }
    if (effect->_camera) effect->_camera->SetEnabled(false);
}

}  // namespace Korv
