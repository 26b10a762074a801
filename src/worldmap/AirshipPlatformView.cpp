/*
 * Builds the platform's view, with a moored airship and its lights on top, and plays the arrival
 * flight there. The template builder assembles the objects and calls Setup on the cinematic;
 * Initialize later gives it the island view, the airship and the island id, and starts the flight
 * if the platform's flag is still unset. From then on the airship's state events decide what is
 * shown, while a routine drives the camera and the bars. SetAirship has to come before a view's
 * Initialize, which reads the shared pointer just once.
 */
#include "worldmap/AirshipPlatformView.h"

#include <algorithm>
#include <vector>

#include "core/GlobalState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "island/BaseIsland.h"
#include "island/BaseIslandView.h"
#include "island/CinematicEffect.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGridView.h"
#include "ui/AnimatedSprite.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipState.h"

namespace Korv {

namespace {
// Returns a reference, so the setter and the getter work on the same pointer. The second static
// runs its initializer once, on the first call, and gives GlobalState a hook that sets the pointer
// back to null.
AirshipState*& SessionAirship() {
    static AirshipState* airship = nullptr;
    static const bool registered = GlobalState::Register("AirshipPlatformView::Airship", [] { airship = nullptr; });
    (void)registered;
    return airship;
}
constexpr int BarsSortingOrder = 32000;
constexpr const char* PlatformBaseKey = "AirshipLandPlatform";
// The moored airship's lights: lit and dark, twice a second.
constexpr float LightsFramesPerSecond = 4.0f;
}  // namespace

void AirshipPlatformView::SetAirship(AirshipState* airship) { SessionAirship() = airship; }
AirshipState* AirshipPlatformView::Airship() { return SessionAirship(); }

void AirshipPlatformView::RegisterWithIslandTemplates() {
    IslandViewTemplates::SetKindViewBuilderMaker(
        std::string(PlatformBaseKey),
        [](const std::string& baseKey, SpritePtr sprite, GridSize, const ArtLibrary& art) -> GridTileViewBuilder {
            // The sprites are fetched when the maker runs and captured by the builder, so the
            // views it builds share them.
            SpritePtr moored = art.Get("WorldMap/AirshipMoored");
            std::vector<SpritePtr> lightFrames{art.Get("WorldMap/AirshipMooredLights_F0"),
                                               art.Get("WorldMap/AirshipMooredLights_F1")};
            return [baseKey, sprite, moored, lightFrames](GameObject* parent) -> GridTileView* {
                auto* view = IslandViewTemplates::MakeTileView<AirshipPlatformView>(baseKey, parent, sprite,
                                                                                 IslandViewTemplates::ObjectLayer);
                GameObject* airship = GameObject::Create("MooredAirship", view->GetGameObject());
                airship->SetLocalPosition({0.0f, 150.0f, -1.0f});
                auto* picture = airship->AddComponent<SpriteRenderer>();
                picture->SetSprite(moored);
                picture->SetSortingOrder(5000);
                GameObject* lightsObject = GameObject::Create("Lights", airship);
                lightsObject->SetLocalPosition({0.0f, 0.0f, -0.1f});
                auto* lightsPicture = lightsObject->AddComponent<SpriteRenderer>();
                lightsPicture->SetSprite(lightFrames.front());
                // One above the airship's 5000, so the lights draw over the picture they belong
                // to.
                lightsPicture->SetSortingOrder(5001);
                auto* lights = lightsObject->AddComponent<AnimatedSprite>(lightsPicture);
                lights->SetSprites(lightFrames);
                lights->SetFPS(LightsFramesPerSecond);
                // The lights wait for UpdateAnimations, which alone starts and stops them.
                lights->SetPlayOnStart(false);
                view->_cinematic = view->GetGameObject()->AddComponent<AirshipCinematic>();
                view->_cinematic->Setup(picture, lights);
                return view;
            };
        });
}

void AirshipPlatformView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                     OverlayManager* overlayManager) {
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
    auto* platform = dynamic_cast<AirshipPlatform*>(tile);
    BaseIslandView* islandView = gridView ? gridView->GetGameObject()->GetComponentInParent<BaseIslandView>() : nullptr;
    const IslandId island =
        gridView && gridView->GetBaseIsland() ? gridView->GetBaseIsland()->GetIslandId() : IslandId::None;
    // Leaves before the flag is touched, so a view without a cinematic does not use up the
    // island's one flight.
    if (!_cinematic) return;
    _cinematic->Initialize(islandView, Airship(), island);
    // Every player starts on Island01 without flying there: the arrival
    // flight is for the islands the airship brings them to.
    if (platform && !platform->CinematicShown()) {
        if (island != StartingIsland) {
            IsometricGridView::SetTilesHidden(false);
            _cinematic->StartCinematic();
        }
        // Set as the flight starts, not when it ends, so a flight cut short is not played again.
        // The starting island gets the flag too, though nothing was played there.
        platform->SetCinematicShown(true);
    }
}

