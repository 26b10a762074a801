#pragma once
// The full-screen cover that hides the scene while the game travels between
// an island and the world map, or into and out of a visit. It fades in and
// out over 1.2 s of real time while its picture zooms (growing towards an
// island, shrinking away from it), and holds a loading-spinner request while
// it fully covers the screen.
#include "core/SingletonComponent.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"

namespace Korv {

class Camera;
class GameObject;
namespace UI {
class CanvasGroup;
}

class CinematicEffect : public SingletonComponent<CinematicEffect> {
public:
    static constexpr float FadeDurationInSeconds = 1.2f;
    static constexpr float MinScale = 3.0f;
    static constexpr float LoadScale = 5.0f;
    static constexpr float MaxScale = 7.0f;

    // The scene's parts: the camera that draws the cover, the cover's group
    // and the picture whose scale zooms. Hides at once.
    void SetParts(Camera* camera, UI::CanvasGroup* canvasGroup, GameObject* background);
    void SetFadeCurve(AnimationCurve curve) { _fadeCurve = std::move(curve); }

    bool IsShowing() const;

    // Callers wait on the returned handle (it stops running at the end).
    RoutineHandle ShowAnimated(bool scaleUp);
    RoutineHandle HideAnimated(bool scaleUp);
    void ShowInstant();
    void HideInstant();

    float Alpha() const;
    float BackgroundScale() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFadeRoutine();
    void Step(float t, float fromScale);
    static Routine ShowRoutine(CinematicEffect* effect, float fromScale);
    static Routine HideRoutine(CinematicEffect* effect, float fromScale);

    Camera* _camera = nullptr;
    UI::CanvasGroup* _canvasGroup = nullptr;
    GameObject* _background = nullptr;
    AnimationCurve _fadeCurve = AnimationCurve::DefaultEaseInOut();
    RoutineHandle _fadeRoutine;
};

}  // namespace Korv
