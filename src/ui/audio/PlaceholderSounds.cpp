#include "ui/audio/PlaceholderSounds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "ui/audio/AudioPlaybackEngine.h"

namespace Korv {

namespace {

// Semitones of a major pentatonic scale: tones that never clash.
constexpr int Pentatonic[] = {0, 2, 4, 7, 9};

// Steps of the scale from middle C; the highest used stays below a third of
// the sample rate, so the tones do not alias.
float NoteFrequency(int step) {
    const int octave = step / 5;
    const int semitone = Pentatonic[step % 5] + 12 * octave;
    return 440.0f * std::pow(2.0f, static_cast<float>(semitone - 9) / 12.0f);
}

// A plucked tone: a sine with its octave, a fast attack and an exponential decay.
void AddTone(std::vector<float>& out, float start, float seconds, float frequency, float gain) {
    const int first = static_cast<int>(start * PlaceholderSounds::SampleRate);
    const int count = static_cast<int>(seconds * PlaceholderSounds::SampleRate);
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<std::size_t>(first + count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / PlaceholderSounds::SampleRate;
        const float attack = std::min(1.0f, t / 0.005f);
        const float decay = std::exp(-4.0f * t / seconds);
        const float phase = 2.0f * std::numbers::pi_v<float> * frequency * t;
        const float wave = std::sin(phase) + 0.3f * std::sin(2.0f * phase);
        out[static_cast<std::size_t>(first + i)] += gain * attack * decay * wave;
    }
}

}  // namespace

std::vector<std::uint8_t> PlaceholderSounds::EncodeWav(const std::vector<float>& samples) {
    std::vector<std::uint8_t> bytes;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(s[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(SampleRate);
    u32(SampleRate);  // bytes per second
    u16(1);           // block align
    u16(8);           // bits per sample
    text("data");
    u32(dataBytes);
    for (float s : samples)
        bytes.push_back(static_cast<std::uint8_t>(std::lround(128.0f + 127.0f * std::clamp(s, -1.0f, 1.0f))));
    return bytes;
}

std::vector<std::uint8_t> PlaceholderSounds::Synthesize(Clip clip) {
    // Each clip its own motif: eight pitches times eight shapes of one to
    // three notes, so no two clips sound alike.
    static const std::vector<std::vector<int>> shapes = {
        {0}, {0, 2}, {2, 0}, {0, 1, 2}, {2, 1, 0}, {0, 3}, {0, 2, 0}, {0, 0},
    };
    const int index = static_cast<int>(clip);
    const int base = 2 + index % 8;
    const std::vector<int>& shape = shapes[static_cast<std::size_t>(index / 8) % shapes.size()];
    constexpr float noteLength = 0.07f;
    std::vector<float> samples;
    for (std::size_t n = 0; n < shape.size(); ++n)
        AddTone(samples, noteLength * 0.6f * static_cast<float>(n), noteLength, NoteFrequency(base + shape[n]), 0.45f);
    return EncodeWav(samples);
}

std::vector<std::uint8_t> PlaceholderSounds::Synthesize(MusicScene scene) {
    // A quiet four-bar arpeggio that loops without a seam (every note has
    // died away before the end).
    const int root = scene == MusicScene::Welcome ? 0 : 2;
    constexpr float beat = 0.25f;
    constexpr int beats = 12;
    std::vector<float> samples(static_cast<std::size_t>(beat * beats * SampleRate), 0.0f);
    constexpr int pattern[] = {0, 2, 4, 2, 1, 3, 5, 3, 0, 2, 4, 1};
    for (int b = 0; b < beats - 1; ++b)
        AddTone(samples, beat * static_cast<float>(b), beat, NoteFrequency(root + pattern[b]), 0.25f);
    samples.resize(static_cast<std::size_t>(beat * beats * SampleRate));
    return EncodeWav(samples);
}

bool PlaceholderSounds::WriteAll(const std::string& folder) {
    namespace fs = std::filesystem;
    auto write = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Error(Fmt("Cannot write placeholder sound {0}", path.string()));
            return false;
        }
        return true;
    };
    bool ok = true;
    for (Clip clip : EnumNames<Clip>::Values())
        ok = write(fs::path(folder) / AudioPlaybackEngine::ClipFileName(clip), Synthesize(clip)) && ok;
    for (MusicScene scene : EnumNames<MusicScene>::Values())
        ok = write(fs::path(folder) / AudioPlaybackEngine::MusicFileName(scene), Synthesize(scene)) && ok;
    return ok;
}

}  // namespace Korv
