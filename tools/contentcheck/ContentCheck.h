#pragma once
// The content check: reads a data folder the way the game does and names
// every fault an author can make in it, by file and key, before a player
// meets it. CI runs it on data/ (ctest "ContentCheck"); its test runs it on
// broken copies.
#include <string>
#include <vector>

namespace Korv::ContentCheck {

struct Fault {
    std::string file;     // relative to the data folder, e.g. "IslandSetups/Island03.json"
    std::string key;      // the balancing key or layout field; empty when the fault is the whole file
    std::string message;  // what is wrong

    // "file: key: message", or "file: message" without a key.
    std::string Text() const;
};

// Every fault of the data folder; empty when the content is sound.
std::vector<Fault> Check(const std::string& dataFolder);

}  // namespace Korv::ContentCheck
