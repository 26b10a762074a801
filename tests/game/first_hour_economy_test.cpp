// The first hour of a new player on the shipped data, played second by
// second by a simple greedy player: build the cheapest building the cash
// allows (and the unlocks and the free land permit), collect every profit
// the moment it is ready, and buy an expansion block once its price is in
// hand. The shipped numbers must give a first building within a minute,
// level 2 within five minutes and level 10 within the hour, and the player
// must never be stuck with nothing affordable and nothing to wait for.
//
// The balance, XP, levels and their rewards run on the game's own GameState;
// prices, copies and unlocks come from the building balancing classes and
// the BuildingsManager rules; the land and the expansion prices from the
// Island01 layout, the expansion cost list and the expansion price rule.
// The city itself (residents moving in, employees taking jobs, profit
// cycles) is modelled here over the kinds' balancing lists, one step a
// second, as the building Parts describe it.
//
// The printed level curve is a balancing tool: change a number in data/,
// run this test, and read when each level comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "island/BuildingProperties.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CraneManager.h"
#include "content/properties/Properties.h"
#include "core/FileSystem.h"
#include "economy/StartingCurrenciesProperties.h"
#include "economy/StartingGoldAbTestProperties.h"
#include "island/IslandEnumExtensions.h"
#include "island/ExpansionCostManager.h"
#include "island/ExpansionCostProperties.h"
#include "island/ExpansionPrice.h"
#include "island/IslandSetupLoader.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;

