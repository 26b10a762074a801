#pragma once
// The per-level balancing lists of the building kinds (profit, jobs, people,
// happiness, boosts) and the boost arithmetic they share. A list gives one
// entry per level, 0 to MaximumLevel.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

class BuildingProperties;

namespace BuildingLevelLists {

// The entry of the level clamped to the list; 0 for an empty list (a data
// fault logged at load, see CheckLength), so a kind without the list gives
// nothing instead of reading past its end.
template <typename T>
T AtClampedLevel(const std::vector<T>& list, int level) {
    if (list.empty()) return T{};
    if (level < 0) return list.front();
    if (level >= static_cast<int>(list.size())) return list.back();
    return list[static_cast<std::size_t>(level)];
}

// Next level's entry minus this one's; 0 at the last level, past it, or at
// a negative level.
template <typename T>
T ExtraNextLevel(const std::vector<T>& list, int level) {
    if (level < 0 || level + 1 >= static_cast<int>(list.size())) return T{};
    return list[static_cast<std::size_t>(level) + 1] - list[static_cast<std::size_t>(level)];
}

// value + ceiling(value x boost / 100): the product in integers, the
// division in single precision, as the game has always counted it.
int Boosted(int value, int boostPercentage);

// Logs an error when the list holds fewer than MaximumLevel + 1 entries.
void CheckLength(const BuildingProperties& properties, std::string_view key, std::size_t size);

}  // namespace BuildingLevelLists

}  // namespace Korv
