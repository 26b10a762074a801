// The HUD's labelled buttons in every shipped language, the island's and
// the visit's: each name fits its button on its lines at the size the button
// asks for, not squeezed smaller ("Glücksrad", "Sleuteldeals", "Optionen").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDView.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

class HUDButtonLabelsTest : public Testing::HUDTest, public ::testing::WithParamInterface<const char*> {
protected:
    HUDButtonLabelsTest() : HUDTest(1280, 720) {
        Testing::UseShippedLocalization(GetParam());
        BuildHUD();
        scene.controller->ToggleHUD(true);
    }
    // Each button's own label (a "…Label" part), under the root, found also
    // while hidden.
    static void CollectLabels(GameObject* object, std::vector<std::pair<GameObject*, Kit::Label*>>& found) {
        for (GameObject* child : object->Children()) {
            if (child->GetComponent<KorvButton>())
                for (GameObject* part : child->Children())
                    if (part->Name().size() > 5 && part->Name().ends_with("Label"))
                        if (auto* label = dynamic_cast<Kit::Label*>(part->GetComponent<KorvText>()))
                            found.emplace_back(child, label);
            CollectLabels(child, found);
        }
    }
};

TEST_P(HUDButtonLabelsTest, EachButtonsNameFitsItAtTheSizeItAsks) {
    std::vector<std::pair<GameObject*, Kit::Label*>> labels;
    CollectLabels(scene.hud->GetGameObject(), labels);
    ASSERT_NE(scene.visitingHud, nullptr);
    CollectLabels(scene.visitingHud->GetGameObject(), labels);
    std::vector<std::string> names;
    for (auto& [button, label] : labels) names.push_back(button->Name());
    for (const char* expected : {"ShopButton", "MapButton", "KeyDealsButton", "MinigamesButton", "LeaderboardButton",
                                 "SettingsButton", "HomeButton", "LikeButton"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << " is not looked at";

    for (auto& [button, label] : labels) {
        for (GameObject* o = button; o; o = o->Parent()) o->SetActive(true);
        UI::Canvas::ForceUpdateCanvases();
        SCOPED_TRACE(button->Name() + ": \"" + label->GetText() + "\"");
        EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize())) << "does not fit at its shown size";
        EXPECT_EQ(label->ActualFontSize(), label->MaximumSize()) << "shrunk below the size the button asks";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HUDButtonLabelsTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
