#include <cstdio>
#include <string>
#include <vector>

#include "engine/LaunchOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Korv::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "harborfell: %s\n%s", error.c_str(), Korv::LaunchOptions::Usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(Korv::LaunchOptions::Usage(), stdout);
        return 0;
    }
    // The engine's frame loop and the game root take over from here as they land.
    std::printf("Harborfell 3.6.0\n");
    return 0;
}
