// The check of what docs/store-window-session.sh bought by mouse in the
// game's real window: with HF_WINDOW_SAVE naming the folder the session
// played in, its save is loaded on the wall clock's now (the windowed game
// ran on the real clock) and must hold pack 2 granted, counted and confirmed
// exactly once. Without it the test is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analytics/VideoMultipliedReward.h"
#include "backend/GameServer.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/StartingCurrenciesManager.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "platform/LocalStoreBilling.h"
#include "quests/TutorialManager.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

class StoreWindowSave : public Testing::GameChainTest {
protected:
    StoreWindowSave() { ::setenv(TutorialManager::GuidedStartVariable, "off", 1); }
    ~StoreWindowSave() override { ::unsetenv(TutorialManager::GuidedStartVariable); }
};

TEST_F(StoreWindowSave, PackTwoBoughtByMouseIsGrantedCountedAndConfirmedOnce) {
    const char* played = std::getenv("HF_WINDOW_SAVE");
    if (!played) GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/store-window-session.sh sets it)";
    std::filesystem::copy(played, Paths::PersistentDataDir(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    deviceClock.SetUtcNow(DateTime::FromUnixTimeMilliseconds(now));
    StorageController::ResetForTesting();
    StorageController::LoadStorage();
    Relaunch();
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";

    const std::int64_t gift = next->StartingCurrenciesManager().StartingGoldReward()->GetCurrency().Value;
    EXPECT_EQ(next->GameState().Balance()->GetValue("Gold"), gift + 550) << "the new city's gold and pack 2, once";
    EXPECT_EQ(next->GameStats().NumberOfIAPsConsumed().Value(), 1);
    auto* billing = dynamic_cast<LocalStoreBilling*>(
        &engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Forever().GameServer().StoreBilling());
    ASSERT_NE(billing, nullptr);
    ASSERT_EQ(billing->Records().size(), 1u) << "one payment";
    EXPECT_TRUE(billing->Records().front().confirmed) << "confirmed once saved";
}

}  // namespace
}  // namespace Korv
