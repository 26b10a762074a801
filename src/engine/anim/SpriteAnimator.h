#pragma once
// A frame-by-frame animation state machine for one animated object: states
// of sprite frames, moved between by named triggers and booleans or by a
// state's end, calling named methods of the object and playing named sounds
// at keyed frames. The sprites go to the object's SpriteRenderer.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"

namespace Korv {

class SpriteRenderer;

// Something keyed at a frame: a named call with an int argument, or a sound.
struct AnimationKey {
    int frame = 0;
    std::string call;
    int intParameter = 0;
    std::string sound;
};

struct AnimationState {
    std::string name;
    std::vector<SpritePtr> frames;
    float frameSeconds = 0.1f;
    bool loop = true;
    // A state that does not loop moves here after its last frame (none: it stays).
    std::string next;
    std::vector<AnimationKey> keys;
};

// From a state (empty: any state) to another, on a trigger, or while a bool
// has the value given.
struct AnimationTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

// Lets an animation's keyed sounds play, or holds them back (the object's
// owner is not in focus, or a sound of its own takes over).
class AnimationSfxTrigger : public Component {
public:
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    void SetPlayer(std::function<void(const std::string&)> player) { _player = std::move(player); }
    void PlaySound(const std::string& sound) {
        if (_active && _player) _player(sound);
    }

private:
    bool _active = true;
    std::function<void(const std::string&)> _player;
};

class SpriteAnimator : public Component {
public:
    using Call = std::function<void(int)>;

    // The parameter's identifier, the same for the same name.
    static int StringToHash(const std::string& name);

    void AddState(AnimationState state);
    void AddTransition(AnimationTransition transition);
    void SetCall(const std::string& name, Call call) { _calls[name] = std::move(call); }
    void SetTarget(SpriteRenderer* target);
    // Frames run on unscaled time (popups over a paused game).
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }

    void SetTrigger(const std::string& name) { _triggers[StringToHash(name)] = true; }
    void SetTrigger(int hash) { _triggers[hash] = true; }
    void ResetTrigger(int hash) { _triggers.erase(hash); }
    bool IsTriggerSet(int hash) const { return _triggers.count(hash) > 0; }
    void SetBool(int hash, bool value) { _bools[hash] = value; }
    void SetBool(const std::string& name, bool value) { _bools[StringToHash(name)] = value; }
    bool GetBool(int hash) const;

    // Starts a state from its first frame, dropping waiting triggers.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    int CurrentFrame() const { return _frame; }
    // Runs the machine by this many seconds (Update does it each frame).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    const AnimationState* State() const;
    void Enter(std::size_t index);
    void ShowFrame();
    void FireKeys(int frame);
    bool TakeTransition();

    std::vector<AnimationState> _states;
    std::vector<AnimationTransition> _transitions;
    std::map<std::string, Call> _calls;
    std::map<int, bool> _triggers;
    std::map<int, bool> _bools;
    WeakRef<SpriteRenderer> _target;
    std::size_t _state = 0;
    int _frame = 0;
    float _frameTime = 0;
    bool _unscaled = false;
    bool _started = false;
};

}  // namespace Korv