namespace {

constexpr int BlockSide = 8;
constexpr int HourSeconds = 3600;
const FlyingCurrenciesData Fly{};

// One building kind as the simulation needs it.
struct Kind {
    std::string baseKey;
    std::shared_ptr<BuildingProperties> properties;
    int people = 0, jobs = 0, happiness = 0;
    std::int64_t profit = 0, profitXp = 0;
    int profitSeconds = 0;
};

struct Placed {
    const Kind* kind;
    int finishesAt;       // construction end, in simulated seconds
    int nextProfitAt = 0;  // end of the running profit cycle (commercial)
    bool finished = false;
};

struct Block {
    int u, v;
    bool initially, automatically, unlocked = false;
    std::map<SurfaceType, int> cells{};  // available cells by ground
    int available = 0;
    std::int64_t cashPrice = -1;  // frozen once first computed
};

class FirstHourEconomy : public Testing::EconomyTest {
protected:
    FirstHourEconomy() {
        balancing = {FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/korv5.objects.properties")};
    }

    void SetUp() override {
        auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
        ASSERT_TRUE(layout.setup) << (layout.errors.empty() ? "" : layout.errors.front());
        island = layout.setup;
        ReadKinds();
        ReadBlocks();
        costs = std::make_unique<ExpansionCostManager>(gameSave.GetStorageDict("ExpansionCostManager"),
                                                      *Properties().Fixed<Slots::ExpansionCostProperties>());
    }

    void ReadKinds() {
        const auto& dict = Properties().PropsDict();
        auto list = [&](const std::string& key, const char* name) {
            std::vector<std::int64_t> values;
            dict.TryGetValue(key, name, values);
            return values.empty() ? 0 : values.front();  // new buildings stand at level 0
        };
        for (const char* type : {"residential", "commercial", "community", "decoration", "landmark"}) {
            for (const std::string& key : dict.GetBaseKeysByKeyValue("type", type)) {
                Kind k;
                k.baseKey = key;
                k.properties = Properties().GetProperties<BuildingProperties>(key);
                ASSERT_TRUE(k.properties) << key;
                k.people = static_cast<int>(list(key, "people"));
                k.jobs = static_cast<int>(list(key, "jobs"));
                k.happiness = static_cast<int>(list(key, "happiness"));
                k.profit = list(key, "profitPerLevel");
                dict.TryGetValue(key, "profitXP", k.profitXp);
                dict.TryGetValue(key, "profitDurationSeconds", k.profitSeconds);
                kinds.push_back(k);
            }
        }
        ASSERT_FALSE(kinds.empty());
    }

    void ReadBlocks() {
        for (const auto& e : island->Expansions()) {
            Block b{e.Index().x, e.Index().y, e.InitiallyUnlocked(), e.AutomaticallyUnlocked()};
            for (int v = b.v * BlockSide; v < (b.v + 1) * BlockSide && v < island->Size().y; ++v) {
                for (int u = b.u * BlockSide; u < (b.u + 1) * BlockSide && u < island->Size().x; ++u) {
                    const SurfaceType s = (*island)(u, v);
                    if (s == SurfaceType::None) continue;
                    ++b.available;
                    ++b.cells[s];
                }
            }
            blocks.push_back(b);
        }
        // The start: initially unlocked blocks, then automatic ones beside
        // unlocked land, as the expansion manager cascades them; each free
        // unlock lowers the gold-cost counter.
        for (Block& b : blocks) {
            if (b.initially) Unlock(b);
        }
        for (bool changed = true; changed;) {
            changed = false;
            for (Block& b : blocks) {
                if (!b.unlocked && b.automatically && Buyable(b)) {
                    Unlock(b);
                    changed = true;
                }
            }
        }
        // The airship platform stands on the start.
        used[SurfaceType::Grass] += 9;
    }

    void Unlock(Block& b) {
        b.unlocked = true;
        for (const auto& [surface, count] : b.cells) free[surface] += count;
        goldCostCounter -= 1;
    }
    bool Buyable(const Block& b) const {
        if (b.unlocked) return false;
        for (const Block& n : blocks) {
            if (n.unlocked && std::abs(n.u - b.u) + std::abs(n.v - b.v) == 1) return true;
        }
        return false;
    }

    // Free land for a kind: its own ground, or any land.
    int FreeCellsFor(SurfaceType surface) const {
        auto freeOf = [&](SurfaceType s) {
            const auto f = free.find(s);
            const auto u = used.find(s);
            return (f == free.end() ? 0 : f->second) - (u == used.end() ? 0 : u->second);
        };
        if (surface != SurfaceType::AnyTypeOfLand && surface != SurfaceType::None) return freeOf(surface);
        int total = 0;
        for (const auto& [s, count] : free) {
            if (EnumExtensions::IsLand(s)) total += freeOf(s);
        }
        return total;
    }
    SurfaceType GroundFor(SurfaceType surface) const {
        if (surface != SurfaceType::AnyTypeOfLand && surface != SurfaceType::None) return surface;
        SurfaceType best = SurfaceType::Grass;
        for (const auto& [s, count] : free) {
            if (EnumExtensions::IsLand(s) && FreeCellsFor(s) > FreeCellsFor(best)) best = s;
        }
        return best;
    }
    // The cells a building takes: its area, and a road along one side when it needs one.
    static int CellsOf(const Kind& k) {
        const GridSize size = k.properties->Size();
        return size.u * size.v + (k.properties->CheckForRoad() ? size.u : 0);
    }

    int Copies(const Kind& k) const {
        return static_cast<int>(std::count_if(city.begin(), city.end(), [&](const Placed& p) { return p.kind == &k; }));
    }
    // The cash price of the next copy, or Invalid when the player cannot build
    // one for cash now (locked, copies used up, gold only).
    Currency CashPrice(const Kind& k) {
        const int level = State().Level();
        if (!k.properties->IsUnlocked(level)) return Currency::Invalid;
        const int copies = Copies(k);
        const bool limited = k.properties->BuildingType() != BuildingType::Decoration &&
                             k.properties->BuildingRarity() == BuildingRarity::Common;
        if (limited && copies >= BuildingsManager::GetTotalUnlockedCount(level, k.properties->UnlockLevels())) {
            return Currency::Invalid;
        }
        const Currency price = BuildingsManager::ConstructionCostFor(*k.properties, level, copies, copies);
        return price.IsMatchingName("Cash") ? price : Currency::Invalid;
    }

    void Earn(const Currency& currency, CurrenciesEarnedReason reason) {
        if (currency.Value <= 0) return;
        State().EarnCurrencies(currency, reason, Fly);
        // The level-up popup pays each level's reward as it opens.
        while (!State().PendingLevelUpReward()->IsEmpty()) State().GiveLevelUpReward(State().PendingLevelUpReward());
    }
    std::int64_t Cash() { return State().Balance()->GetValue("Cash"); }

    // Population, employees and happiness of the city now.
    void UpdateCity() {
        int happiness = island->BaseHappiness(), housing = 0, jobs = 0, homes = 0, shops = 0;
        for (const Placed& p : city) {
            if (!p.finished) continue;
            happiness += p.kind->happiness;
            housing += p.kind->people;
            jobs += p.kind->jobs;
            homes += p.kind->people > 0;
            shops += p.kind->jobs > 0;
        }
        // Each home takes a resident and each shop an employee every two
        // seconds or so, while happiness and population allow.
        const double residentsTarget = std::min(housing, happiness);
        population = std::min(residentsTarget, population + 0.5 * homes);
        if (population > residentsTarget) population = residentsTarget;
        const double employeesTarget = std::min<double>(jobs, population);
        employees = std::min(employeesTarget, employees + 0.5 * shops);
        if (employees > employeesTarget) employees = employeesTarget;
        staffing = jobs > 0 ? employees / jobs : 0.0;
    }

    std::shared_ptr<const IslandSetup> island;
    std::vector<Kind> kinds;
    std::vector<Block> blocks;
    std::map<SurfaceType, int> free, used;
    std::unique_ptr<ExpansionCostManager> costs;
    int goldCostCounter = 0;
    std::vector<Placed> city;
    double population = 0, employees = 0, staffing = 0;
};

TEST_F(FirstHourEconomy, TheGreedyPlayerReachesLevelTenWithinTheHourAndIsNeverStuck) {
    // The new player's gift, collected at the start.
    const auto& starting = *Properties().Fixed<Slots::StartingCurrenciesProperties>();
    std::int64_t startingCash = 0;
    Properties().PropsDict().TryGetValue("startingCurrencies", "cashValue", startingCash);
    Earn(Currency::CashCurrency(startingCash), CurrenciesEarnedReason::StartingCurrencies);
    const auto& goldTest = *starting.StartingGoldAbTestProperties();
    Earn(Currency::GoldCurrency(goldTest.GetControlValue()), CurrenciesEarnedReason::StartingCurrencies);

    int firstBuildingFinished = -1;
    std::map<int, int> levelReachedAt{{1, 0}};
    std::vector<std::string> stuckAt;
    int expansionsBought = 0;
    std::int64_t cashEarned = 0;
    std::printf("Level curve of the greedy first hour on Island01:\n  level    time  buildings  cash   population\n");

    for (int t = 0; t <= HourSeconds; ++t) {
        // Constructions that end now pay their XP.
        for (Placed& p : city) {
            if (!p.finished && p.finishesAt <= t) {
                p.finished = true;
                p.nextProfitAt = t + p.kind->profitSeconds;
                if (firstBuildingFinished < 0) firstBuildingFinished = t;
                Earn(p.kind->properties->ConstructionReward(), CurrenciesEarnedReason::BuildingConstruction);
            }
        }
        UpdateCity();
        // Every profit is collected the moment it is ready; the next cycle starts at once.
        for (Placed& p : city) {
            if (!p.finished || p.kind->profitSeconds <= 0 || p.nextProfitAt > t) continue;
            const auto cash = static_cast<std::int64_t>(p.kind->profit * staffing + 0.5);
            const auto xp = static_cast<std::int64_t>(p.kind->profitXp * staffing + 0.5);
            Earn(Currency::CashCurrency(cash), CurrenciesEarnedReason::BuildingCollect);
            Earn(Currency::XPCurrency(xp), CurrenciesEarnedReason::BuildingCollect);
            cashEarned += cash;
            p.nextProfitAt = t + p.kind->profitSeconds;
        }
        // An expansion once its price is in hand: the buyable block with the most land.
        Block* next = nullptr;
        for (Block& b : blocks) {
            if (Buyable(b) && (!next || b.available > next->available)) next = &b;
        }
        if (next) {
            if (next->cashPrice < 0) {
                next->cashPrice = ExpansionPrice::Calculate(next->available, BlockSide * BlockSide, costs->GetCashCost(),
                                                            Decimal(1), goldCostCounter)
                                      .cash;
            }
            if (Cash() >= next->cashPrice &&
                State().SpendCurrencies(Currency::CashCurrency(next->cashPrice), CurrenciesSpentReason::Expansion)) {
                Unlock(*next);
                ++expansionsBought;
            }
        }
        // The cheapest building the cash, the cranes and the land allow.
        for (;;) {
            const int busyCranes = static_cast<int>(
                std::count_if(city.begin(), city.end(), [](const Placed& p) { return !p.finished; }));
            if (busyCranes >= CraneManager::InitialCraneCount) break;
            const Kind* cheapest = nullptr;
            Currency cheapestPrice = Currency::Invalid;
            for (const Kind& k : kinds) {
                const Currency price = CashPrice(k);
                if (!price.IsValid() || price.Value > Cash()) continue;
                if (FreeCellsFor(k.properties->SurfaceType()) < CellsOf(k)) continue;
                if (!cheapest || price.Value < cheapestPrice.Value) {
                    cheapest = &k;
                    cheapestPrice = price;
                }
            }
            if (!cheapest) break;
            ASSERT_TRUE(State().SpendCurrencies(cheapestPrice, CurrenciesSpentReason::CashBuilding));
            used[GroundFor(cheapest->properties->SurfaceType())] += CellsOf(*cheapest);
            city.push_back({cheapest, t + cheapest->properties->ConstructionDurationSeconds()});
        }
        // Stuck: nothing being built, no income, and nothing to save for.
        const bool building = std::any_of(city.begin(), city.end(), [](const Placed& p) { return !p.finished; });
        const bool income = staffing > 0 && std::any_of(city.begin(), city.end(), [](const Placed& p) {
                                return p.finished && p.kind->profitSeconds > 0;
                            });
        if (!building && !income && stuckAt.size() < 5) stuckAt.push_back(std::to_string(t) + " s");

        const int level = State().Level();
        if (!levelReachedAt.count(level)) {
            levelReachedAt[level] = t;
            std::printf("  %5d  %2d:%02d  %9zu  %6lld  %5.0f\n", level, t / 60, t % 60, city.size(),
                        static_cast<long long>(Cash()), population);
        }
    }
    std::printf("First building up after %d s\n", firstBuildingFinished);
    std::printf("After the hour: level %d, %zu buildings, %d expansions bought, %lld cash earned from profit, "
                "%lld cash in hand\n",
                State().Level(), city.size(), expansionsBought, static_cast<long long>(cashEarned),
                static_cast<long long>(Cash()));

    std::map<std::string, int> built;
    for (const Placed& p : city) ++built[p.kind->baseKey];
    std::string mix;
    for (const auto& [key, count] : built) mix += " " + key + " " + std::to_string(count);
    std::printf("Built:%s\n", mix.c_str());
    std::printf("Free land left: %d cells\n", FreeCellsFor(SurfaceType::AnyTypeOfLand));

    EXPECT_GE(firstBuildingFinished, 0);
    EXPECT_LE(firstBuildingFinished, 60) << "the first building must be up within a minute";
    ASSERT_TRUE(levelReachedAt.count(2)) << "level 2 never came";
    EXPECT_LE(levelReachedAt[2], 5 * 60) << "level 2 must come within five minutes";
    EXPECT_GE(State().Level(), 10) << "level 10 must come within the hour";
    EXPECT_TRUE(stuckAt.empty()) << "stuck at " << stuckAt.front();
    EXPECT_GE(expansionsBought, 1) << "an expansion must be within reach in the first hour";
}

}  // namespace
