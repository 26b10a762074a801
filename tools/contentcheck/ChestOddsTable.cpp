/*
 * Estimates what chests give by running both chest generators against the balancing of a data
 * folder, and turns the result into a text table. The first function builds a throwaway session at
 * the wanted level, hands the same manager, state and building lists to both generators and
 * collects two tables per chest. A feature flag marks which generator of each pair is the active
 * one. The second function only formats, so it has to be given the same opening count and level
 * again for its heading.
 */
#include "ChestOddsTable.h"

#include <cstdio>
#include <memory>

#include "analytics/GameEventSequenceManager.h"
#include "chests/TreasureChestGenerator.h"
#include "chests/TreasureChestGeneratorV2.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/FileSystem.h"
#include "core/services/RoutineRunner.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "ui/popups/PopupManager.h"
#include "island/BuildingProperties.h"
#include "economy/GameStateProperties.h"

namespace Korv::ContentCheck {

std::vector<ChestOddsTable> ChestOddsTables(const std::string& dataFolder, int openings, int level) {
    const std::string path = FileSystem::Join(dataFolder, std::string(Properties::PropertiesFileName));
    // The second dictionary is passed in empty, so it adds no values of its own to those read from
    // the file.
    auto dict = CombinedPropertiesDictionary::CreateFromText(FileSystem::ReadFile(path),
                                                             std::make_unique<PropertiesDictionary>(PropertiesTable{}));
    Properties properties(std::move(dict));
    // A player of the given level in a session of its own.
    StorageDictionary save;
    // The level must be in the save before the GameState below is built on this same dictionary.
    save.GetStorageDict("GameState").Set(GameState::LevelKey, level);
    GameStats stats(save.GetStorageDict("GameStats"));
    Multipliers multipliers;
    PopupManager popups;
    RoutineRunner runner("ChestOddsRoutineRunner");
    LegacyFeatureFlags legacy(KorvGameVersion{3, 6, 0});
    GameEventSequenceManager telemetry;
    // The save, stats, multipliers, popups, runner and telemetry are declared earlier, so they are
    // destroyed after the state that was built on them.
    GameState state(save.GetStorageDict("GameState"), multipliers, popups, runner, properties.Fixed<Slots::GameStateProperties>(),
                    *properties.Fixed<Slots::FeatureFlagProperties>(), &telemetry, legacy, stats);

    const auto& manager = *properties.Fixed<Slots::TreasureChestManagerProperties>();
    const auto& lm = properties.Fixed<Slots::AllLandmarkBuildings>();
    const auto& all = properties.Fixed<Slots::AllBuildingProperties>();
    TreasureChestGenerator keyBudget(manager, state, nullptr, ChestBuildingList(lm.begin(), lm.end()),
                                     ChestBuildingList(all.begin(), all.end()), nullptr, &telemetry);
    TreasureChestGeneratorV2 lootTable(manager, state, nullptr, ChestBuildingList(lm.begin(), lm.end()),
                                       ChestBuildingList(all.begin(), all.end()), nullptr, &telemetry);
    const bool v2 = properties.Fixed<Slots::FeatureFlagProperties>()->UseAlternativeTreasureChestGeneration();

    std::vector<ChestOddsTable> tables;
    // Each chest adds its key budget table first and its loot table second, and exactly one of the
    // two is active. Four chests give eight tables.
    for (const auto& chest : manager.TreasureChestProperties()) {
        tables.push_back({chest->BaseKey(), "key budget", !v2, ChestOdds::Estimate(keyBudget, *chest, openings)});
        tables.push_back({chest->BaseKey(), "loot table", v2, ChestOdds::Estimate(lootTable, *chest, openings)});
    }
    runner.Release();
    return tables;
}

std::string FormatChestOdds(const std::vector<ChestOddsTable>& tables, int openings, int level) {
    std::string out = "Chest odds over " + std::to_string(openings) + " openings at level " + std::to_string(level) + "\n";
    // One buffer is reused for each row; snprintf cuts a longer text at its size.
    char line[160];
    for (const ChestOddsTable& t : tables) {
        out += "\n" + t.chest + ", " + t.generator + (t.active ? " (active)" : "") + "\n";
        std::snprintf(line, sizeof line, "  %-14s %8s %8s\n", "kind", "visible", "opened");
        out += line;
        for (const ChestOddsRow& r : t.rows) {
            char visible[16];
            // Negative odds mean that the chest promises nothing visible for the kind, which
            // prints as a dash; 0.25 prints as 25.0%.
            if (r.visibleOdds < 0) std::snprintf(visible, sizeof visible, "-");
            else std::snprintf(visible, sizeof visible, "%.1f%%", r.visibleOdds * 100.0f);
            std::snprintf(line, sizeof line, "  %-14s %8s %7.1f%%\n", r.kind.c_str(), visible, r.share * 100.0);
            out += line;
        }
    }
    return out;
}

}  // namespace Korv::ContentCheck
