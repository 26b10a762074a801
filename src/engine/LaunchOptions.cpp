/*
 * The code turns the command line into a set of options, or into one error message at the first
 * argument it cannot accept. Parse walks the arguments once, checking each value as it is read,
 * and tests rules between flags only after the loop, so the order of flags does not matter.
 * CheckWritableFile is a separate test of an output path against the file system, which Parse does
 * not call. Failures are reported through the error string and the return value, and nothing is
 * printed here.
 */
#include "engine/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace Korv {

// Returns a string literal, so the caller must not free it. The limits and the default step are
// typed out in the text and have to be changed together with the constants in LaunchOptions.
const char* LaunchOptions::Usage() {
    return "usage: harborfell [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]\n"
           "                  [--input-script FILE] [--step-ms MS] [--real-time] [--seed N]\n"
           "                  [--deep-link URL]\n"
           "  --headless         no window; frames render offscreen at a fixed step\n"
           "  --frames N         run N frames (at most 10000000), then quit the normal way\n"
           "  --screenshot FILE  save the last frame as a PNG picture\n"
           "  --data-dir DIR     the player's save folder: saves, preferences, downloaded assets;\n"
           "                     the game saves there on pause and quit and loads it next time\n"
           "                     (--save-dir DIR is the same flag)\n"
           "  --input-script FILE  play the taps, drags, waits and screenshots of FILE\n"
           "                     (docs/input-script.md); without one a headless run taps play\n"
           "  --deep-link URL    open the game with this deep link (its \"code\" may bring a reward)\n"
           "  --step-ms MS       headless only: each frame is MS milliseconds of game time\n"
           "                     (1 to 3600000, default 33)\n"
           "  --real-time        headless only: pace the frames to the wall clock (60 a second);\n"
           "                     otherwise a headless run with a script or --frames runs as fast\n"
           "                     as it can\n"
           "  --seed N           start the game's random choices from N (0 to 4294967295), so a\n"
           "                     run repeats them\n"
           "  --help, -h         this text\n"
           "environment:\n"
           "  HARBORFELL_SAVE_DIR   the save folder when --save-dir is not given\n"
           "                        (HARBORFELL_DATA_DIR, the old name, still works);\n"
           "                        otherwise $XDG_DATA_HOME/harborfell or ~/.local/share/harborfell\n"
           "  HARBORFELL_DATA       the packaged game data folder (balancing, texts, art)\n"
           "  HARBORFELL_SETTINGS   the settings file with hosts and keys (default data/settings.ini)\n"
           "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the device language the game starts in\n";
}

// When a flag is repeated the last value wins. The error string is written only on failure, so on
// success it keeps whatever the caller had in it.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i on to the value, so the loop does not read it again as a flag. The next argument
        // is taken whatever it looks like: after --screenshot, the word --headless would be the
        // file name. The reference a still names the flag, as it was bound before the step.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            char* end = nullptr;
            // strtol sets errno on overflow but never resets it, so an old error would otherwise
            // reject a good number.
            errno = 0;
            long n = std::strtol(v->c_str(), &end, 10);
            // Each test catches a different slip: errno a number too large for long, end at the
            // start a value with no digits such as an empty one, and a character left at end a
            // value like 12x. Zero is accepted as a count.
            if (errno != 0 || end == v->c_str() || *end != '\0' || n < 0) {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            if (n > MaxFrames) {
                error = "--frames takes at most " + std::to_string(MaxFrames) + " frames, not " + *v;
                return std::nullopt;
            }
            options.frames = n;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot needs a file name, not an empty one";
                return std::nullopt;
            }
            options.screenshotPath = *v;
        } else if (a == "--save-dir" || a == "--data-dir") {
            const std::string* v = value(a.c_str());
            // Passes the spelling the user typed, so the message names that flag and not its twin.
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + " needs a folder, not an empty name";
                return std::nullopt;
            }
            options.dataDir = *v;
        } else if (a == "--deep-link") {
            const std::string* v = value("--deep-link");
            if (!v) return std::nullopt;
            // Unlike the file and folder flags, an empty value is accepted here and leaves the
            // same state as no flag at all.
            options.deepLink = *v;
        } else if (a == "--input-script") {
            const std::string* v = value("--input-script");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--input-script needs a file name, not an empty one";
                return std::nullopt;
            }
            options.inputScriptPath = *v;
        } else if (a == "--step-ms") {
            const std::string* v = value("--step-ms");
            if (!v) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            long n = std::strtol(v->c_str(), &end, 10);
            // The range is tested with the constants, while the message spells the bounds out, so
            // both need changing together.
            if (errno != 0 || end == v->c_str() || *end != '\0' || n < MinStepMs || n > MaxStepMs) {
                error = "--step-ms takes a whole number of milliseconds from 1 to 3600000, not '" + *v + "'";
                return std::nullopt;
            }
            options.stepMs = n;
        } else if (a == "--real-time") {
            options.realTime = true;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(v->c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the result around, so with a 64-bit type
            // -18446744073709551615 would come out as 1; hence the test on the first character.
            // The upper bound ensures that the cast to 32 bits loses nothing.
            if (errno != 0 || end == v->c_str() || *end != '\0' || (*v)[0] == '-' || n > 0xFFFFFFFFull) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + *v + "'";
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option elsewhere on the line still gives an
            // error instead of the help.
            options.showHelp = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop so that --real-time may stand before --headless.
    if (options.realTime && !options.headless) {
        error = "--real-time needs --headless: a window always runs on the real clock";
        return std::nullopt;
    }
    // Tests whether a step was given, not its value; an unset step stays unset for the reader of
    // the options to replace with DefaultStepMs.
    if (options.stepMs && !options.headless) {
        error = "--step-ms needs --headless: a window runs on the real clock";
        return std::nullopt;
    }
    return options;
}

bool LaunchOptions::CheckWritableFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    // With an error code the file system calls do not throw; a path that cannot be examined simply
    // counts as not a folder or not existing.
    std::error_code ec;
    const fs::path file(path);
    if (fs::is_directory(file, ec)) {
        error = "cannot write " + path + ": it is a folder";
        return false;
    }
    fs::path folder = file.parent_path();
    // A bare name such as shot.png has an empty parent path, which stands for the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) {
        error = "cannot write " + path + ": the folder " + folder.string() + " does not exist";
        return false;
    }
    const bool exists = fs::exists(file, ec);
    // Overwriting needs write permission on the file itself, while creating one needs it on the
    // folder, so the path tested depends on whether the file exists. Nothing is created or opened,
    // so the answer holds only for the moment of the call.
    if (::access(exists ? path.c_str() : folder.c_str(), W_OK) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace Korv
