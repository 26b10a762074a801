/*
 * Keeps one program-wide list of layer names in which a name's index is its draw value. Lookups
 * try the last name found before scanning the list. Define and the registered reset both replace
 * the list and raise the generation, so a caller that stored a value with its generation can tell
 * when to look it up again. Even a plain ValueOf call may write to the table, so calls belong on
 * one thread.
 */
#include "core/GlobalState.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

struct LayerTable {
    std::vector<std::string> names{SortingLayers::DefaultName};
    std::set<std::string> warned;
    unsigned generation = 1;
    // The last known name looked up: views are made by the thousand on one layer.
    std::string lastName;
    // Index of lastName, or -1 when nothing is remembered; valid only until the list changes.
    int lastValue = -1;
};

// Built on first use, so it is ready even for code running during static initialisation.
LayerTable& Table() {
    static LayerTable table;
    return table;
}
// Back to the one default layer; the names warned about are forgotten.
const bool registeredReset = GlobalState::Register("SortingLayers", [] {
    // The generation carries on across the reset: 4 becomes 5. Restarting at 1 could make an old
    // cached value look current.
    LayerTable& table = Table();
    const unsigned generation = table.generation;
    table = LayerTable{};
    table.generation = generation + 1;
});

}  // namespace

// A repeated name keeps its first position. {"A", "B", "A"} becomes Default 0, A 1, B 2.
void SortingLayers::Define(const std::vector<std::string>& backToFront) {
    auto& table = Table();
    table.names.clear();
    for (const auto& name : backToFront)
        if (std::find(table.names.begin(), table.names.end(), name) == table.names.end()) table.names.push_back(name);
    if (std::find(table.names.begin(), table.names.end(), DefaultName) == table.names.end())
        table.names.insert(table.names.begin(), DefaultName);
    table.warned.clear();
    // Indexes may have moved, so the remembered lookup must go.
    table.lastValue = -1;
    ++table.generation;
}

unsigned SortingLayers::Generation() { return Table().generation; }

const std::vector<std::string>& SortingLayers::Names() { return Table().names; }

// Unlike ValueOf, this neither warns nor touches the remembered lookup.
bool SortingLayers::Exists(const std::string& name) {
    const auto& names = Table().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayers::ValueOf(const std::string& name) {
    unsigned generation = 0;
    return ValueOf(name, generation);
}

int SortingLayers::ValueOf(const std::string& name, unsigned& generation) {
    auto& table = Table();
    generation = table.generation;
    if (table.lastValue >= 0 && name == table.lastName) return table.lastValue;
    auto it = std::find(table.names.begin(), table.names.end(), name);
    if (it != table.names.end()) {
        table.lastName = name;
        table.lastValue = static_cast<int>(it - table.names.begin());
        return table.lastValue;
    }
    // An insert succeeds only the first time, which limits the warning to one per name until the
    // next Define or reset. Unknown names are not remembered for the fast path.
    if (table.warned.insert(name).second) Log::Warning(Fmt("Unknown sorting layer {0}; drawing it as Default", name));
    // Default need not be at 0: with Background defined before it, its value is 1.
    it = std::find(table.names.begin(), table.names.end(), DefaultName);
    return it != table.names.end() ? static_cast<int>(it - table.names.begin()) : 0;
}

const std::string& SortingLayers::NameOf(int value) {
    const auto& names = Table().names;
    if (value >= 0 && value < static_cast<int>(names.size())) return names[static_cast<std::size_t>(value)];
    // Static because the function returns a reference, which must outlive the call.
    static const std::string fallback = DefaultName;
    return fallback;
}

}  // namespace Korv
