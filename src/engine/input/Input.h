#pragma once
// The player's touches, mouse and keys, one consistent picture per frame.
// Events arrive from SDL (a window), from scripted streams (headless tests)
// or from Queue; BeginFrame applies them at the start of each frame. Screen
// positions are pixels with the origin at the bottom-left, like cameras'.
//
// On the desktop the mouse also acts as finger 0, so touch-driven views (the
// island's pinch) work with a mouse; the wheel, or a drag with Ctrl or Alt
// held, becomes a two-finger pinch around the cursor.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Korv {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 rawPosition;  // where it went down
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct InputEvent {
    // MouseCancel: the window lost the focus, so the buttons it holds are let go
    // without a click (the release goes to whichever window took the focus).
    enum class Type { MouseMove, MouseDown, MouseUp, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text,
                      MouseCancel };
    Type type = Type::MouseMove;
    int id = 0;             // mouse button (0 left, 1 right, 2 middle) or finger id
    Vector2 position;       // screen pixels, bottom-left origin
    float wheel = 0;        // vertical scroll, positive away from the player
    KeyCode key = KeyCode::None;
    std::string text;       // typed text (UTF-8), as the keyboard composed it

    static InputEvent MouseMove(Vector2 p) { return {Type::MouseMove, 0, p, 0, KeyCode::None, {}}; }
    static InputEvent MouseDown(Vector2 p, int button = 0) { return {Type::MouseDown, button, p, 0, KeyCode::None, {}}; }
    static InputEvent MouseUp(Vector2 p, int button = 0) { return {Type::MouseUp, button, p, 0, KeyCode::None, {}}; }
    static InputEvent MouseCancel() { return {Type::MouseCancel, 0, {}, 0, KeyCode::None, {}}; }
    static InputEvent Wheel(Vector2 p, float amount) { return {Type::Wheel, 0, p, amount, KeyCode::None, {}}; }
    static InputEvent TouchDown(int finger, Vector2 p) { return {Type::TouchDown, finger, p, 0, KeyCode::None, {}}; }
    static InputEvent TouchMove(int finger, Vector2 p) { return {Type::TouchMove, finger, p, 0, KeyCode::None, {}}; }
    static InputEvent TouchUp(int finger, Vector2 p) { return {Type::TouchUp, finger, p, 0, KeyCode::None, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, 0, {}, 0, k, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, 0, {}, 0, k, {}}; }
    static InputEvent Typed(std::string text) { return {Type::Text, 0, {}, 0, KeyCode::None, std::move(text)}; }
};

// What a script asks of the game beyond input: a screenshot, leaving the
// game, or a time in the background.
struct ScriptAction {
    enum class Type { Screenshot, Quit, Pause, DeepLink };
    Type type = Type::Quit;
    std::string file;      // Screenshot; the link of DeepLink
    double seconds = 0;    // Pause: how long the game stays in the background
    int line = 0;          // where the script asked for it
};

// How a script's text is read: the frame length that turns times into
// frames, and the screen height that turns top-left pixels into the
// bottom-left ones input uses.
struct InputScriptSettings {
    double stepSeconds = 1.0 / 60.0;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// A timed list of input events for headless runs: events are given for frame
// numbers counted from the first frame after Input::Play.
class InputScript {
public:
    // Whole-script limits: the frames of every command together (so frame
    // numbers never overflow), and the moves one gesture stores.
    static constexpr long MaxFrames = 100'000'000;
    static constexpr int MaxGestureMoves = 2048;

    // Reads a script, one command a line ("#" starts a comment); see
    // docs/input-script.md. On a fault returns nothing and sets error to
    // "file:line: message".
    static std::optional<InputScript> Parse(std::string_view text, const std::string& fileName,
                                            const InputScriptSettings& settings, std::string& error);

    InputScript& Action(int frame, ScriptAction action);
    const std::vector<ScriptAction>* ActionsFor(int frame) const;
    // The frame after the last command of a parsed script.
    int EndFrame() const { return endFrame_; }

    InputScript& Add(int frame, InputEvent event);
    // Finger down on `frame`, up `holdFrames` frames later, not moving.
    InputScript& Tap(int frame, Vector2 position, int holdFrames = 1, int finger = 0);
    // Down at `from` on `frame`, moves in `steps` even frames to `to`, up one frame later.
    InputScript& Drag(int frame, Vector2 from, Vector2 to, int steps, int finger = 0);
    // The same with the mouse: moved to `from` and pressed, then released at `to`.
    InputScript& MouseDrag(int frame, Vector2 from, Vector2 to, int steps);
    // Two fingers around `center` going from `startDistance` to `endDistance`
    // apart (horizontally) over `steps` frames, then up.
    InputScript& Pinch(int frame, Vector2 center, float startDistance, float endDistance, int steps);
    InputScript& Wheel(int frame, Vector2 position, float amount);
    InputScript& Key(int frame, KeyCode key);
    // Text typed on `frame`, as a keyboard's text input gives it.
    InputScript& Type(int frame, std::string text);

    const std::vector<InputEvent>* EventsFor(int frame) const;
    int LastFrame() const;
    // How many events the script holds, whatever frames they fall on.
    std::size_t StoredEvents() const;

private:
    std::map<int, std::vector<InputEvent>> events_;
    std::map<int, std::vector<ScriptAction>> actions_;
    int endFrame_ = 0;
};

class Input {
public:
    // Pixel radius of each finger of the synthetic mouse pinch and the wheel's
    // zoom factor per scroll unit.
    static constexpr float EmulatedPinchRadius = 120.0f;
    static constexpr float WheelZoomPerUnit = 1.1f;

    // Applies the events since the last frame. Called by the engine hook
    // (Attach) at the start of each frame; tests may call it directly.
    static void BeginFrame();
    // Adds an event for the next BeginFrame; safe from the main thread only.
    static void Queue(const InputEvent& event);
    // Plays a script from the next frame on (replacing one that plays).
    static void Play(std::shared_ptr<const InputScript> script);
    static bool ScriptFinished();
    // Whether the playing script takes a screenshot at the start of the next
    // frame: that picture is the frame drawn now.
    static bool ScriptScreenshotNextFrame();
    // Called, after the frame's input is applied, with each action the
    // playing script gives for the frame.
    static void SetScriptActionHandler(std::function<void(const ScriptAction&)> handler);
    // Forgets every touch, key and pending event, and the settings below.
    static void Reset();

    // Runs BeginFrame in the engine's early-update phase; with a window also
    // pumps SDL's events (and quits the application on a window close).
    static void Attach(Engine& engine);
    static void Detach();
    // Reads SDL's pending events into the queue (a window is needed).
    static void PumpSdlEvents();

    // Touches (real, and the mouse and pinch emulation while they act).
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static Vector2 MousePosition();
    static bool MousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Vertical wheel scroll of this frame.
    static float MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The text typed this frame (UTF-8), in order; empty when none. Keys
    // that edit (backspace, arrows, return) come as keys, not here.
    static const std::string& TextInput();
    // The platform back button: Escape on the desktop.
    static bool BackButtonPressed() { return GetKeyDown(KeyCode::Escape); }

    static void SetMouseAsTouch(bool enabled);
    static bool MouseAsTouch();
    static void SetWheelPinch(bool enabled);
    static bool WheelPinch();
    // Asked with the cursor position before a wheel becomes a pinch; false
    // leaves the wheel to the pointer module's scroll (a list under the
    // cursor). One owner at a time; clearing takes the owner that set it.
    static void SetWheelPinchFilter(const void* owner, std::function<bool(Vector2)> zoomsAt);
};

}  // namespace Korv
