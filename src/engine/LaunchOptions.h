#pragma once
// The harborfell command line. Every later layer keeps these flags working:
//   --headless         no window; frames render offscreen
//   --frames N         run N frames (fixed step when headless), then quit
//                      through the game's normal quit path
//   --screenshot FILE  save the last frame as PNG
//   --data-dir DIR     the persistent data folder
#include <optional>
#include <string>
#include <vector>

namespace Korv {

struct LaunchOptions {
    bool headless = false;
    std::optional<long> frames;
    std::string screenshotPath;
    std::string dataDir;
    bool showHelp = false;

    // Parses argv; on a malformed command line returns nothing and fills error.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Korv
