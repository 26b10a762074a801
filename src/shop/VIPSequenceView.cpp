/*
 * Builds the celebration scene in code and plays it by posing its parts from their elapsed
 * seconds. Create puts four animators on the canvas: three move the glow, the rays and the crown,
 * and the fourth, on the camera, has no pose and just times the end. Its end marker fires the
 * camera's event, which the view turns into its played flag, stopped animators and its own
 * finished event. Initialize must follow Create, as it hides the scene and makes that link to the
 * camera. Then ResetAnimation rewinds, PlayAnimation runs, and OnViewClosed restores the music
 * that playing muted.
 */
#include "shop/VIPSequenceView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

// ---- VIPSequenceAnimator ----

void VIPSequenceAnimator::Setup(float length, Pose pose, std::function<void()> endMarker) {
    // Poses the part at zero straight away, so it does not show its built size or colour before
    // the first update. Speeds set earlier through SetFloat are kept.
    _length = length;
    _pose = std::move(pose);
    _endMarker = std::move(endMarker);
    _seconds = 0.0f;
    _markerPassed = false;
    if (_pose) _pose(0.0f);
}

// A name that was never set reads as 0, so a new animator stands still until PlayAnimation gives
// it a speed.
float VIPSequenceAnimator::GetFloat(const std::string& name) const {
    const auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

// Rewinds both the clock and the marker, so the end can be reported again on the next run. The
// pose is checked because the camera's animator has none, and because this may run before Setup.
void VIPSequenceAnimator::OnEnable() {
    _seconds = 0.0f;
    _markerPassed = false;
    if (_pose) _pose(0.0f);
}

void VIPSequenceAnimator::Update() {
    const float speed = GetFloat(PlaybackSpeedModifier);
    // A speed of zero holds the current pose; a negative one does not play backwards.
    if (speed <= 0.0f) return;
    // The clock is capped at the length, so a long frame lands exactly on the last pose: at 1.99 s
    // of 2 s, a 0.05 s frame gives 2.0, not 2.04. Unscaled time keeps the scene moving when the
    // game's time scale is changed.
    _seconds = std::min(_length, _seconds + Time::UnscaledDeltaTime() * speed);
    if (_pose) _pose(_seconds);
    if (!_markerPassed && _seconds >= _length) {
        // Set before the marker runs, since a listener may rewind this animator from inside the
        // call; setting it afterwards would undo that and swallow the next end.
        _markerPassed = true;
        if (_endMarker) _endMarker();
    }
}

// ---- VIPSequenceView ----

namespace {

// The pictures are decoration, so they are taken out of raycasts and do not catch touches.
UI::Image* Picture(GameObject* parent, const char* name, Vector2 size, const SpritePtr& sprite, Color color) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    auto* image = object->AddComponent<UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// 0 → 1 eased out over the span starting at `from`.
float EaseOut(float t, float from, float span) {
    // The clamp holds the result at 0 before `from` and at 1 after the span, so poses can chain
    // eases without testing the time. Halfway through the span gives 1 - 0.5 * 0.5 = 0.75. The
    // span must be above zero.
    const float x = std::clamp((t - from) / span, 0.0f, 1.0f);
    return 1.0f - (1.0f - x) * (1.0f - x);
}

}  // namespace

VIPSequenceView* VIPSequenceView::Create(GameObject* parent) {
    // Just under the game's canvas (its popups draw over the scene).
    GameObject* canvas = UI::Controls::CreateCanvas("VIPSequenceCanvas", UI::RenderMode::ScreenSpaceOverlay, 9);
    if (parent) canvas->SetParent(parent, false);
    auto* view = canvas->AddComponent<VIPSequenceView>();
    const auto& kit = UI::Controls::Resources::Default();

    UI::Image* backdrop = Picture(canvas, "Backdrop", {0, 0}, nullptr, Color(0.18f, 0.08f, 0.3f, 1));
    UI::RectTransform::Of(backdrop->GetGameObject())->Stretch();
    // The still scene behind the VIP popup shows round the popup's edges: a
    // lighter violet halo and gold sparkles keep it from reading as a flat fill.
    SpritePtr haloArt = Kit::PackagedArt("Particles/Glow");
    // The halo and the sparkles are extras, left out when their art is missing; the glow and the
    // crown fall back to the kit's knob instead.
    if (haloArt) Picture(canvas, "Halo", {1500, 1100}, haloArt, Color(0.55f, 0.3f, 0.85f, 0.55f));
    if (SpritePtr sparkleArt = Kit::PackagedArt("Particles/Sparkle")) {
        GameObject* sparkles = UI::Controls::CreateUIObject("Sparkles", canvas, {10, 10});
        struct SparkleSpot {
            float x, y, size;
        };
        static constexpr SparkleSpot spots[] = {
            {-560, 290, 40}, {-470, 120, 26}, {-590, -40, 34}, {-450, -210, 44}, {-560, -310, 24},
            {-360, 320, 30}, {560, 300, 36},  {460, 160, 24},  {590, 10, 42},   {470, -170, 30},
            {570, -300, 40}, {370, -330, 26}, {-330, -345, 32}, {330, 340, 28},
        };
        for (const SparkleSpot& spot : spots) {
            UI::Image* sparkle = Picture(sparkles, "Sparkle", {spot.size, spot.size}, sparkleArt,
                                         Color(1.0f, 0.86f, 0.4f, 0.85f));
            UI::RectTransform::Of(sparkle->GetGameObject())->SetAnchoredPosition({spot.x, spot.y});
        }
    }
    // The art's soft glow: the kit's knob stretched this far showed a square.
    SpritePtr glowArt = Kit::PackagedArt("Particles/Glow");
    UI::Image* glow = Picture(canvas, "Glow", {560, 560}, glowArt ? glowArt : kit.knob, Color(0.98f, 0.8f, 0.3f, 0.35f));
    GameObject* rays = UI::Controls::CreateUIObject("Rays", canvas, {10, 10});
    std::vector<GameObject*> beams;
    for (int i = 0; i < 6; ++i) {
        UI::Image* beam = Picture(rays, "Ray", {1400, 70}, kit.button, Color(1.0f, 0.88f, 0.45f, 0.28f));
        // The bars stand at 0, 30 and so on up to 150 degrees within their parent, so the animator
        // can turn and scale the whole fan through that parent without touching these angles.
        beam->GetGameObject()->SetLocalRotation(30.0f * static_cast<float>(i));
        beams.push_back(beam->GetGameObject());
    }
    SpritePtr crownArt = Kit::PackagedArt("HUD/VIP");
    UI::Image* crown = Picture(canvas, "Crown", {260, 260}, crownArt ? crownArt : kit.knob,
                               crownArt ? Color::White() : Color(0.98f, 0.75f, 0.2f, 1));

    GameObject* cameraObject = UI::Controls::CreateUIObject("SequenceCamera", canvas, {10, 10});
    view->_camera = cameraObject->AddComponent<VIPSequenceCamera>();

    // The poses hold weak references, so a part destroyed before its animator turns the pose into
    // a no-op instead of a call on a dead object.
    WeakRef<UI::Image> glowRef = glow;
    WeakRef<GameObject> raysRef = rays;
    WeakRef<UI::Image> crownRef = crown;
    auto* backdropAnimator = backdrop->GetGameObject()->AddComponent<VIPSequenceAnimator>();
    // This animator sits on the backdrop but poses the glow. The alpha starts at 0.25, rises by
    // 0.2 over the first 0.6 s, then swings between 0.40 and 0.50 with the sine.
    backdropAnimator->Setup(LengthSeconds, [glowRef](float t) {
        if (UI::Image* g = glowRef.Get()) {
            const float pulse = 0.25f + 0.2f * EaseOut(t, 0.0f, 0.6f) + 0.05f * std::sin(t * 6.0f);
            g->SetColor(Color(0.98f, 0.8f, 0.3f, pulse));
        }
    });
    auto* raysAnimator = rays->AddComponent<VIPSequenceAnimator>();
    raysAnimator->Setup(LengthSeconds, [raysRef](float t) {
        if (GameObject* r = raysRef.Get()) {
            // At 40 degrees a second the fan turns 80 degrees over the 2 s scene, while it grows
            // from 0.4 to full size in the first 0.8 s.
            r->SetLocalRotation(t * 40.0f);
            const float s = 0.4f + 0.6f * EaseOut(t, 0.0f, 0.8f);
            r->SetLocalScale({s, s, 1});
        }
    });
    auto* crownAnimator = crown->GetGameObject()->AddComponent<VIPSequenceAnimator>();
    crownAnimator->Setup(LengthSeconds, [crownRef](float t) {
        if (UI::Image* c = crownRef.Get()) {
            // Springs in, overshoots a little, settles.
            const float grow = EaseOut(t, 0.2f, 0.5f);
            // Settling starts at 0.7 s, just when growing ends. The scale is 0 until 0.2 s, 0.94
            // at 0.45 s, peaks at 1.25 at 0.7 s, is 1.06 at 0.9 s and rests at 1 from 1.1 s.
            const float settle = EaseOut(t, 0.7f, 0.4f);
            const float s = grow * (1.0f + 0.25f * (1.0f - settle));
            c->GetGameObject()->SetLocalScale({s, s, 1});
        }
    });
    WeakRef<VIPSequenceCamera> cameraRef = view->_camera;
    auto* cameraAnimator = cameraObject->AddComponent<VIPSequenceAnimator>();
    // The empty pose makes this a pure timer. It shares the length of the other three, so the end
    // is reported when their motion is due to be over.
    cameraAnimator->Setup(LengthSeconds, {}, [cameraRef] {
        if (VIPSequenceCamera* c = cameraRef.Get()) c->OnVIPSequenceFinished();
    });
    view->_animators = {backdropAnimator, raysAnimator, crownAnimator, cameraAnimator};
    return view;
}

// Until this has run nothing listens to the camera, so a finished animation would neither set the
// played flag nor reach the manager.
void VIPSequenceView::Initialize() {
    ResetAnimation();
    GetGameObject()->SetActive(false);
    UpdateCullingMask();
    if (VIPSequenceCamera* camera = _camera.Get())
        _cameraFinished = camera->VIPSequenceFinishedEvent.Subscribe([this] { OnCameraFinished(); });
}

// Animators switched off at the end of a run start again from the first frame here, through
// OnEnable; ones already enabled carry on from where they stand. The played flag is not cleared,
// which is the task of ResetAnimation.
void VIPSequenceView::PlayAnimation() {
    for (const auto& ref : _animators)
        if (VIPSequenceAnimator* animator = ref.Get()) {
            animator->SetFloat(VIPSequenceAnimator::PlaybackSpeedModifier, 1.0f);
            animator->SetEnabled(true);
        }
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(0.0f);
}

void VIPSequenceView::ResetAnimation() {
    _hasPlayedAnimation = false;
    for (const auto& ref : _animators)
        if (VIPSequenceAnimator* animator = ref.Get()) {
            animator->SetFloat(VIPSequenceAnimator::PlaybackSpeedModifier, 0.0f);
            // Switched off and on again because the rewind lives in OnEnable, which an animator
            // that is already enabled would not go through. The speed is zeroed first, so the
            // scene then stands on its first frame.
            animator->SetEnabled(false);
            animator->SetEnabled(true);
        }
}

// Being enabled is not enough: after a reset the animators are enabled at speed 0, which counts as
// standing still.
bool VIPSequenceView::IsPlaying() const {
    for (const auto& ref : _animators)
        if (VIPSequenceAnimator* animator = ref.Get())
            if (animator->Enabled() && animator->GetFloat(VIPSequenceAnimator::PlaybackSpeedModifier) > 0.0f)
                return true;
    return false;
}

// The volume goes to full whether or not the scene was played, so closing an unplayed scene is
// covered too.
void VIPSequenceView::OnViewClosed() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(1.0f);
}

