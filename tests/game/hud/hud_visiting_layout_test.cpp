// The visiting HUD as its layout builds it, in every shipped language and
// in both screen shapes: its items on screen and apart, the like total's
// bubble clear of the Like button's label, that label on one line, and the
// labels inside their buttons. Saves "hud_visiting_<language>_<shape>.png" next to the test
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDView.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

struct Case {
    const char* language;
    int width, height;
};

class HUDVisitingLayoutTest : public Testing::HUDTest, public ::testing::WithParamInterface<Case> {
protected:
    HUDVisitingLayoutTest() : HUDTest(GetParam().width, GetParam().height) {
        Testing::UseShippedLocalization(GetParam().language);
        BuildHUD();
        scene.controller->ToggleHUD(true);
        // The home button shows with a visit's data, which this HUD has none of.
        Item("HomeButton")->SetActive(true);
        Frames(2, 1.0 / 60.0);
        UI::Canvas::ForceUpdateCanvases();
    }
    GameObject* Item(const std::string& path) {
        GameObject* object = scene.visitingHud->GetGameObject();
        std::size_t start = 0;
        while (object && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            GameObject* child = nullptr;
            for (GameObject* c : object->Children())
                if (c->Name() == path.substr(start, end - start)) child = c;
            object = child;
            start = end + 1;
        }
        return object;
    }
};

TEST_P(HUDVisitingLayoutTest, TheItemsStandApartAndTheLikeTotalClearsTheLikeLabel) {
    ASSERT_TRUE(scene.visitingHud->GetGameObject()->ActiveInHierarchy());
    std::vector<const Component*> items;
    for (const char* name : {"VisitedAvatar", "VisitedName", "VisitedLevel", "VisitedCityBars", "HomeButton",
                             "LikeButton", "MapButton", "SettingsButton"}) {
        GameObject* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->ActiveInHierarchy()) << name;
        items.push_back(UI::RectTransform::Of(item));
    }
    Testing::ExpectOnScreenAndApart(items, GetParam().width, GetParam().height);

    auto* label = Item("LikeButton/LikeLabel")->GetComponent<KorvText>();
    ASSERT_NE(label, nullptr);
    const RectF ink = Testing::InkRect(*label);
    for (const char* part : {"LikeButton/Total", "LikeButton/Liked"}) {
        const RectF mark = Testing::ScreenRectOf(Item(part)->GetComponent<UI::RectTransform>());
        EXPECT_FALSE(Testing::Overlap(mark, ink)) << part << " over \"" << label->GetText() << "\"";
        EXPECT_FALSE(Testing::Overlap(mark, Testing::ScreenRectOf(items[4]))) << part << " over the home button";
    }
    // The liked mark is the check mark, at a size a player sees.
    auto* likedMark = Item("LikeButton/Liked")->GetComponent<UI::Image>();
    ASSERT_NE(likedMark, nullptr);
    ASSERT_NE(likedMark->GetSprite(), nullptr);
    EXPECT_EQ(likedMark->GetSprite()->Name(), "HUD/LikeCheckMark");
    EXPECT_GE(Testing::ScreenRectOf(likedMark).width, 32.0f);
    // Two lines ("Gefällt" over "mir") fill the button up to its marks.
    EXPECT_EQ(label->CachedTextGeneratorForLayout().LineCount(), 1) << "\"" << label->GetText() << "\"";
    // Every button's label fits its button at the size it is shown at.
    for (const char* path : {"HomeButton/HomeLabel", "LikeButton/LikeLabel", "MapButton/MapButtonLabel",
                             "SettingsButton/SettingsButtonLabel"}) {
        auto* text = Item(path) ? Item(path)->GetComponent<KorvText>() : nullptr;
        ASSERT_NE(text, nullptr) << path;
        EXPECT_TRUE(Kit::TextFits(*text, text->ActualFontSize())) << "\"" << text->GetText() << "\"";
    }
    const std::string shape = GetParam().width > GetParam().height ? "landscape" : "portrait";
    Testing::SaveHUDPicture(GetParam().width, GetParam().height,
                            ("hud_visiting_" + std::string(GetParam().language) + "_" + shape + ".png").c_str(),
                            "the visiting HUD");
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* language : {"English", "German", "French", "Spanish", "Italian", "Dutch", "Polish", "Portuguese",
                                 "Russian", "Turkish", "Arabic", "Persian"}) {
        cases.push_back({language, 1280, 720});
        cases.push_back({language, 720, 1280});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, HUDVisitingLayoutTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.language) + (info.param.width > info.param.height ? "Landscape" : "Portrait");
                         });

}  // namespace
}  // namespace Korv
