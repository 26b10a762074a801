#pragma once
// One character of a waving text: when its jump starts, how long it takes
// and how far into it the character is.
#include <cstdint>

namespace Korv {

class TextAnimationCharacterData {
public:
    TextAnimationCharacterData(std::uint32_t character, float startTime, float duration);

    // (time - start) / duration, clamped to 0..1.
    void UpdateProgress(float time);
    void Reset() { Progress = 0; }

    float StartTime() const { return _startTime; }
    float Duration() const { return _duration; }

    float Progress = 0;
    // 0 for white space (which owns no vertices in a text's mesh), 4 otherwise.
    std::int32_t VertexCount = 4;

private:
    float _startTime;
    float _duration;
};

}  // namespace Korv
