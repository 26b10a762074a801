/*
 * Builds the parts of a play session on demand and takes them down in a fixed order. State() pulls
 * in the stats, runner, popups and properties it needs, each made once and then kept. EndSession
 * drops the models but leaves gameSave, the balancing data and the legacy flags, so SaveAndReload
 * can write the models into the save and build new ones from it.
 */
#include "support/economy/EconomyTestSupport.h"

#include "content/FeatureFlagProperties.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "support/balancing/BalancingTestSupport.h"
#include "economy/GameStateProperties.h"

namespace Korv::Testing {

std::vector<std::string> TraderWorkedExampleLines() {
    return {
        "currenciesTrader.currencyHierarchy = [Cash,Gold,GoldKey]",
        "currenciesTrader.Cash.conversionMultiplier = 0.01",
        "currenciesTrader.Cash.excessCurrencyThreshold = 100000",
        "currenciesTrader.Cash.minimumOfferAmount = 1000",
        "currenciesTrader.Cash.maximumOfferAmount = 1000000",
        "currenciesTrader.Gold.conversionMultiplier = 0.1",
        "currenciesTrader.Gold.excessCurrencyThreshold = 500",
        "currenciesTrader.Gold.excessCurrencyMinimumAmount = 50",
        "currenciesTrader.Gold.minimumOfferAmount = 10",
        "currenciesTrader.Gold.maximumOfferAmount = 1000",
        "currenciesTrader.GoldKey.conversionMultiplier = 1",
        "currenciesTrader.GoldKey.missingCurrencyThreshold = 20",
        "currenciesTrader.GoldKey.missingCurrencyMinimumAmount = 1",
    };
}

std::vector<std::string> DefaultEconomyBalancing() {
    return {
        "gameState.diamondKeyToGoldKeyConversionRate = 2.5",
        "featureFlags.useDiamondKeys = true",
        "level01.type = level",
        "level01.xpNeeded = 0",
        "level01.reward = []",
        "level02.type = level",
        "level02.xpNeeded = 100",
        "level02.reward = [Cash,125,Gold,2]",
        "level03.type = level",
        "level03.xpNeeded = 250",
        "level03.reward = [Cash,300]",
        "level04.type = level",
        "level04.xpNeeded = 500",
        "level04.reward = [Gold,5]",
    };
}

CurrenciesPtr CurrenciesOf(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    auto c = std::make_shared<Currencies>();
    for (const auto& [name, value] : entries) c->SetValue(name, value);
    return c;
}

// Runs before the members and the base fixture's engine are destroyed, so the models go in
// EndSession's order and the runner is released while the engine still exists.
EconomyTest::~EconomyTest() { EndSession(); }

Korv::Properties& EconomyTest::Properties() {
    // A change to balancing after this first build counts only once ResetProperties has dropped
    // the registry.
    if (!properties_) properties_ = RegistryFromText(PropertiesText(balancing));
    return *properties_;
}

Korv::PopupManager& EconomyTest::Popups() {
    if (!popups_) popups_ = std::make_unique<Korv::PopupManager>();
    return *popups_;
}

Korv::GameStats& EconomyTest::Stats() {
    if (!stats_) stats_ = std::make_unique<Korv::GameStats>(GameStatsStorage());
    return *stats_;
}

RoutineRunner& EconomyTest::Runner() {
    if (!runner_) runner_ = std::make_unique<RoutineRunner>("GameRoutineRunner");
    return *runner_;
}

Korv::GameState& EconomyTest::State() {
    if (!state_) {
        Korv::GameStats& stats = Stats();
        // Called for its effect: runner_ is dereferenced below and would be null without it.
        Runner();
        // Replaced only while there is no GameState, so none is left that was built with the old
        // flags.
        legacy_ = std::make_unique<LegacyFeatureFlags>(firstVersion);
        state_ = std::make_unique<Korv::GameState>(GameStateStorage(), multipliers, Popups(), *runner_,
                                                   Properties().Fixed<Slots::GameStateProperties>(),
                                                   *Properties().Fixed<Slots::FeatureFlagProperties>(), &telemetry, *legacy_, stats);
    }
    return *state_;
}

void EconomyTest::EndSession() {
    // GameState goes first because it was built from the stats, runner and popups dropped after
    // it.
    state_.reset();
    stats_.reset();
    if (runner_) runner_->Release();
    runner_.reset();
    popups_.reset();
}

void EconomyTest::SaveAndReload() {
    // A model that was not built is skipped, so its part of the save stays as the test prepared
    // it.
    if (stats_) gameSave.Set("GameStats", stats_->Serialize());
    if (state_) gameSave.Set("GameState", state_->Serialize());
    // Noted before EndSession clears state_. If only the stats existed, they are rebuilt on the
    // next Stats() call instead of here.
    bool hadState = state_ != nullptr;
    EndSession();
    if (hadState) State();
}

std::vector<std::shared_ptr<MoreCashGoldPopupRequest>> EconomyTest::MoreCashGoldRequests() const {
    return RequestsOf<MoreCashGoldPopupRequest>();
}

void EconomyTest::ForEachRequest(const std::function<void(const PopupRequestPtr&)>& visit) const {
    // Looking does not create the queue: without a popup manager there is nothing to visit.
    if (!popups_) return;
    for (const auto& r : popups_->OpenedPopupRequests()) visit(r);
    if (const auto& active = popups_->ActivePopupSequence())
        for (const auto& r : active->Queue()) visit(r);
    for (const auto& s : popups_->WaitingPopupSequences())
        for (const auto& r : s->Queue()) visit(r);
}

}  // namespace Korv::Testing
