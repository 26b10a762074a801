#pragma once
// How often seeded openings of a chest hold each reward kind, beside the
// odds its contents screen promises: what the content check's odds table
// prints and what the shipped odds are held to.
#include <cstdint>
#include <string>
#include <vector>

namespace Korv {

class TreasureChestGeneratorBase;
class TreasureChestProperties;
class TreasureChestRewards;

struct ChestOddsRow {
    std::string kind;
    float visibleOdds = 0.0f;  // -1 when the chest promises nothing for the kind
    double share = 0.0;        // openings holding it, as a fraction
};

class ChestOdds {
public:
    // The reward kind names a chest's contents are told in.
    static const std::vector<std::string>& Kinds();
    // Whether one opening holds the kind.
    static bool Holds(const TreasureChestRewards& rewards, const std::string& kind);
    // `openings` openings, seeded 1, 2, ... each; every visible kind and every
    // kind seen, in the order of Kinds(). Restores the shared random source.
    static std::vector<ChestOddsRow> Estimate(TreasureChestGeneratorBase& generator,
                                              const TreasureChestProperties& chest, int openings);
};

}  // namespace Korv
