// The HUD's wheel-of-fortune button in every shipped language: its name
// fits the button on its lines at the size the button asks for, as the map's
// and the key deals' names do, not squeezed smaller ("Glücksrad").
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDView.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

class HUDWheelButtonTest : public Testing::HUDTest, public ::testing::WithParamInterface<const char*> {
protected:
    HUDWheelButtonTest() : HUDTest(1280, 720) {
        Testing::UseShippedLocalization(GetParam());
        BuildHUD();
        scene.controller->ToggleHUD(true);
    }
};

TEST_P(HUDWheelButtonTest, TheWheelsNameFitsItsButtonAtTheSizeItAsks) {
    GameObject* button = nullptr;
    for (GameObject* c : scene.hud->GetGameObject()->Children())
        if (c->Name() == "MinigamesButton") button = c;
    ASSERT_NE(button, nullptr);
    button->SetActive(true);
    UI::Canvas::ForceUpdateCanvases();
    Kit::Label* label = nullptr;
    for (GameObject* c : button->Children())
        if (c->Name() == "MinigamesButtonLabel") label = dynamic_cast<Kit::Label*>(c->GetComponent<KorvText>());
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE("\"" + label->GetText() + "\"");
    EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize()));
    EXPECT_EQ(label->ActualFontSize(), label->MaximumSize()) << "shrunk below the size the button asks";
}

INSTANTIATE_TEST_SUITE_P(Shipped, HUDWheelButtonTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
