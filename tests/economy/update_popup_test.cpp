// The update popup on the real popup host, headless: shown by the game
// state, its green button tapped through scripted pointer input, which sends
// the player to the store page. Saves "update_popup.png" in the working
// folder (the build folder under ctest).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "analytics/GameEventSequenceManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "core/DeploymentSettings.h"
#include "core/services/RoutineRunner.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "platform/UrlOpener.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopup.h"
#include "economy/GameStateProperties.h"

namespace Korv {
namespace {

// Builds a real GameState over an empty save on top of the popup fixture. The members it refers to
// are declared ahead of it, and stats is created first in the constructor because the state takes
// a reference to it.
class UpdatePopupTest : public Testing::PopupViewTest {
protected:
    UpdatePopupTest()
        : properties(Testing::RegistryFromText(Testing::PropertiesText(Testing::DefaultEconomyBalancing()))) {
        stats = std::make_unique<GameStats>(save.GetStorageDict("GameStats"));
        state = std::make_unique<GameState>(save.GetStorageDict("GameState"), multipliers, Manager(), runner,
                                            properties->Fixed<Slots::GameStateProperties>(), *properties->Fixed<Slots::FeatureFlagProperties>(),
                                            &telemetry, legacy, *stats);
    }
    // The state goes first, while the runner, stats and multipliers it was given still exist.
    // Reloading the settings here rather than in the test body also covers a test that an ASSERT
    // ends early.
    ~UpdatePopupTest() override {
        state.reset();
        runner.Release();
        DeploymentSettings::Reload();
    }

    StorageDictionary save;
    std::unique_ptr<Korv::Properties> properties;
    Multipliers multipliers;
    RoutineRunner runner{"GameRoutineRunner"};
    GameEventSequenceManager telemetry;
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    std::unique_ptr<GameStats> stats;
    std::unique_ptr<GameState> state;
};

TEST_F(UpdatePopupTest, TheGreenButtonSendsThePlayerToTheStorePage) {
    DeploymentSettings::Override({{"store.update_url", "https://store.example/harborfell5"}});
    // The list of opened addresses is static and shared by the whole process, so it is emptied to
    // let the exact comparison at the end see this tap alone.
    Platform::UrlOpener::ClearOpenedUrls();
    state->ShowUpdate();
    // Gives the popup half a second to open, then updates the canvases before anything is looked
    // up, drawn or tapped.
    Seconds(0.5f);
    UpdateCanvases();
    GenericPopup* popup = view->GetPopup<GenericPopup>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->AnalyticsScreenName(), "update_available");
    EXPECT_EQ(popup->TitleLabel()->GetText(), "Update available");

    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    // The order matters: clear to a plain backdrop, draw the overlays on it, present, and only
    // then read the picture back.
    device->Clear(Color(0.45f, 0.75f, 0.45f, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = (std::filesystem::current_path() / "update_popup.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("Update popup saved to %s\n", path.c_str());

    // Not dismissable: the background does not close it.
    background->OnBackgroundClicked();
    // Waits as long as the real close below is given, so a popup that had begun to close would be
    // noticed.
    Seconds(0.5f);
    EXPECT_TRUE(popup->IsOpened());

    Tap(Center(popup->GreenClickTarget()->GetGameObject()->GetComponent<UI::RectTransform>()));
    Seconds(0.5f);
    EXPECT_FALSE(popup->IsOpened());
    // Comparing the whole list also fails if one tap opens the page twice.
    EXPECT_EQ(Platform::UrlOpener::OpenedUrls(), std::vector<std::string>{"https://store.example/harborfell5"});
}

}  // namespace
}  // namespace Korv
