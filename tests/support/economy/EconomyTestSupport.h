#pragma once
// A play session's economy on the manual-clock engine: balancing data with
// a small level table, the multipliers, a popup queue, the game routine
// runner, telemetry, GameStats and GameState over one game save. The models
// are built on first use, so a test can prepare the save first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/Properties.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StorageDictionary.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
class MoreCashGoldPopupRequest;
}

namespace Korv::Testing {

// Four levels at XP 0, 100, 250 and 500 with rewards, unless a test gives
// its own lines.
std::vector<std::string> DefaultEconomyBalancing();
// The worked example of the trader's balancing: Cash, Gold and GoldKey.
std::vector<std::string> TraderWorkedExampleLines();

// A currency set from name and amount pairs, in order.
CurrenciesPtr CurrenciesOf(std::initializer_list<std::pair<const char*, std::int64_t>> entries);

class EconomyTest : public TrustedClockTest {
protected:
    EconomyTest() : TrustedClockTest(WithoutTimeServer{}) {}
    ~EconomyTest() override;

    // The balancing lines used when the models are first built.
    std::vector<std::string> balancing = DefaultEconomyBalancing();
    // The first version this player installed (new player: the current one).
    KorvGameVersion firstVersion{3, 6, 0};

    StorageDictionary gameSave;
    StorageDictionary GameStateStorage() { return gameSave.GetStorageDict("GameState"); }
    StorageDictionary GameStatsStorage() { return gameSave.GetStorageDict("GameStats"); }

    Korv::Properties& Properties();
    // The balancing data is read again from `balancing` on next use.
    void ResetProperties() { properties_.reset(); }
    Korv::Multipliers& Multipliers() { return multipliers; }
    Korv::PopupManager& Popups();
    Korv::GameStats& Stats();
    Korv::GameState& State();
    // The game routine runner the models run on.
    RoutineRunner& Runner();
    GameEventSequenceManager telemetry;

    // Drops the models, as the end of a session does (the save stays).
    void EndSession();
    // Serialize both models into the save, end the session, and build them
    // again from the save.
    void SaveAndReload();

    // The more-cash-or-gold requests the popup queue holds (open or queued).
    std::vector<std::shared_ptr<MoreCashGoldPopupRequest>> MoreCashGoldRequests() const;
    // The requests of one kind the popup queue holds (open or queued).
    template <typename R>
    std::vector<std::shared_ptr<R>> RequestsOf() const {
        std::vector<std::shared_ptr<R>> found;
        ForEachRequest([&](const PopupRequestPtr& r) {
            if (auto m = std::dynamic_pointer_cast<R>(r)) found.push_back(m);
        });
        return found;
    }

private:
    void ForEachRequest(const std::function<void(const PopupRequestPtr&)>& visit) const;
    std::unique_ptr<Korv::Properties> properties_;
    Korv::Multipliers multipliers;
    std::unique_ptr<Korv::PopupManager> popups_;
    std::unique_ptr<RoutineRunner> runner_;
    std::unique_ptr<LegacyFeatureFlags> legacy_;
    std::unique_ptr<Korv::GameStats> stats_;
    std::unique_ptr<Korv::GameState> state_;
};

}  // namespace Korv::Testing
