// What the tutorials cost a balance change on a grown city: nine islands of
// 300 buildings each (cottages and bakeries), every trigger enabled and no
// tutorial able to begin. Every balance change asks the manager for the
// first tutorial that can begin (the presents trigger: its tutorials are
// repeatable, so it always listens), which asks each tutorial in order: the
// goal is under 20 us an ask, cheap conditions first, never a walk over the
// buildings. The second figure is 1,000 profit collections as the game earns
// them (currencies, then XP: two balance changes each), everything that
// listens to the balance included. Each runs on a city taught all but the
// repeatable tutorials ("taught:1") and on one past the guided start only
// ("taught:0"), whose untaught tutorials ask their conditions in full.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "NineIslandSave.h"
#include "buildings/CommercialBuilding.h"
#include "content/properties/Properties.h"
#include "core/Decimal.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/GridTileProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"

using namespace Korv;

namespace {

constexpr int BuildingsPerIsland = 300;

// The city, made once per program: its save, with the guided start done.
struct City {
    City() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        folder = Bench::PrepareSaveFolder("hf-tutorial-triggers-bench");
        layouts = Bench::NineLayouts();
        StorageDictionary root;
        Model model(Model::Roots{root, {}, {}, {}}, layouts);
        Game& game = model.StartGame();
        const char* kinds[] = {"residentialCottage", "commercialBakery"};
        for (const auto& island : game.IslandsManager().Islands()) {
            int placed = 0;
            for (int v = 0; v < Bench::Size && placed < BuildingsPerIsland; v += 3)
                for (int u = 0; u < Bench::Size && placed < BuildingsPerIsland; u += 3)
                    placed += island->CreateGridTile(game.Properties().GetProperties<GridTileProperties>(kinds[placed % 2]),
                                                     {u, v}) != nullptr;
            buildings += placed;
        }
        game.Serialize();
        save = StorageController::StorageToString(root);
    }
    ~City() { std::filesystem::remove_all(folder); }
    StorageDictionary FreshRoot() const { return Bench::RootFromSave(save); }
    std::filesystem::path folder;
    std::vector<IslandSetupPtr> layouts;
    std::string save;
    int buildings = 0;
};

City& TheCity() {
    static City city;
    return city;
}

// A grown city has been taught its tutorials: all but the repeatable ones
// (the presents event's two and the paid chest's), which never complete.
StorageDictionary TaughtRoot(bool taught) {
    StorageDictionary root = TheCity().FreshRoot();
    if (!taught) return root;
    StorageDictionary tutorials = root.GetStorageDict(Game::TutorialManagerStorageKey);
    for (int type = 1; type < 32; ++type) {
        const auto t = static_cast<TutorialType>(type);
        if (t == TutorialType::PresentsEventConversion || t == TutorialType::PresentsEventPopup ||
            t == TutorialType::PaidTreasureChest)
            continue;
        tutorials.GetStorageDict(std::to_string(type)).Set(Tutorial::IsCompletedKey, true);
    }
    return root;
}

// The city in play with no tutorial running: one that could still begin at
// the start counts as taught (a repeatable one remembers its run).
// With `taught` false only the guided start is done (as the benchmark's
// save was made), and the others ask their conditions in full.
struct CityInPlay {
    explicit CityInPlay(bool taught)
        : model(Model::Roots{TaughtRoot(taught), {}, {}, {}}, TheCity().layouts), game(model.StartGame()) {
        TutorialManager& manager = game.TutorialManager();
        for (int i = 0; i < 64 && manager.ActiveTutorial(); ++i) manager.ActiveTutorial()->Finish();
        for (const auto& island : game.IslandsManager().Islands())
            for (CommercialBuilding* b : island->FindBuildingsOfType<CommercialBuilding>()) shops.push_back(b);
    }
    bool Quiet() {
        game.TutorialManager().TryStartTutorial();
        return game.TutorialManager().ActiveTutorial() == nullptr;
    }
    Model model;
    Game& game;
    std::vector<CommercialBuilding*> shops;
};

void Counters(benchmark::State& state, const CityInPlay& city) {
    state.counters["buildings"] = TheCity().buildings;
    state.counters["shops"] = static_cast<double>(city.shops.size());
}

}  // namespace

// The ask a balance change makes: the first tutorial, in the manager's
// order, whose begin condition holds (none here).
static void BM_TutorialAskOnABalanceChange(benchmark::State& state) {
    CityInPlay city(state.range(0) != 0);
    if (!city.Quiet()) {
        state.SkipWithError("a tutorial could begin");
        return;
    }
    TutorialManager& manager = city.game.TutorialManager();
    for (auto _ : state) {
        manager.TryStartTutorial();
        benchmark::DoNotOptimize(manager.ActiveTutorial());
    }
    if (manager.ActiveTutorial()) state.SkipWithError("a tutorial began");
    Counters(state, city);
}
BENCHMARK(BM_TutorialAskOnABalanceChange)->Arg(1)->Arg(0)->ArgName("taught")->Unit(benchmark::kMicrosecond);

// 1,000 profit collections earned as a tap earns them, round the shops of
// all nine islands; "per_balance_change" is everything one change costs.
static void BM_ThousandProfitCollections(benchmark::State& state) {
    CityInPlay city(state.range(0) != 0);
    if (!city.Quiet() || city.shops.empty()) {
        state.SkipWithError("a tutorial could begin, or no shop");
        return;
    }
    GameState& gameState = city.game.GameState();
    int changes = 0;
    Subscription counted = gameState.BalanceChangedEvent.Subscribe(
        [&](const CurrenciesPtr&, const CurrenciesPtr&, const FlyingCurrenciesData&) { ++changes; });
    // A bakery's takings before its staff have moved in (Profit() is
    // still empty then): cash and its XP.
    auto takings = std::make_shared<Currencies>(std::vector<Currency>{Currency("Cash", 40), Currency("XP", 2)});
    std::size_t next = 0;
    int perIteration = 0;
    for (auto _ : state) {
        const int before = changes;
        for (int i = 0; i < 1000; ++i) {
            CommercialBuilding* shop = city.shops[next++ % city.shops.size()];
            CommercialBuilding::EarnProfit(takings, gameState, CurrenciesEarnedReason::BuildingCollect, Decimal(1),
                                           1, shop);
        }
        perIteration = changes - before;
    }
    if (city.game.TutorialManager().ActiveTutorial()) state.SkipWithError("a tutorial began");
    state.counters["balance_changes"] = perIteration;
    state.counters["per_balance_change"] =
        benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Counters(state, city);
}
BENCHMARK(BM_ThousandProfitCollections)->Arg(1)->Arg(0)->ArgName("taught")->Unit(benchmark::kMillisecond);
