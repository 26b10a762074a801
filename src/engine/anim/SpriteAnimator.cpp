/*
 * Runs the state machine from Update through Advance, which first takes transitions, then fires
 * the frame 0 keys of a newly entered state, then spends the elapsed time on frames. Enter is the
 * one place that changes state: it resets the frame and clock and shows the first sprite, but
 * leaves the keys to the next Advance. Keyed calls may change the state from inside FireKeys, so
 * the code around it compares the state index or fetches the state again before going on.
 */
#include "engine/anim/SpriteAnimator.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

namespace Korv {

int SpriteAnimator::StringToHash(const std::string& name) {
    // The mask keeps the result a non-negative int. std::hash only promises equal results within
    // one run of the program, so these values must not be saved or written as constants.
    return static_cast<int>(std::hash<std::string>{}(name) & 0x7FFFFFFF);
}

void SpriteAnimator::AddState(AnimationState state) {
    _states.push_back(std::move(state));
    // The first state added becomes the starting state at once.
    if (_states.size() == 1) Enter(0);
}

void SpriteAnimator::AddTransition(AnimationTransition transition) { _transitions.push_back(std::move(transition)); }

void SpriteAnimator::SetTarget(SpriteRenderer* target) {
    _target = target;
    ShowFrame();
}

bool SpriteAnimator::GetBool(int hash) const {
    auto it = _bools.find(hash);
    // A bool that was never set reads as false, so a transition waiting for false can fire on it.
    return it != _bools.end() && it->second;
}

const AnimationState* SpriteAnimator::State() const { return _state < _states.size() ? &_states[_state] : nullptr; }

const std::string& SpriteAnimator::CurrentState() const {
    static const std::string none;
    const AnimationState* s = State();
    return s ? s->name : none;
}

void SpriteAnimator::Play(const std::string& state) {
    // Triggers are dropped even when no state has the name; the current state then runs on. Bools
    // are kept.
    _triggers.clear();
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == state) {
            Enter(i);
            return;
        }
}

void SpriteAnimator::Enter(std::size_t index) {
    _state = index;
    _frame = 0;
    _frameTime = 0;
    // Makes the next Advance fire the keys of frame 0, also when the same state is entered again.
    _started = false;
    ShowFrame();
}

void SpriteAnimator::ShowFrame() {
    const AnimationState* s = State();
    SpriteRenderer* target = _target.Get();
    if (!s || !target || s->frames.empty()) return;
    target->SetSprite(s->frames[static_cast<std::size_t>(_frame) % s->frames.size()]);
}

// Needs a current state, which Advance ensures by returning early when there are none. A key may
// hold both a sound and a call; the sound goes first.
void SpriteAnimator::FireKeys(int frame) {
    // Copied: a call may enter another state of this machine.
    const std::vector<AnimationKey> keys = State()->keys;
    const std::size_t state = _state;
    for (const AnimationKey& key : keys) {
        if (key.frame != frame) continue;
        if (!key.sound.empty())
            if (auto* sfx = GetGameObject()->GetComponent<AnimationSfxTrigger>()) sfx->PlaySound(key.sound);
        if (!key.call.empty()) {
            auto it = _calls.find(key.call);
            if (it != _calls.end() && it->second) it->second(key.intParameter);
        }
        // The remaining keys belong to the state just left, so they are dropped.
        if (_state != state) return;
    }
}

// Transitions are tried in the order they were added, and the first that fires wins.
bool SpriteAnimator::TakeTransition() {
    const std::string& current = CurrentState();
    for (const AnimationTransition& t : _transitions) {
        if (!t.from.empty() && t.from != current) continue;
        // A transition from any state does not re-enter its own target, or one on a bool would
        // restart it at each step. Naming the state in from does allow a restart.
        if (t.to == current && t.from.empty()) continue;
        bool fires = false;
        if (!t.trigger.empty()) {
            auto it = _triggers.find(StringToHash(t.trigger));
            fires = it != _triggers.end();
            // With both conditions given, a trigger whose bool does not match is not used up and
            // waits for a later step.
            if (fires && !t.boolName.empty()) fires = GetBool(StringToHash(t.boolName)) == t.boolValue;
            if (fires) _triggers.erase(it);
        } else if (!t.boolName.empty()) {
            fires = GetBool(StringToHash(t.boolName)) == t.boolValue;
        }
        if (!fires) continue;
        for (std::size_t i = 0; i < _states.size(); ++i)
            if (_states[i].name == t.to) {
                Enter(i);
                return true;
            }
        return false;
    }
    return false;
}

void SpriteAnimator::Advance(float seconds) {
    if (_states.empty()) return;
    // A few transitions per step at most, so two states that lead to each
    // other on a bool cannot spin.
    for (int i = 0; i < 4 && TakeTransition(); ++i) {
    }
    const AnimationState* s = State();
    if (!_started) {
        _started = true;
        FireKeys(0);
        s = State();
    }
    if (!s || s->frames.empty()) return;
    _frameTime += seconds;
    // A long step passes several frames: at 0.1 s per frame, 0.25 s moves on two and keeps 0.05 s
    // for the next step. A frame time of 0 or less holds the frame.
    while (s && _frameTime >= s->frameSeconds && s->frameSeconds > 0) {
        _frameTime -= s->frameSeconds;
        const int count = static_cast<int>(s->frames.size());
        if (_frame + 1 < count) {
            ++_frame;
            ShowFrame();
            const std::size_t state = _state;
            FireKeys(_frame);
            if (_state != state) return;
        } else if (s->loop) {
            _frame = 0;
            ShowFrame();
            FireKeys(0);
        } else {
            // The end of a state that does not loop: keyed at its frame count.
            const std::size_t state = _state;
            // With three frames (0 to 2), keys at frame 3 fire once frame 2 has been shown for its
            // full time.
            FireKeys(count);
            if (_state != state) return;
            if (s->next.empty()) {
                _frameTime = 0;
                return;
            }
            for (std::size_t i = 0; i < _states.size(); ++i)
                if (_states[i].name == s->next) {
                    Enter(i);
                    break;
                }
            return;
        }
        s = State();
    }
}

void SpriteAnimator::Update() { Advance(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

}  // namespace Korv