// Reached from the camera animator's own update. Stopping leaves the last pose on screen, and the
// music stays muted until the scene is closed.
void VIPSequenceView::OnCameraFinished() {
    _hasPlayedAnimation = true;
    for (const auto& ref : _animators)
        if (VIPSequenceAnimator* animator = ref.Get()) {
            animator->SetFloat(VIPSequenceAnimator::PlaybackSpeedModifier, 0.0f);
            animator->SetEnabled(false);
        }
    // Fired last, so listeners already find HasPlayedAnimation true and IsPlaying false, and may
    // reset or replay the scene from their handler.
    VIPSequenceFinishedEvent.Fire();
}

// The layers form a set, not a count: adding a name twice has no further effect, and one removal
// takes it out.
void VIPSequenceView::AddLayerToCullingMask(const std::string& layer) {
    _layers.insert(layer);
    UpdateCullingMask();
}

void VIPSequenceView::RemoveLayerFromCullingMask(const std::string& layer) {
    _layers.erase(layer);
    UpdateCullingMask();
}

// The mask is rebuilt from the whole set each time, so the set stays the single source of what the
// camera draws.
void VIPSequenceView::UpdateCullingMask() {
    if (VIPSequenceCamera* camera = _camera.Get())
        camera->SetCullingMask(Layers::GetMask(std::vector<std::string>(_layers.begin(), _layers.end())));
}

}  // namespace Korv
