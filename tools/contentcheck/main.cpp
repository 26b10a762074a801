// harborfell-contentcheck [DATA_FOLDER]: prints every content fault, one a
// line, and exits 1 when there is any.
#include <iostream>

#include "ContentCheck.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "data";
    const auto faults = Korv::ContentCheck::Check(folder);
    for (const auto& fault : faults) std::cout << fault.Text() << "\n";
    if (faults.empty()) {
        std::cout << "Content check of " << folder << ": no faults\n";
        return 0;
    }
    std::cout << "Content check of " << folder << ": " << faults.size() << " fault(s)\n";
    return 1;
}
