// harborfell-contentcheck [DATA_FOLDER]: prints every content fault, one a
// line, and exits 1 when there is any.
// harborfell-contentcheck --chest-odds [--openings N] [--level L] [DATA_FOLDER]:
// prints the chests' odds tables instead.
#include <iostream>
#include <string>

#include "ChestOddsTable.h"
#include "ContentCheck.h"

// Parses the arguments into a mode and a folder, lets Korv::ContentCheck do the work, and turns
// the outcome into an exit status: 0 for success, 1 for content faults, 2 for unusable option
// values.
int main(int argc, char** argv) {
    std::string folder = "data";
    bool odds = false;
    int openings = 10000;
    int level = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--chest-odds") {
            // Only noted here, so options after it still count.
            odds = true;
        } else if ((arg == "--openings" || arg == "--level") && i + 1 < argc) {
            // std::stoi throws both for text without a leading number and for values beyond int;
            // arg still holds the option's name for the message.
            try {
                (arg == "--openings" ? openings : level) = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                std::cerr << arg << " needs a whole number\n";
                return 2;
            }
        } else {
            // With several folders, the last one wins.
            folder = arg;
        }
    }
    if (odds) {
        // Checked only in odds mode: --level 0 alone doesn't stop a content check.
        if (openings < 1 || level < 1) {
            std::cerr << "--openings and --level must be 1 or more\n";
            return 2;
        }
        std::cout << Korv::ContentCheck::FormatChestOdds(Korv::ContentCheck::ChestOddsTables(folder, openings, level),
                                                         openings, level);
        return 0;
    }
    const auto faults = Korv::ContentCheck::Check(folder);
    for (const auto& fault : faults) std::cout << fault.Text() << "\n";
    if (faults.empty()) {
        std::cout << "Content check of " << folder << ": no faults\n";
        return 0;
    }
    std::cout << "Content check of " << folder << ": " << faults.size() << " fault(s)\n";
    return 1;
}
