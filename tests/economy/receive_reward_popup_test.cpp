// Reward tiles and the receive-reward popup on the headless popup host with
// the shipped balancing: tile order and captions, the warning of an empty
// amount, the cap on repeated tiles, and granting once on any close.
#include <gtest/gtest.h>

#include <memory>

#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "economy/city/RewardItemData.h"
#include "game/Game.h"
#include "support/popups/PopupViewFixture.h"
#include "island/BuildingProperties.h"

namespace Korv {
namespace {

// Builds gifts and popup services from the fixture's own model game, so whatever a closed popup
// grants can be read back from the same game state and warehouse.
class ReceiveRewardTest : public Testing::PopupViewTest {
protected:
    // Each pair is set under its currency name. The optional building is the first in the
    // balancing's full list, so that list must not be empty; no test depends on which building it
    // is.
    RewardPtr Gift(std::initializer_list<std::pair<const char*, std::int64_t>> amounts, bool withBuilding) {
        auto currencies = std::make_shared<Currencies>();
        for (const auto& [name, value] : amounts) currencies->SetValue(name, value);
        std::vector<BuildingPropertiesPtr> buildings;
        if (withBuilding) buildings.push_back(model->Game()->Properties().Fixed<Slots::AllBuildingProperties>().front());
        return std::make_shared<Reward>(currencies, buildings);
    }
    // These are plain pointers into the running game, so the game has to outlive every request
    // built with them.
    ReceiveRewardServices Services() {
        Game& g = *model->Game();
        return {&g.GameState(), &g.PresentsEventManager(), &g.BuildingWarehouseManager(), &g.BuildingsManager()};
    }
    std::int64_t Held(const char* c) { return model->Game()->GameState().Balance()->GetValue(c); }
};

TEST_F(ReceiveRewardTest, ABuildingCashAndTwoCranesGiveFourTilesInThatOrder) {
    // The counts follow from one building, one cash amount and two cranes: 1 + 1 + 2 = 4. Cash
    // stays one tile captioned with its amount, while cranes get one tile per unit, captioned with
    // the name.
    auto tiles = RewardItemData::FromReward(*Gift({{"Cash", 500}, {"Crane", 2}}, true),
                                            &model->Game()->BuildingsManager(), &model->Game()->PresentsEventManager());
    // Asserted, because the checks below index tiles 0 to 3.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_NE(tiles[0].BuildingProperties, nullptr);
    EXPECT_EQ(tiles[0].MaxImageWidth, RewardItemData::BuildingMaxImageWidth);
    EXPECT_TRUE(tiles[0].Price.IsValid());
    EXPECT_EQ(tiles[1].Text->Translate(), "500");
    EXPECT_EQ(tiles[1].MaxImageWidth, 152);
    EXPECT_EQ(tiles[1].Particles, ParticleType::TreasureChestCashFountain);
    EXPECT_EQ(tiles[1].ParticleClip, Clip::CurrencyFountain);
    // The fountain belongs to the cash tile; the repeated crane tiles carry neither particles nor
    // a sound clip.
    for (int i : {2, 3}) {
        EXPECT_EQ(tiles[i].Text->Translate(), "Crane");
        EXPECT_FALSE(tiles[i].Particles.has_value());
        EXPECT_FALSE(tiles[i].ParticleClip.has_value());
    }
}

TEST_F(ReceiveRewardTest, EmptyAmountsWarnAndHugeRepeatsAreCapped) {
    LogCapture log;
    EXPECT_FALSE(RewardItemData::GetRewardItemData(Currency::CashCurrency(0), nullptr).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Received a Currency Cash with value 0."));
    // Presents show only while their event is on.
    EXPECT_FALSE(RewardItemData::GetRewardItemData(Currency::PresentCurrency(3), nullptr).has_value());

    // A billion cranes: ten tiles and one that carries the rest.
    auto tiles = RewardItemData::FromReward(*Gift({{"Crane", 1000000000}}, false), nullptr, nullptr);
    // With the limit at ten, the last tile stands for 1,000,000,000 - 10 = 999,999,990 cranes, so
    // a huge amount never creates a tile per unit.
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(RewardItemData::MaxRepeatedTiles + 1));
    EXPECT_EQ(tiles.back().Text->Translate(), "+999,999,990");
}

TEST_F(ReceiveRewardTest, ClosingDuringTheSlideInGrantsOnceAndCallsBackOnce) {
    // Starting values are read first and the checks compare differences, so the test doesn't
    // depend on what the shipped balancing gives a new game.
    const std::int64_t before = Held("Cash");
    const int stored = model->Game()->BuildingWarehouseManager().NewBuildingCount();
    int callbacks = 0;
    auto request = std::make_shared<ReceiveRewardPopupRequest>(Gift({{"Cash", 500}}, true),
                                                               CurrenciesEarnedReason::Unknown, WarehouseSource::Unknown,
                                                               false, [&](const RewardPtr&) { ++callbacks; }, Services());
    Manager().RequestSinglePopup(request);
    // Long enough for the popup to be open, short enough that the strip is still moving; both are
    // checked below before the close is tried.
    Seconds(0.25f);
    auto* popup = view->GetPopup<ReceiveRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Strip()->Items.size(), 2u);
    EXPECT_TRUE(popup->Strip()->IsAnimating());
    // The second click arrives while the first close is under way. The grant and the callback must
    // each happen once, however often close is asked for.
    popup->OnCloseClicked();
    popup->OnCloseClicked();
    Seconds(0.5f);
    EXPECT_EQ(Held("Cash"), before + 500);
    EXPECT_EQ(model->Game()->BuildingWarehouseManager().NewBuildingCount(), stored + 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ReceiveRewardTest, AnEmptyRewardOpensWithNoTilesAndFinishesAfterTheStartDelay) {
    auto request = std::make_shared<ReceiveRewardPopupRequest>(Gift({}, false), CurrenciesEarnedReason::Unknown,
                                                               WarehouseSource::Unknown, false, nullptr, Services());
    Manager().RequestSinglePopup(request);
    // Only two frames, so the subscription below is in place before the start delay has run out; a
    // later one would miss the event.
    Frames(2);
    auto* popup = view->GetPopup<ReceiveRewardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Strip()->Items.empty());
    bool finished = false;
    Subscription s = popup->Strip()->AnimationFinishedEvent.Subscribe([&] { finished = true; });
    // The tenth of a second is a margin past the delay. With no tiles to slide in, the delay alone
    // decides when the strip finishes.
    Seconds(popup->Strip()->StartDelay() + 0.1f);
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Korv
