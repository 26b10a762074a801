/*
 * Collects mouse, key, text and touch events from SDL, a script and direct queueing, and turns
 * them into one state per frame that the getters read. Sources only append events; BeginFrame ages
 * the old state, then applies deferred, scripted and queued events in that order, so the getters
 * stay constant between two calls. The left mouse button and the wheel can be replayed as
 * synthetic touches, so touch code works with a mouse. Attach hooks the SDL pump and BeginFrame,
 * in this order, into the engine's early update. InputScript builds the timed event lists that
 * Play feeds in.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/GlobalState.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace Korv {

namespace {

// Finger ids of the two synthetic pinch fingers.
constexpr int PinchFingerA = 0;
constexpr int PinchFingerB = 1;
// How far the wheel's synthetic fingers first move apart so that every
// drag threshold is passed before the zoom step itself.
constexpr float WheelPreSpread = 24.0f;
// Pixels of vertical mouse travel per e-fold of modifier-drag zoom.
constexpr float ModifierPinchPixels = 200.0f;

// What the held left button currently drives: nothing, finger 0, or both pinch fingers. It is
// chosen at the press and stays until release or cancel, so letting go of the modifier during a
// drag changes nothing.
enum class MouseMode { None, Finger, ModifierPinch };

struct State {
    std::vector<Touch> touches;
    // Ids of fingers that went down in this frame; their later moves and lifts go to the deferred
    // list.
    std::vector<int> beganThisFrame;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> deferred;
    std::vector<InputEvent> frameEvents;
    Vector2 mouse;
    bool mousePresent = false;
    // Buttons holds the lasting state, while down and up mark changes and are cleared at each
    // BeginFrame. A click that starts and ends within one frame sets both marks and leaves the
    // button up.
    bool buttons[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    float scroll = 0;
    std::set<KeyCode> held, pressed, released;
    std::string typed;
    bool mouseAsTouch = true;
    bool wheelPinch = true;

    MouseMode mouseMode = MouseMode::None;
    Vector2 pressPosition;

    // The next step of the wheel pinch to play, 0 to 3, or -1 while none runs.
    int wheelStep = -1;
    float wheelScale = 1;
    Vector2 wheelCenter;
    // Wheel units gathered while a pinch or a press is in progress, spent together by the next
    // pinch.
    float pendingWheel = 0;
    // Serves as an identity to compare when the filter is cleared; it is not dereferenced here.
    const void* wheelFilterOwner = nullptr;
    std::function<bool(Vector2)> wheelFilter;

    std::shared_ptr<const InputScript> script;
    // The script frame that the next BeginFrame will play, not the one just played.
    int scriptFrame = 0;
    std::function<void(const ScriptAction&)> actionHandler;

    Engine* engine = nullptr;
    EventToken hook = 0;
    // Maps SDL's finger ids to small ids counted from 0.
    std::map<SDL_FingerID, int> sdlFingers;
    // Where SDL last saw the pointer and which buttons it holds, as queued:
    // the events of a frame are applied after the whole pump.
    Vector2 sdlPointer;
    bool sdlPointerKnown = false;
    bool sdlButtons[3] = {false, false, false};
};

State& S() {
    static State state;
    return state;
}

Touch* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

bool BeganThisFrame(int finger) {
    const auto& b = S().beganThisFrame;
    return std::find(b.begin(), b.end(), finger) != b.end();
}

bool HasDeferred(int finger) {
    for (const auto& e : S().deferred)
        if (e.id == finger && (e.type == InputEvent::Type::TouchMove || e.type == InputEvent::Type::TouchUp ||
                               e.type == InputEvent::Type::TouchCancel))
            return true;
    return false;
}

void ApplyTouch(const InputEvent& e) {
    State& s = S();
    Touch* t = FindTouch(e.id);
    switch (e.type) {
        case InputEvent::Type::TouchDown:
            // A second down for a finger that is already down is treated as a move, so a finger
            // has at most one live touch.
            if (t != nullptr) {
                InputEvent move = e;
                move.type = InputEvent::Type::TouchMove;
                ApplyTouch(move);
                return;
            }
            s.touches.push_back(Touch{e.id, e.position, {0, 0}, e.position, TouchPhase::Began, 1});
            s.beganThisFrame.push_back(e.id);
            return;
        case InputEvent::Type::TouchMove:
            if (t == nullptr) return;
            // A touch is in one phase per frame: moves and lifts that come in
            // the frame it went down (or behind a deferred one) wait a frame.
            if (BeganThisFrame(e.id) || HasDeferred(e.id)) {
                s.deferred.push_back(e);
                return;
            }
            // Adds up, since several moves may arrive in one frame: from x 100 to 103 and then 110
            // gives a delta of 3 + 7 = 10. BeginFrame sets it back to zero.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Moved;
            return;
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel:
            if (t == nullptr) return;
            if (BeganThisFrame(e.id) || HasDeferred(e.id)) {
                s.deferred.push_back(e);
                return;
            }
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return;
        default:
            return;
    }
}

bool ModifierHeld() {
    const auto& held = S().held;
    return held.count(KeyCode::LeftControl) || held.count(KeyCode::RightControl) || held.count(KeyCode::LeftAlt) ||
           held.count(KeyCode::RightAlt);
}

void PinchFingersAt(Vector2 center, float radius, InputEvent::Type type) {
    // The fingers lie on a horizontal line, the radius to either side. Centre (400, 300) with
    // radius 50 puts them at (350, 300) and (450, 300), a distance of 100.
    ApplyTouch({type, PinchFingerA, center - Vector2{radius, 0}, 0, KeyCode::None, {}});
    ApplyTouch({type, PinchFingerB, center + Vector2{radius, 0}, 0, KeyCode::None, {}});
}

void Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::MouseMove:
            s.mouse = e.position;
            s.mousePresent = true;
            if (s.mouseMode == MouseMode::Finger) {
                ApplyTouch(InputEvent::TouchMove(0, e.position));
            } else if (s.mouseMode == MouseMode::ModifierPinch) {
                // Dragging up spreads the fingers (zooms in), down closes them.
                float f = std::exp((e.position.y - s.pressPosition.y) / ModifierPinchPixels);
                // The fingers stay centred on the press point while the exponential scales their
                // distance. 200 pixels up gives a factor of about 2.72 and 200 down about 0.37; it
                // stays positive, so the fingers cannot cross.
                PinchFingersAt(s.pressPosition, Input::EmulatedPinchRadius * f, InputEvent::Type::TouchMove);
            }
            return;
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp: {
            s.mouse = e.position;
            s.mousePresent = true;
            if (e.id < 0 || e.id > 2) return;
            bool isDown = e.type == InputEvent::Type::MouseDown;
            // Repeated downs or ups for the same state are dropped, which keeps the frame marks
            // and the synthetic touches paired.
            if (s.buttons[e.id] == isDown) return;
            s.buttons[e.id] = isDown;
            (isDown ? s.down : s.up)[e.id] = true;
            if (e.id != 0 || !s.mouseAsTouch) return;
            // The wheel pinch uses the same finger ids, so a press during one moves the button
            // state but makes no touch. The mode then stays None and the matching release makes
            // none either.
            if (isDown && s.wheelStep < 0) {
                s.pressPosition = e.position;
                if (ModifierHeld()) {
                    s.mouseMode = MouseMode::ModifierPinch;
                    PinchFingersAt(e.position, Input::EmulatedPinchRadius, InputEvent::Type::TouchDown);
                } else {
                    s.mouseMode = MouseMode::Finger;
                    ApplyTouch(InputEvent::TouchDown(0, e.position));
                }
            } else if (!isDown) {
                if (s.mouseMode == MouseMode::Finger) {
                    ApplyTouch(InputEvent::TouchUp(0, e.position));
                } else if (s.mouseMode == MouseMode::ModifierPinch) {
                    // Computed from the release position, which may differ from the last move, so
                    // the fingers lift where the final distance puts them.
                    float f = std::exp((e.position.y - s.pressPosition.y) / ModifierPinchPixels);
                    PinchFingersAt(s.pressPosition, Input::EmulatedPinchRadius * f, InputEvent::Type::TouchUp);
                }
                s.mouseMode = MouseMode::None;
            }
            return;
        }
        case InputEvent::Type::MouseCancel:
            // The up marks stay unset, so a cancelled press is not reported as a release. The
            // synthetic touches end as Canceled for the same reason.
            for (bool& held : s.buttons) held = false;
            if (s.mouseMode == MouseMode::Finger) {
                ApplyTouch({InputEvent::Type::TouchCancel, 0, s.mouse, 0, KeyCode::None, {}});
            } else if (s.mouseMode == MouseMode::ModifierPinch) {
                PinchFingersAt(s.pressPosition, Input::EmulatedPinchRadius, InputEvent::Type::TouchCancel);
            }
            s.mouseMode = MouseMode::None;
            return;
        case InputEvent::Type::Wheel:
            s.mouse = e.position;
            s.scroll += e.wheel;
            // The same turn counts as plain scroll for this frame and as zoom still to be played.
            // With mouse-as-touch off, it stays a scroll.
            if (s.wheelPinch && s.mouseAsTouch) s.pendingWheel += e.wheel;
            return;
        case InputEvent::Type::KeyDown:
            // The insert succeeds only for a key not yet held, so repeated downs do not count as
            // new presses. A key pressed and let go within one frame ends up in both pressed and
            // released but not in held.
            if (s.held.insert(e.key).second) s.pressed.insert(e.key);
            return;
        case InputEvent::Type::KeyUp:
            if (s.held.erase(e.key) != 0) s.released.insert(e.key);
            return;
        case InputEvent::Type::Text:
            s.typed += e.text;
            return;
        default:
            ApplyTouch(e);
            return;
    }
}

// The wheel becomes a short pinch: fingers down around the cursor, a first
// spread that takes them past any drag threshold, the zoom step itself, and
// up. Four frames per wheel gesture; scrolls meanwhile wait for the next.
void AdvanceWheelPinch() {
    State& s = S();
    if (s.wheelStep < 0) {
        // Waits until the mouse and all fingers are free, because the pinch borrows finger ids 0
        // and 1. Wheel units keep gathering meanwhile.
        if (s.pendingWheel == 0 || s.mouseMode != MouseMode::None || !s.touches.empty()) return;
        float amount = std::clamp(s.pendingWheel, -10.0f, 10.0f);
        // Cleared before the filter is asked, so wheel units it turns down are not played as a
        // zoom later.
        s.pendingWheel = 0;
        // Over a scroll list the wheel scrolls it (this frame's scroll delta).
        if (s.wheelFilter && !s.wheelFilter(s.mouse)) return;
        // Each unit multiplies the zoom, so three units up give WheelZoomPerUnit cubed and three
        // down its reciprocal. The clamp above limits one gesture to ten units.
        s.wheelScale = std::pow(Input::WheelZoomPerUnit, amount);
        s.wheelCenter = s.mouse;
        s.wheelStep = 0;
    }
    // The pre-spread moves each finger 24 pixels outward, so the distance between them grows by 48
    // before the zoom step.
    float spread = Input::EmulatedPinchRadius + WheelPreSpread;
    // One step per frame, because moves in the frame a finger went down would be deferred. Step 2
    // scales the radius step 1 reached, so the distance changes by exactly wheelScale between
    // them; step 3 lifts the fingers in place, adding no travel.
    switch (s.wheelStep) {
        case 0: PinchFingersAt(s.wheelCenter, Input::EmulatedPinchRadius, InputEvent::Type::TouchDown); break;
        case 1: PinchFingersAt(s.wheelCenter, spread, InputEvent::Type::TouchMove); break;
        case 2: PinchFingersAt(s.wheelCenter, spread * s.wheelScale, InputEvent::Type::TouchMove); break;
        case 3: PinchFingersAt(s.wheelCenter, spread * s.wheelScale, InputEvent::Type::TouchUp); break;
        default: break;
    }
    s.wheelStep = s.wheelStep >= 3 ? -1 : s.wheelStep + 1;
}

KeyCode FromSdl(SDL_Keycode k) {
    // The three range mappings rely on letters, digits and function keys being consecutive in
    // KeyCode as they are in SDL: SDLK_c becomes KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        // Keys without a mapping give None, which the SDL pump drops.
        default: return KeyCode::None;
    }
}

}  // namespace

// ---- script -----------------------------------------------------------------

InputScript& InputScript::Add(int frame, InputEvent event) {
    // Negative frames land on frame 0. Events of one frame play in the order they were added.
    events_[std::max(0, frame)].push_back(event);
    return *this;
}

InputScript& InputScript::Tap(int frame, Vector2 position, int holdFrames, int finger) {
    Add(frame, InputEvent::TouchDown(finger, position));
    // The lift comes at least one frame after the touch: a tap at frame 10 with holdFrames 0 lifts
    // at frame 11.
    return Add(frame + std::max(1, holdFrames), InputEvent::TouchUp(finger, position));
}

namespace {
// The frames of a gesture's moves: every frame of a short gesture, and no
// more than MaxGestureMoves spread evenly over a long one, so a day-long drag
// holds a few thousand entries, not one per frame. Calls move(frame, t) with
// t rising to 1 on the last.
template <typename Move>
void GestureMoves(int frame, int steps, Move&& move) {
    const int moves = std::min(steps, InputScript::MaxGestureMoves);
    for (int i = 1; i <= moves; ++i) {
        // Multiplies in 64 bits before dividing, so long gestures do not overflow and the last
        // move falls exactly on steps. With 10 steps and a cap of 4, the offsets would be 2, 5, 7
        // and 10.
        const int at = static_cast<int>(static_cast<long long>(steps) * i / moves);
        // Taken from the rounded frame rather than from i, so the pointer keeps an even speed when
        // moves are unevenly spaced.
        move(frame + at, static_cast<float>(at) / static_cast<float>(steps));
    }
}
}  // namespace

InputScript& InputScript::Drag(int frame, Vector2 from, Vector2 to, int steps, int finger) {
    // At least one step, since GestureMoves divides by it. A drag at frame 10 with 5 steps goes
    // down at 10, moves at 11 to 15 and lifts at 16.
    steps = std::max(1, steps);
    Add(frame, InputEvent::TouchDown(finger, from));
    GestureMoves(frame, steps, [&](int at, float t) { Add(at, InputEvent::TouchMove(finger, Vector2::Lerp(from, to, t))); });
    return Add(frame + steps + 1, InputEvent::TouchUp(finger, to));
}

InputScript& InputScript::MouseDrag(int frame, Vector2 from, Vector2 to, int steps) {
    steps = std::max(1, steps);
    // Sent as mouse events, so they pass through the button state and the touch emulation. The
    // pointer is placed first, then pressed.
    Add(frame, InputEvent::MouseMove(from)).Add(frame, InputEvent::MouseDown(from));
    GestureMoves(frame, steps, [&](int at, float t) { Add(at, InputEvent::MouseMove(Vector2::Lerp(from, to, t))); });
    return Add(frame + steps + 1, InputEvent::MouseUp(to));
}

InputScript& InputScript::Pinch(int frame, Vector2 center, float startDistance, float endDistance, int steps) {
    steps = std::max(1, steps);
    Vector2 half{startDistance * 0.5f, 0};
    Add(frame, InputEvent::TouchDown(0, center - half));
    Add(frame, InputEvent::TouchDown(1, center + half));
    GestureMoves(frame, steps, [&](int at, float t) {
        // Distances are between the fingers, so each sits half of it from the centre. From 100 to
        // 200, halfway gives 150 and offsets of 75.
        const float d = startDistance + (endDistance - startDistance) * t;
        Add(at, InputEvent::TouchMove(0, center - Vector2{d * 0.5f, 0}));
        Add(at, InputEvent::TouchMove(1, center + Vector2{d * 0.5f, 0}));
    });
    Add(frame + steps + 1, InputEvent::TouchUp(0, center - Vector2{endDistance * 0.5f, 0}));
    return Add(frame + steps + 1, InputEvent::TouchUp(1, center + Vector2{endDistance * 0.5f, 0}));
}

InputScript& InputScript::Wheel(int frame, Vector2 position, float amount) {
    // A wheel event does not mark the mouse as present; this move does, and StandaloneInputModule
    // ignores the mouse without it.
    Add(frame, InputEvent::MouseMove(position));
    return Add(frame, InputEvent::Wheel(position, amount));
}

InputScript& InputScript::Key(int frame, KeyCode key) {
    Add(frame, InputEvent::KeyDown(key));
    // Released on the next frame, so the key reads as held for a single frame.
    return Add(frame + 1, InputEvent::KeyUp(key));
}

InputScript& InputScript::Type(int frame, std::string text) {
    return Add(frame, InputEvent::Typed(std::move(text)));
}

InputScript& InputScript::Action(int frame, ScriptAction action) {
    actions_[std::max(0, frame)].push_back(std::move(action));
    return *this;
}

const std::vector<ScriptAction>* InputScript::ActionsFor(int frame) const {
    auto it = actions_.find(frame);
    return it == actions_.end() ? nullptr : &it->second;
}

std::size_t InputScript::StoredEvents() const {
    std::size_t n = 0;
    // Counts input events; actions are stored apart and not included.
    for (const auto& [frame, events] : events_) n += events.size();
    return n;
}

int InputScript::LastFrame() const {
    // The maps are ordered by frame, so the last key is the latest. A script with neither events
    // nor actions gives -1.
    int last = events_.empty() ? -1 : events_.rbegin()->first;
    if (!actions_.empty()) last = std::max(last, actions_.rbegin()->first);
    return last;
}

const std::vector<InputEvent>* InputScript::EventsFor(int frame) const {
    auto it = events_.find(frame);
    return it == events_.end() ? nullptr : &it->second;
}

// ---- input ------------------------------------------------------------------

void Input::BeginFrame() {
    State& s = S();
    // Must run before the phases are reset below, or lifted touches would turn Stationary and live
    // on.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Has to be empty before deferred events are applied, or they would be put off again.
    s.beganThisFrame.clear();
    for (int i = 0; i < 3; ++i) s.down[i] = s.up[i] = false;
    s.scroll = 0;
    s.pressed.clear();
    s.released.clear();
    s.typed.clear();

    // The frame's events in a list kept between frames (it trades places
    // with the deferred list), so a frame allocates nothing once warm.
    std::vector<InputEvent>& events = s.frameEvents;
    events.clear();
    // Leaves the deferred list empty to take what this frame puts off, while last frame's deferred
    // events go first.
    events.swap(s.deferred);
    std::vector<ScriptAction> actions;
    if (s.script) {
        if (const auto* scripted = s.script->EventsFor(s.scriptFrame))
            events.insert(events.end(), scripted->begin(), scripted->end());
        // Copied because the actions run after the events, and a handler that calls Play may
        // release the script that owns them.
        if (const auto* scripted = s.script->ActionsFor(s.scriptFrame)) actions = *scripted;
        ++s.scriptFrame;
    }
    events.insert(events.end(), s.queue.begin(), s.queue.end());
    s.queue.clear();
    for (const auto& e : events) Apply(e);
    // Runs after the events so that it sees this frame's cursor, wheel units and touches.
    AdvanceWheelPinch();
    // Actions come last and so find the frame's input already applied.
    if (s.actionHandler)
        for (const ScriptAction& action : actions) s.actionHandler(action);
}

void Input::SetWheelPinchFilter(const void* owner, std::function<bool(Vector2)> zoomsAt) {
    State& s = S();
    if (!zoomsAt) {
        // An owner can clear only its own filter. If a newer owner has replaced it, the old one's
        // late clean-up leaves the new filter in place.
        if (s.wheelFilterOwner != owner) return;
        s.wheelFilterOwner = nullptr;
        s.wheelFilter = nullptr;
        return;
    }
    s.wheelFilterOwner = owner;
    s.wheelFilter = std::move(zoomsAt);
}

void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }

void Input::SetScriptActionHandler(std::function<void(const ScriptAction&)> handler) {
    S().actionHandler = std::move(handler);
}

void Input::Play(std::shared_ptr<const InputScript> script) {
    // Playback starts with frame 0 at the next BeginFrame; a null script stops it.
    S().script = std::move(script);
    S().scriptFrame = 0;
}

bool Input::ScriptFinished() {
    const State& s = S();
    // With a last frame of 5, this turns true once BeginFrame has played frame 5 and the counter
    // stands at 6. An empty script is finished at once.
    return !s.script || s.scriptFrame > s.script->LastFrame();
}

bool Input::ScriptScreenshotNextFrame() {
    const State& s = S();
    if (!s.script) return false;
    // The counter already points at the coming frame, so this looks ahead without advancing the
    // script.
    const auto* actions = s.script->ActionsFor(s.scriptFrame);
    return actions != nullptr && std::any_of(actions->begin(), actions->end(), [](const ScriptAction& a) {
        return a.type == ScriptAction::Type::Screenshot;
    });
}

void Input::Reset() {
    Engine* engine = S().engine;
    EventToken hook = S().hook;
    // The wheel filter belongs to a live input module, which clears it itself.
    const void* filterOwner = S().wheelFilterOwner;
    auto filter = std::move(S().wheelFilter);
    // Everything not saved above returns to its default, including the script, queued events,
    // action handler and emulation switches. The engine and hook survive so that Detach can still
    // remove the hook.
    S() = State{};
    S().engine = engine;
    S().hook = hook;
    S().wheelFilterOwner = filterOwner;
    S().wheelFilter = std::move(filter);
}

void Input::Attach(Engine& engine) {
    // Drops an earlier hook first; two hooks would run BeginFrame twice per frame and wipe the
    // pressed and released marks.
    Detach();
    S().engine = &engine;
    S().hook = engine.AddFrameHook(FramePhase::EarlyUpdate, [] {
        // Without SDL video there is nothing to pump, yet BeginFrame still runs, so scripts and
        // queued events work there too.
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) PumpSdlEvents();
        BeginFrame();
    });
}

void Input::Detach() {
    State& s = S();
    // The hook is removed only while its engine is still the current one; otherwise the stored
    // pointer is just forgotten.
    if (s.engine != nullptr && s.hook != 0 && Engine::Current() == s.engine) s.engine->RemoveFrameHook(s.hook);
    s.engine = nullptr;
    s.hook = 0;
}

void Input::PumpSdlEvents() {
    State& s = S();
    SDL_Event e;
    // Window pixels may differ from drawing pixels on dense screens.
    auto toScreen = [](int x, int y) {
        SDL_Window* window = SDL_GetMouseFocus();
        float kx = 1, ky = 1;
        if (window != nullptr) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            if (ww > 0 && wh > 0) {
                kx = static_cast<float>(Screen::Width()) / static_cast<float>(ww);
                ky = static_cast<float>(Screen::Height()) / static_cast<float>(wh);
            }
        }
        // SDL counts y down from the top, while this input counts it up from the bottom. In an
        // 800x600 window with a 1600x1200 screen, (100, 50) becomes (200, 1100).
        return Vector2{static_cast<float>(x) * kx, static_cast<float>(Screen::Height()) - static_cast<float>(y) * ky};
    };
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // A minimised window is a game in the background: it saves
                // and stops as a phone app would, and resumes on restore.
                if (s.engine != nullptr) {
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) s.engine->SetPaused(true);
                    else if (e.window.event == SDL_WINDOWEVENT_RESTORED) s.engine->SetPaused(false);
                }
                // The release of a press held as the focus left goes to the
                // other window; a press still down would swallow the next click.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
                    (s.sdlButtons[0] || s.sdlButtons[1] || s.sdlButtons[2])) {
                    for (bool& held : s.sdlButtons) held = false;
                    Queue(InputEvent::MouseCancel());
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events under this id. The finger events below
                // already cover them, so they would count twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                s.sdlPointer = toScreen(e.motion.x, e.motion.y);
                s.sdlPointerKnown = true;
                Queue(InputEvent::MouseMove(s.sdlPointer));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0, right is 1, and the middle and any further buttons share 2.
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Vector2 p = toScreen(e.button.x, e.button.y);
                s.sdlPointer = p;
                s.sdlPointerKnown = true;
                s.sdlButtons[button] = e.type == SDL_MOUSEBUTTONDOWN;
                Queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(p, button) : InputEvent::MouseUp(p, button));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float amount = static_cast<float>(e.wheel.y);
                // SDL sets the flipped direction when the system reverses scrolling; negating
                // restores the usual sign.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
                // Where SDL saw the pointer: moves queued in this pump are not
                // applied yet, and the frame's position would pull it back.
                Queue(InputEvent::Wheel(s.sdlPointerKnown ? s.sdlPointer : s.mouse, amount));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id;
                auto it = s.sdlFingers.find(e.tfinger.fingerId);
                if (it != s.sdlFingers.end()) {
                    id = it->second;
                } else {
                    id = 0;
                    // Searches for the lowest id not in use, since SDL's own ids can be any
                    // number. With 0 and 1 taken and 0 lifted, the next finger gets 0.
                    for (bool taken = true; taken; ++id) {
                        taken = false;
                        for (const auto& [sdlId, used] : s.sdlFingers) taken = taken || used == id;
                        if (!taken) break;
                    }
                    s.sdlFingers[e.tfinger.fingerId] = id;
                }
                // SDL gives finger positions as fractions of the window with y down, so y is
                // flipped and scaled: 0.25 on a height of 1000 gives 750.
                Vector2 p{e.tfinger.x * static_cast<float>(Screen::Width()),
                          (1.0f - e.tfinger.y) * static_cast<float>(Screen::Height())};
                if (e.type == SDL_FINGERDOWN) Queue(InputEvent::TouchDown(id, p));
                else if (e.type == SDL_FINGERMOTION) Queue(InputEvent::TouchMove(id, p));
                else {
                    Queue(InputEvent::TouchUp(id, p));
                    // Frees the small id for the next finger that lands.
                    s.sdlFingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat != 0) break;
                KeyCode key = FromSdl(e.key.keysym.sym);
                if (key == KeyCode::None) break;
                Queue(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
                break;
            }
            case SDL_TEXTINPUT:
                Queue(InputEvent::Typed(e.text.text));
                break;
            default:
                break;
        }
    }
}

// Includes touches that ended or were cancelled in this frame; they go at the next BeginFrame.
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which BeginFrame and Reset change, so callers that may trigger either
// while iterating should copy it.
const std::vector<Touch>& Input::Touches() { return S().touches; }
Vector2 Input::MousePosition() { return S().mouse; }
bool Input::MousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().up[b]; }
float Input::MouseScrollDelta() { return S().scroll; }
bool Input::GetKey(KeyCode key) { return S().held.count(key) != 0; }
bool Input::GetKeyDown(KeyCode key) { return S().pressed.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return S().released.count(key) != 0; }
const std::string& Input::TextInput() { return S().typed; }
void Input::SetMouseAsTouch(bool enabled) { S().mouseAsTouch = enabled; }
bool Input::MouseAsTouch() { return S().mouseAsTouch; }
void Input::SetWheelPinch(bool enabled) { S().wheelPinch = enabled; }
bool Input::WheelPinch() { return S().wheelPinch; }

namespace {
// The constant exists so that the registration runs during static initialisation.
const bool registeredReset = GlobalState::Register("Input", [] { Input::Reset(); });
}  // namespace

}  // namespace Korv
