#pragma once
// A mesh effect that makes the characters of a text jump one after the
// other in a repeating wave: each character follows the curve over its jump,
// the next one starts a little later, and after a full wave the text rests
// before the next.
#include <vector>

#include "core/services/Timing.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "ui/TextAnimationCharacterData.h"

namespace Korv {

class TextWaveAnimation : public UI::BaseMeshEffect {
public:
    // The game's time groups; the wave runs on the animation group's speed.
    void Initialize(Timing& timing) { _timing = &timing; }
    void Play();
    // The current wave finishes; then the animation stops and resets.
    void Stop();

    void ModifyMesh(UI::VertexHelper& vh) override;

    // Authored settings.
    void SetTextElement(UI::Text* text) { _textElement = text; }
    UI::Text* TextElement() const { return _textElement.Get(); }
    void SetCurve(AnimationCurve curve) { _curve = std::move(curve); }
    void SetCharacterYOffset(float offset) { _characterYOffset = offset; }
    void SetDelayBetweenCharacters(float seconds) { _delayBetweenCharacters = seconds; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    void SetLoopDelay(float seconds) { _loopDelay = seconds; }

    const std::vector<TextAnimationCharacterData>& CharactersData() const { return _charactersData; }
    float TotalAnimationDuration() const { return _totalAnimationDuration; }
    float TotalAnimatedTime() const { return _totalAnimatedTime; }
    bool IsPlaying() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Routine UpdateTimeRoutine(TextWaveAnimation* self);
    void BuildCharactersData();
    void StartUpdateRoutine();
    void StopUpdateRoutine();
    void ListenToLayout(bool listen);
    void OnLayoutChanged();
    // Clears the data and the time; the routine is stopped by the caller.
    void ResetState();
    void StopAndReset();

    WeakRef<UI::Text> _textElement;
    AnimationCurve _curve;
    float _characterYOffset = 100;
    float _delayBetweenCharacters = 0.1f;
    float _animationDuration = 1;
    float _loopDelay = 3;
    std::vector<TextAnimationCharacterData> _charactersData;
    RoutineHandle _updateTimeRoutine;
    Timing* _timing = nullptr;
    float _totalAnimationDuration = 0;
    float _totalAnimatedTime = 0;
    bool _stopPlaying = false;
    Subscription _layoutSubscription;
};

}  // namespace Korv
