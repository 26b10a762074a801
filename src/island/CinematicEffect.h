#pragma once
// The full-screen cover that hides the scene while the game travels between
// an island and the world map, or into and out of a visit. It fades in and
// out over 1.2 s of real time while its picture zooms (growing towards an
// island, shrinking away from it), and holds a loading-spinner request while
// it fully covers the screen.
#include "core/services/SingletonComponent.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"

namespace Korv {

class ArtLibrary;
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

    // The game's cover: a screen canvas over the island and under the HUD
    // (sorting order CanvasSortingOrder), a sky backdrop and the painted
    // clouds ("UI/CinematicCover") that zoom, and a camera that draws nothing
    // of the world but tells whether the cover shows. Hidden at first.
    static constexpr int CanvasSortingOrder = 5;
    static constexpr const char* PictureName = "UI/CinematicCover";
    static CinematicEffect* Create(const ArtLibrary& art);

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
