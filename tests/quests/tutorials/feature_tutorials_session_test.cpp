// The shipped feature tutorials session (docs/feature-tutorials-session.txt)
// played in the game as its headless run plays it, on its fixture made here:
// a city past the guided start with five cottages built and a sixth waiting
// in the warehouse, in the group that is taught expansions. At each picture the lesson, its step and where the
// hand points are the ones the picture is meant to show; the pictures are
// written into the working folder (docs/feature-tutorials/ keeps them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "buildings/BuildingWarehouseManager.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "game/hud/HUDView.h"
#include "game/hud/HUDWarehouseButton.h"
#include "island/BuildingProperties.h"
#include "island/BuyExpansionPopup.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/TutorialViews.h"
#include "quests/tutorials/Tutorials.h"
#include "support/game/GameChainFixture.h"
#include "support/quests/ExpansionGroupSupport.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {
namespace {

using T = TutorialType;

class FeatureTutorialsSessionTest : public Testing::GameChainTest {
protected:
    FeatureTutorialsSessionTest() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        PlayAsShipped();
        Random::SetSeed(58);
    }

    // The fixture: a first session builds five cottages, receives a sixth
    // into the warehouse, joins the group taught expansions and saves; the
    // session plays from the next start.
    void MakeFixture() {
        Game* first = Start();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(Testing::FiveCottagesInTheExpansionGroup(*first), 5);
        // A cottage from a chest, waiting in the warehouse.
        ASSERT_TRUE(first->BuildingWarehouseManager().SaveNewBuilding("residentialCottage", WarehouseSource::Chest));
        StorageController::Save();
        Relaunch();
    }
    TutorialManagerView* Views() { return engine->FindActiveComponent<TutorialManagerView>(); }
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
};

TEST_F(FeatureTutorialsSessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    bool expansionTaught = false;
    const int pictures = PlayScript("feature-tutorials-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        TutorialManager& manager = game->TutorialManager();
        Tutorial* active = manager.ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        TutorialPointer* pointer = Views()->Pointer();
        TutorialDialog* dialog = Views()->Dialog();
        if (file == "tutorial-warehouse.png") {
            ASSERT_EQ(active->Type(), T::Warehouse);
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(),
                      engine->FindActiveComponent<HUDView>()->WarehouseButton()->MaskTransform()->GetGameObject());
            EXPECT_TRUE(dialog->IsDialogShowing());
            EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
            return;
        }
        ASSERT_EQ(active->Type(), T::Expansion) << file;
        EXPECT_TRUE(manager.IsTutorialFinished(T::Warehouse)) << "opening and closing the warehouse ended it";
        auto& lesson = dynamic_cast<ExpansionTutorial&>(*active);
        using S = ExpansionTutorial::TutorialState;
        if (file == "tutorial-expansion.png") {
            EXPECT_EQ(lesson.State(), S::OpenExpansion);
            EXPECT_TRUE(lesson.HasProvidedCurrencies()) << "the gold was gifted";
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(pointer->IsShowing()) << "on the buy sign";
            EXPECT_FALSE(dialog->IsDialogShowing());
        } else if (file == "tutorial-expansion-buy.png") {
            EXPECT_EQ(lesson.State(), S::BuyExpansion);
            auto* buy = dynamic_cast<BuyExpansionPopup*>(TopPopup());
            ASSERT_NE(buy, nullptr) << "the sign's tap opened its popup";
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), buy->BuyWithGoldMaskTransform()->GetGameObject());
        } else if (file == "tutorial-expansion-done.png") {
            EXPECT_EQ(lesson.State(), S::FinishText) << "the block bought";
            EXPECT_TRUE(dialog->IsDialogShowing());
            EXPECT_FALSE(pointer->IsShowing());
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        // Before the quit takes the game away.
        if (Game* game = CurrentGame()) expansionTaught = game->TutorialManager().IsTutorialFinished(T::Expansion);
    });
    EXPECT_EQ(pictures, 4);
    EXPECT_TRUE(expansionTaught) << "the well-done's continue ended it";
}

}  // namespace
}  // namespace Korv
