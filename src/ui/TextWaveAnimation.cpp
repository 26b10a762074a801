/*
 * Makes a looping wave by keeping one timing record per shown character and shifting that
 * character's vertices vertically. Play builds the records and starts a routine that advances the
 * shared clock and marks the text's vertices dirty; ModifyMesh then reads the records when the
 * mesh is rebuilt. A layout change rebuilds the records, and disabling or destroying the component
 * drops them. Initialize has to come before Play.
 */
#include "ui/TextWaveAnimation.h"

#include "core/Log.h"
#include "core/Utf.h"
#include "engine/Time.h"
#include "engine/ui/TextGenerator.h"

namespace Korv {

bool TextWaveAnimation::IsPlaying() const { return _updateTimeRoutine.IsRunning(); }

void TextWaveAnimation::Play() {
    if (!_timing) {
        Log::Warning("TextWaveAnimation was not Initialized before Play was called.");
        return;
    }
    BuildCharactersData();
    // Clearing the flag also cancels an earlier Stop whose wave is still running; the animated
    // time is kept, so that wave goes on from where it was.
    _stopPlaying = false;
    ListenToLayout(true);
    StartUpdateRoutine();
}

void TextWaveAnimation::Stop() {
    _stopPlaying = true;
    ListenToLayout(false);
}

void TextWaveAnimation::BuildCharactersData() {
    _charactersData.clear();
    UI::Text* text = _textElement.Get();
    std::string shown = text ? text->GetText() : std::string();
    // Tags of rich text are not drawn, so they own no characters of the wave.
    if (text && text->SupportRichText()) shown = UI::StripRichText(shown);
    int k = 0;
    // Counts code points, not bytes, so a letter of two UTF-8 bytes still takes one delay.
    for (char32_t c : Utf::CodePoints(shown)) {
        _charactersData.emplace_back(static_cast<std::uint32_t>(c), _delayBetweenCharacters * static_cast<float>(k),
                                     _animationDuration);
        ++k;
    }
    // With the default delay of 0.1 and duration of 1, five characters start at 0 to 0.4 and the
    // total is 0.1 x 5 + 1 = 1.5 seconds.
    _totalAnimationDuration = _delayBetweenCharacters * static_cast<float>(k) + _animationDuration;
}

Routine TextWaveAnimation::UpdateTimeRoutine(TextWaveAnimation* self) {
    bool first = true;
    while (true) {
        // A stop request is only looked at here, so the wave and its loop delay run out first: 1.5
        // + 3 = 4.5 seconds for five characters at the default settings.
        if (!first && self->_totalAnimatedTime >= self->_totalAnimationDuration + self->_loopDelay) {
            self->_totalAnimatedTime = 0;
            for (auto& data : self->_charactersData) data.Reset();
            if (self->_stopPlaying) {
                self->ListenToLayout(false);
                self->ResetState();
                self->_updateTimeRoutine = {};
                // The records are gone by now, so ModifyMesh adds no offsets in this last rebuild
                // and the characters return to their places.
                if (UI::Text* text = self->_textElement.Get()) text->SetVerticesDirty();
                co_return;
            }
        }
        first = false;
        const double scale = self->_timing ? self->_timing->GetTimeScale(DeltaTimeType::Animation) : 1.0;
        self->_totalAnimatedTime += static_cast<float>(Time::UnscaledDeltaTime() * scale);
        for (auto& data : self->_charactersData) data.UpdateProgress(self->_totalAnimatedTime);
        if (UI::Text* text = self->_textElement.Get()) text->SetVerticesDirty();
        co_yield nullptr;
    }
}

void TextWaveAnimation::StartUpdateRoutine() {
    StopUpdateRoutine();
    _updateTimeRoutine = StartRoutine(UpdateTimeRoutine(this).Named("TextWaveAnimation.UpdateTime"));
}

void TextWaveAnimation::StopUpdateRoutine() {
    if (_updateTimeRoutine) StopRoutine(_updateTimeRoutine);
    _updateTimeRoutine = {};
}

void TextWaveAnimation::ListenToLayout(bool listen) {
    UI::Text* text = _textElement.Get();
    _layoutSubscription.Reset();
    if (listen && text) _layoutSubscription = text->DirtyLayoutCallback.Subscribe([this] { OnLayoutChanged(); });
}

void TextWaveAnimation::OnLayoutChanged() {
    // The animated time is not reset, so the new records join the wave at the point it had
    // reached.
    StopUpdateRoutine();
    BuildCharactersData();
    StartUpdateRoutine();
}

void TextWaveAnimation::ModifyMesh(UI::VertexHelper& vh) {
    if (!IsActive() || vh.CurrentVertCount() == 0 || _charactersData.empty()) return;
    const int count = vh.CurrentVertCount();
    int index = 0;
    UI::UIVertex vertex;
    for (const auto& data : _charactersData) {
        const float offset = _curve.Evaluate(data.Progress) * _characterYOffset;
        // Vertices are taken in mesh order, VertexCount for each record; vertices past the last
        // record keep their position.
        for (int v = 0; v < data.VertexCount && index < count; ++v, ++index) {
            vh.PopulateUIVertex(vertex, index);
            vertex.position.y += offset;
            vh.SetUIVertex(vertex, index);
        }
        if (index >= count) break;
    }
}

void TextWaveAnimation::ResetState() {
    _charactersData.clear();
    _totalAnimatedTime = 0;
}

void TextWaveAnimation::StopAndReset() {
    StopUpdateRoutine();
    ListenToLayout(false);
    ResetState();
}

void TextWaveAnimation::OnDisable() {
    StopAndReset();
    UI::BaseMeshEffect::OnDisable();
}

void TextWaveAnimation::OnDestroy() {
    StopAndReset();
    UI::BaseMeshEffect::OnDestroy();
}

}  // namespace Korv
