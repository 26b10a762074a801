#pragma once
// The harborfell command line. Every later layer keeps these flags working:
//   --headless         no window; frames render offscreen
//   --frames N         run N frames (fixed step when headless), then quit
//                      through the game's normal quit path; at most MaxFrames
//   --screenshot FILE  save the last frame as PNG
//   --data-dir DIR     the player's save folder (saves, preferences,
//                      downloaded assets); --save-dir is the same flag
//   --input-script FILE  scripted input (docs/input-script.md)
//   --step-ms MS       headless frame length in milliseconds
//   --real-time        headless frames paced to the wall clock
//   --seed N           the first state of the game's random generator
// Usage() lists these and the environment variables the game reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korv {

struct LaunchOptions {
    // About 46 hours at 60 frames a second: beyond it a count is a typing
    // slip, not a run anyone waits for.
    static constexpr long MaxFrames = 10'000'000;

    bool headless = false;
    std::optional<long> frames;
    std::string screenshotPath;
    // The save folder (--save-dir, or --data-dir).
    std::string dataDir;
    bool showHelp = false;
    std::string inputScriptPath;
    // The deep link the game was opened with (--deep-link URL).
    std::string deepLink;
    static constexpr long DefaultStepMs = 33;
    static constexpr long MinStepMs = 1;
    static constexpr long MaxStepMs = 3'600'000;
    // Headless frame length; unset: DefaultStepMs.
    std::optional<long> stepMs;
    // Headless: frames paced to the wall clock instead of as fast as they run.
    bool realTime = false;
    // The random generator's seed; unset: from the system's entropy.
    std::optional<std::uint32_t> seed;

    // Whether frames run back to back: a headless run with an end (frames or
    // a script) that was not asked for real time.
    bool FastFrames() const { return headless && !realTime && (frames.has_value() || !inputScriptPath.empty()); }

    // Parses argv; on a malformed command line returns nothing and fills error.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // Whether a file can be written at path (its folder exists and takes
    // new files, and it is not a folder itself); otherwise error says why.
    // Checked before a run, so a long run does not end without its screenshot.
    static bool CheckWritableFile(const std::string& path, std::string& error);
};

}  // namespace Korv
