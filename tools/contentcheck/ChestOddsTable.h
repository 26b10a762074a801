#pragma once
// The chest odds table of `harborfell-contentcheck --chest-odds`: for each
// chest kind and each generator, the odds a chest promises beside the share
// of seeded openings that hold the kind.
#include <string>
#include <vector>

#include "chests/ChestOdds.h"

namespace Korv::ContentCheck {

struct ChestOddsTable {
    std::string chest;      // the chest's base key
    std::string generator;  // "key budget" or "loot table"
    bool active = false;    // the generator the balancing data selects
    std::vector<ChestOddsRow> rows;
};

// Reads the data folder's balancing as the game does; a player at `level`.
std::vector<ChestOddsTable> ChestOddsTables(const std::string& dataFolder, int openings, int level);
std::string FormatChestOdds(const std::vector<ChestOddsTable>& tables, int openings, int level);

}  // namespace Korv::ContentCheck
