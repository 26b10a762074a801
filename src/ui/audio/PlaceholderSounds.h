#pragma once
// Stand-in sounds until the real ones are recorded: a short synthesised tone
// for every effect clip and a quiet arpeggio loop for each music scene, as
// small 8-bit mono WAV files. They only keep the game from being mute; the
// packaged "Audio" folder holds exactly these (WriteAll regenerates them).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/audio/Clip.h"
#include "ui/audio/MusicScene.h"

namespace Korv {

class PlaceholderSounds {
public:
    static constexpr int SampleRate = 8000;

    // The WAV bytes of one sound; the same on every run.
    static std::vector<std::uint8_t> Synthesize(Clip clip);
    static std::vector<std::uint8_t> Synthesize(MusicScene scene);

    // Writes every sound under the folder, named as the playback engine
    // loads them; false (with an error logged) when a file cannot be written.
    static bool WriteAll(const std::string& folder);

    // A WAV file of 8-bit unsigned mono samples at SampleRate.
    static std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples);
};

}  // namespace Korv
