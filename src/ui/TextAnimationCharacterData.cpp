/*
 * Tracks one character's progress through its jump, from a start time and a duration in the same
 * unit as the time passed in.
 */
#include "ui/TextAnimationCharacterData.h"

#include <algorithm>

namespace Korv {

namespace {

bool IsWhiteSpace(std::uint32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
        case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            // Covers the run of Unicode spaces from 0x2000 up to and including the zero-width
            // space 0x200B.
            return c >= 0x2000 && c <= 0x200B;
    }
}

}  // namespace

TextAnimationCharacterData::TextAnimationCharacterData(std::uint32_t character, float startTime, float duration)
    : VertexCount(IsWhiteSpace(character) ? 0 : 4), _startTime(startTime), _duration(duration) {}

void TextAnimationCharacterData::UpdateProgress(float time) {
    // A jump of no length is over as soon as it starts.
    if (_duration <= 0) {
        Progress = time >= _startTime ? 1.0f : 0.0f;
        return;
    }
    // Start 0.5 and duration 0.25 at time 0.6 give 0.1 / 0.25 = 0.4.
    Progress = std::clamp((time - _startTime) / _duration, 0.0f, 1.0f);
}

}  // namespace Korv
