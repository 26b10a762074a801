// The chests and key deals as a player meets them in the game window, by
// mouse: an earned chest tapped open to its overview and collected, and the
// HUD's key-deals button, a deal bought; with pictures of each step.
#include <gtest/gtest.h>

#include <memory>

#include "chests/KeyDealsManager.h"
#include "chests/KeyDealsPopup.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestPopupRequest.h"
#include "content/properties/Properties.h"
#include "economy/city/Reward.h"
#include "island/BuildingProperties.h"
#include "chests/TreasureChestView.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/hud/HUDView.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class ChestPlayTest : public Testing::GameChainTest {
protected:
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    template <typename T>
    T* Shown() {
        T* popup = engine->FindActiveComponent<T>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    void Earn(const char* currency, std::int64_t amount) {
        game->GameState().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
    }
};

TEST_F(ChestPlayTest, AnEarnedChestIsTappedOpenToItsOverviewAndCollected) {
    ASSERT_NE(Start(), nullptr);
    game->TreasureChestManager().EarnTreasureChest(TreasureChestType::Silver, 1, false, false, true);
    Frames(30, Step);
    TreasureChestPopup* popup = Shown<TreasureChestPopup>();
    ASSERT_NE(popup, nullptr) << "the request is shown, not logged and closed";
    EXPECT_TRUE(Picture("chest-closed.png"));
    TreasureChestView* chest = popup->ChestView();
    const Vector2 at = popup->ChestScreenPoint();
    TapAt(at, 30);
    ASSERT_TRUE(chest->ChestOpened()) << "a click on the chest opens it";
    EXPECT_TRUE(Picture("chest-open.png"));
    for (int i = 0; i < 40 && popup->CurrentContent() == TreasureChestPopup::Content::Opening; ++i) {
        if (popup->ContinueButton()->GetGameObject()->ActiveInHierarchy())
            TapAt(Centre(popup->ContinueButton()), 30);
        else
            TapAt(at, 20);
    }
    // Landmarks, if the chest held any, continue to the overview.
    for (int i = 0; i < 10 && popup->CurrentContent() == TreasureChestPopup::Content::Landmark; ++i) {
        if (popup->LandmarkContinueButton()->GetGameObject()->ActiveInHierarchy())
            TapAt(Centre(popup->LandmarkContinueButton()), 30);
        else
            Frames(30, Step);
    }
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    EXPECT_TRUE(Picture("chest-overview.png"));
    ASSERT_EQ(game->TreasureChestManager().UnconsumedRewards().size(), 1u);
    TapAt(Centre(popup->CollectButton()), 40);
    EXPECT_TRUE(game->TreasureChestManager().UnconsumedRewards().empty()) << "collected";
    EXPECT_EQ(Shown<TreasureChestPopup>(), nullptr);
    EXPECT_TRUE(Picture("chest-collected.png"));
}

TEST_F(ChestPlayTest, ALandmarkBurstsOutOntoItsOwnStage) {
    ASSERT_NE(Start(), nullptr);
    const auto& landmarks = game->Properties().Fixed<Slots::AllLandmarkBuildings>();
    ASSERT_FALSE(landmarks.empty());
    auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, false, nullptr);
    *rewards->Reward().Currencies = *Currencies::Parse("[Gold,5]");
    rewards->Reward().Buildings = {landmarks.front()};
    game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, false, false, true));
    Frames(30, Step);
    TreasureChestPopup* popup = Shown<TreasureChestPopup>();
    ASSERT_NE(popup, nullptr);
    const Vector2 at = popup->ChestScreenPoint();
    TapAt(at, 30);
    TapAt(at, 45);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Landmark);
    EXPECT_TRUE(Picture("chest-landmark.png"));
    TapAt(Centre(popup->LandmarkContinueButton()), 30);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
}

TEST_F(ChestPlayTest, TheHudButtonOpensTheKeyDealsAndADealIsBoughtByMouse) {
    ASSERT_NE(Start(), nullptr);
    HUDView* hud = engine->FindActiveComponent<HUDView>();
    ASSERT_NE(hud, nullptr);
    HUDKeyDealsButton* button = hud->KeyDealsButton();
    ASSERT_TRUE(button && button->GetGameObject()->ActiveInHierarchy());
    Earn("GoldKey", 20);
    Earn("SilverKey", 20);
    TapAt(Centre(button), 30);
    KeyDealsPopup* popup = Shown<KeyDealsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Picture("key-deals.png"));
    KeyDealItem* card = popup->Cards()[0];
    ASSERT_TRUE(card->BuyButton()->Interactable());
    const Currency price = card->Deal()->Price();
    TapAt(Centre(card->BuyButton()), 30);
    EXPECT_TRUE(card->Deal()->Purchased());
    EXPECT_TRUE(card->BoughtBanner()->ActiveSelf());
    EXPECT_EQ(game->GameState().Balance()->GetValue(*price.Name), 20 - price.Value);
    EXPECT_TRUE(Picture("key-deals-bought.png"));
}

}  // namespace
}  // namespace Korv