// ---- the arrival flight --------------------------------------------------------------

void AirshipCinematic::Setup(SpriteRenderer* mooredAirship, AnimatedSprite* lights) {
    _mooredAirship = mooredAirship;
    _lights = lights;
}

void AirshipCinematic::Initialize(BaseIslandView* islandView, AirshipState* airshipState, IslandId island) {
    _islandView = islandView;
    _airshipState = airshipState;
    _island = island;
    // Without an airship there is nothing to follow: the moored picture and the lights then show
    // only while the flight plays.
    if (_airshipState)
        _stateChanged = _airshipState->StateChangedEvent.Subscribe([this](AirshipState::State, AirshipState::State) {
            UpdateVisibility();
            // Passes the current playing state, so a state change in the middle of the flight does
            // not stop the blinking.
            UpdateAnimations(_isPlaying);
        });
    UpdateVisibility();
    UpdateAnimations(false);
}

bool AirshipCinematic::MooredAirshipShown() const {
    return _mooredAirship && _mooredAirship->GetGameObject()->ActiveSelf();
}

// The moored airship stands here exactly while the airship is at this island.
void AirshipCinematic::UpdateVisibility() {
    if (!_mooredAirship) return;
    // The flight keeps the picture up whatever the airship's state. Otherwise the ids must match,
    // and during a trip the current island is None, so the picture goes away on departure.
    _mooredAirship->GetGameObject()->SetActive(_isPlaying ||
                                               (_airshipState && _airshipState->CurrentIslandId() == _island));
}

bool AirshipCinematic::LightsShown() const { return _lights && _lights->GetGameObject()->ActiveSelf(); }
bool AirshipCinematic::LightsBlinking() const { return _lights && _lights->IsPlaying(); }

// The lights burn during the arrival and while the airship is on its way
// here; they blink only during the arrival.
void AirshipCinematic::UpdateAnimations(bool active) {
    if (!_lights) return;
    // FinishTravel sets the destination back to None before its state event, so the lights go out
    // on arrival unless the flight is playing.
    _lights->GetGameObject()->SetActive(active || (_airshipState && _airshipState->ToIslandId() == _island));
    if (active)
        _lights->Play();
    else
        _lights->Stop();
}

void AirshipCinematic::StartCinematic() {
    if (_isPlaying) return;
    // Set before the two updates, because UpdateVisibility reads it to show the airship. It also
    // turns a second call into a no-op, so the requests below are pushed once per flight.
    _isPlaying = true;
    UpdateVisibility();
    UpdateAnimations(true);
    if (BaseIslandView* view = _islandView.Get()) {
        view->SetCinematicPlaying(true);
        // The request is keyed by this component; StopAnimation pops it with the same key.
        if (IslandInput* input = view->GetIslandInput()) input->PushDisableIslandInteractionRequest(this);
    }
    _animationRoutine = StartRoutine(AnimationRoutine());
}

