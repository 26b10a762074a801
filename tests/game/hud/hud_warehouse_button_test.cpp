// The HUD's warehouse button: its count badge tweens towards the running
// total as buildings land and leave, shows only above 0.5, and gives way to
// the tutorials' first-time badge.
#include <gtest/gtest.h>

#include "buildings/BuildingWarehouseManager.h"
#include "economy/money/Currency.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDWarehouseButton.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/widgets/BadgeView.h"

namespace Korv::Testing {
namespace {

class HUDWarehouseButtonTest : public HUDTest {
protected:
    HUDWarehouseButtonTest() {
        BuildHUD();
        warehouse = std::make_unique<BuildingWarehouseManager>(StorageDictionary(), State(), Properties(), Popups(), nullptr);
        button = scene.hud->WarehouseButton();
        button->Initialize(&Popups(), warehouse.get());
    }
    void Land(bool animate = true) { button->FlyingCurrencyFinishedPlaying(nullptr, Currency("Building", 1), animate); }
    bool BadgeShown() const { return button->GetParts().badgeView->GetGameObject()->ActiveSelf(); }
    double Shown() const { return button->CurrentValue().ToDouble(); }

    std::unique_ptr<BuildingWarehouseManager> warehouse;
    HUDWarehouseButton* button = nullptr;
};

TEST_F(HUDWarehouseButtonTest, TenLandingsTweenToTheRunningTotalAndARemovalRetargetsIt) {
    EXPECT_EQ(Shown(), 0.0);
    EXPECT_FALSE(BadgeShown());
    for (int i = 0; i < 10; ++i) {
        Land();
        Seconds(0.05);
    }
    EXPECT_EQ(button->EndValue().ToDouble(), 10.0);
    EXPECT_LT(Shown(), 10.0);  // still on its way
    // A building leaves the warehouse mid-tween: the display heads for 9.
    warehouse->FireWarehouseBuildingRemoved(10, 9);
    EXPECT_EQ(button->EndValue().ToDouble(), 9.0);
    Seconds(2);
    EXPECT_EQ(Shown(), 9.0);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(button->GetParts().badgeView->Text()->LocalizedString()->Translate(), "9");
    // Without the animation the number jumps.
    Land(false);
    EXPECT_EQ(Shown(), 10.0);
}

TEST_F(HUDWarehouseButtonTest, TheBadgeSwitchesWhereTheTweenPassesOneHalf) {
    Land();
    bool sawHidden = false, sawShown = false;
    for (int frame = 0; frame < 90; ++frame) {
        Seconds(1.0 / 60);
        EXPECT_EQ(BadgeShown(), Shown() > 0.5) << "at " << Shown();
        (BadgeShown() ? sawShown : sawHidden) = true;
    }
    EXPECT_TRUE(sawHidden && sawShown);
    // And off again on the way down.
    warehouse->FireWarehouseBuildingRemoved(1, 0);
    sawHidden = sawShown = false;
    for (int frame = 0; frame < 90; ++frame) {
        Seconds(1.0 / 60);
        EXPECT_EQ(BadgeShown(), Shown() > 0.5) << "at " << Shown();
        (BadgeShown() ? sawShown : sawHidden) = true;
    }
    EXPECT_TRUE(sawHidden && sawShown);
}

TEST_F(HUDWarehouseButtonTest, TheFirstTimeBadgeHidesTheCountUntilItGoes) {
    Land(false);
    Land(false);
    EXPECT_TRUE(BadgeShown());
    button->SetFirstTimeBadgeShown(true);
    EXPECT_TRUE(button->GetParts().firstTimeBadgeRoot->ActiveSelf());
    EXPECT_FALSE(BadgeShown());
    Land(false);
    EXPECT_FALSE(BadgeShown()) << "the two badges never show together";
    button->SetFirstTimeBadgeShown(false);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(button->GetParts().badgeView->Text()->LocalizedString()->Translate(), "3");
}

TEST_F(HUDWarehouseButtonTest, InitialisingReadsTheWarehouseCountAtOnce) {
    Land(false);
    button->Initialize(&Popups(), warehouse.get());
    // Rebuilt from the manager, which holds no building in this test.
    EXPECT_EQ(Shown(), static_cast<double>(warehouse->AllBuildingsCount()));
    EXPECT_FALSE(button->GetParts().firstTimeBadgeRoot->ActiveSelf());
}

}  // namespace
}  // namespace Korv::Testing