// Creates the bars on first use and then fits them to the camera again on each call, since the
// camera's size changes while it zooms. Without a camera it does nothing.
void AirshipCinematic::PlaceBars() {
    BaseIslandView* view = _islandView.Get();
    IslandCameraOperatorView* cameraView = view ? view->CameraOperatorView() : nullptr;
    Camera* camera = cameraView ? cameraView->CameraToOperate() : nullptr;
    if (!camera) return;
    // Both bars are made in the same pass, so testing the top one is enough. They are children of
    // the camera and move with it.
    if (!_topBar) {
        const SpritePtr bar = IslandViewTemplates::SharedArt().Get("WorldMap/Bar");
        for (GameObject** slot : {&_topBar, &_bottomBar}) {
            *slot = GameObject::Create("LetterboxBar", camera->GetGameObject());
            auto* renderer = (*slot)->AddComponent<SpriteRenderer>();
            renderer->SetSprite(bar);
            renderer->SetDrawMode(SpriteDrawMode::Sliced);
            renderer->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
            renderer->SetSortingOrder(BarsSortingOrder);
        }
    }
    // Each bar covers an eighth of the screen when closed.
    const float halfHeight = camera->OrthographicSize();
    const float width = halfHeight * 2.0f * camera->Aspect() + 40.0f;
    // With a half height of 8 and the bars fully closed, this is 2 of the 16 units of screen
    // height. The top bar's centre is then 8 - 1 + 8 = 15 and its size 18, so it spans 6 to 24:
    // the inner edge sits where it should and the extra 16 units lie off screen.
    const float barHeight = halfHeight * 0.25f * _bars;
    for (GameObject* bar : {_topBar, _bottomBar}) {
        const float sign = bar == _topBar ? 1.0f : -1.0f;
        bar->SetActive(_bars > 0.0f);
        bar->SetLocalPosition({0.0f, sign * (halfHeight - barHeight * 0.5f + 8.0f), 1.0f});
        bar->GetComponent<SpriteRenderer>()->SetSize({width, barHeight + 16.0f});
    }
}

Routine AirshipCinematic::AnimationRoutine() {
    for (int k = 0; k < 3; ++k) co_yield WaitForEndOfFrame{};
    // Holds the flight back while another cinematic effect is still showing. Island taps are
    // already blocked by then, as StartCinematic pushed that request before the routine began.
    co_yield WaitWhile([] { return CinematicEffect::IsAvailable() && CinematicEffect::Instance()->IsShowing(); });
    // Looked up after the waits, because the island view may have gone in the meantime. Without it
    // the camera part is skipped and the timing loop still runs to its end.
    BaseIslandView* view = _islandView.Get();
    IslandCameraOperatorView* cameraView = view ? view->CameraOperatorView() : nullptr;
    if (cameraView) {
        cameraView->PushDisableInputRequest(this);
        // The zoom found here is the one the flight settles at. With a zoom of 4 the camera starts
        // at 4 * 2.5 = 10 and comes in to 4.
        const float zoom = cameraView->Zoom();
        cameraView->ScrollAndZoom(GetGameObject(), zoom, zoom * StartZoomFactor, std::nullopt, FlightDuration);
    }
    float t = 0.0f;
    while (t < FlightDuration) {
        t += Time::DeltaTime();
        // The bars close at the start and open for the last part of the flight.
        const float in = std::clamp(t / BarsDuration, 0.0f, 1.0f);
        const float out = std::clamp((FlightDuration - t) / BarsDuration, 0.0f, 1.0f);
        // The smaller share wins: at t = 0.2 in is 0.5 and out is 1, so the bars are half closed;
        // at 1.5 both are 1; at 2.8 out is 0.5 and they are half open again.
        _bars = std::min(in, out);
        PlaceBars();
        co_yield NextFrame{};
    }
    // Cleared first, so that StopAnimation does not try to stop the routine it is being called
    // from.
    _animationRoutine.reset();
    StopAnimation();
}

// The common end for a flight that ran out and one that was cut short. The guard makes a call
// without a running flight harmless to the requests, which are popped once per flight.
void AirshipCinematic::StopAnimation() {
    if (!_isPlaying) return;
    if (_animationRoutine) StopRoutine(*_animationRoutine);
    _animationRoutine.reset();
    _bars = 0.0f;
    if (_topBar) _topBar->SetActive(false);
    if (_bottomBar) _bottomBar->SetActive(false);
    if (BaseIslandView* view = _islandView.Get()) {
        view->SetCinematicPlaying(false);
        if (IslandInput* input = view->GetIslandInput()) input->PopDisableIslandInteractionRequest(this);
        if (IslandCameraOperatorView* cameraView = view->CameraOperatorView()) cameraView->PopDisableInputRequest(this);
    }
    // Must be false before UpdateVisibility, or the picture would stay up even when the airship is
    // at another island.
    _isPlaying = false;
    UpdateVisibility();
    UpdateAnimations(false);
}

void AirshipCinematic::OnDestroy() {
    // The handler captures this component, so it is unsubscribed before the rest is torn down.
    _stateChanged.Reset();
    if (_isPlaying) StopAnimation();
}

}  // namespace Korv
