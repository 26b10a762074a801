// The HUD's labelled buttons in every shipped language, the island's and
// the visit's: each name fits its button on its lines at the size the button
// asks for, not squeezed smaller ("Glücksrad", "Sleuteldeals", "Optionen").
// The offer buttons' countdowns show both their units whole on the button.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDView.h"
#include "content/localization/Localization.h"
#include "core/DateTime.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "support/render/RenderTestSupport.h"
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
    static GameObject* Find(GameObject* object, const std::string& name) {
        for (GameObject* child : object->Children()) {
            if (child->Name() == name) return child;
            if (GameObject* found = Find(child, name)) return found;
        }
        return nullptr;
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

// A countdown reads its largest unit and the next ("58Min. 43Sek."): on the
// flying-start and VIP buttons both stand whole inside the button, on one
// line or two: not the second cut off below ("58Min."), nor the pair
// reaching the face's edges.
TEST_P(HUDButtonLabelsTest, TheOfferButtonsCountdownsShowBothUnitsOnTheirButton) {
    std::vector<KorvText*> timers;
    for (const char* name : {"FlyingStartDealButton", "VIPButton"}) {
        GameObject* button = Find(scene.hud->GetGameObject(), name);
        ASSERT_NE(button, nullptr) << name;
        for (GameObject* o = button; o; o = o->Parent()) o->SetActive(true);
        for (GameObject* child : button->Children()) child->SetActive(true);
        GameObject* timer = Find(button, "Timer");
        ASSERT_NE(timer, nullptr) << name;
        ASSERT_NE(timer->GetComponent<KorvText>(), nullptr) << name;
        timers.push_back(timer->GetComponent<KorvText>());
    }
    for (const TimeSpan left : {TimeSpan(0, 58, 43), TimeSpan(23, 59, 58), TimeSpan(6, 23, 59, 0)})
        for (KorvText* timer : timers) {
            timer->SetLocalizedString(Translation::Localization::TimeSpan(left, false));
            UI::Canvas::ForceUpdateCanvases();
            SCOPED_TRACE(timer->GetGameObject()->Parent()->Name() + ": \"" + timer->GetText() + "\"");
            ASSERT_FALSE(timer->GetText().empty());
            // The label takes the largest size it fits at, down to its
            // smallest: there it has to fit.
            auto* label = dynamic_cast<Kit::Label*>(timer);
            const int smallest = label ? label->MinimumSize() : timer->FontSize();
            EXPECT_TRUE(Kit::TextFits(*timer, smallest)) << "not even at " << smallest;
            EXPECT_GE(smallest, 11) << "too small to read";
            // Inside the button's 88-wide face with its outline, clear of its edges.
            EXPECT_LE(timer->GetRectTransform()->Size().x, 80.0f) << "up to the button's edges";
        }
}

// The fishing button's countdown ("29m 58s", Arabic "٢٩د ٥٨ث") stands, as
// drawn, in the strip under the quest's bar: clear of the bar, of the face's
// sides and of its lower rim, where its dark outline would meet the border.
TEST_P(HUDButtonLabelsTest, TheFishingCountdownStandsInTheStripUnderItsBar) {
    GameObject* button = Find(scene.hud->GetGameObject(), "FishingEventButton");
    ASSERT_NE(button, nullptr);
    for (GameObject* o = button; o; o = o->Parent()) o->SetActive(true);
    GameObject* timerObject = Find(button, "Timer");
    GameObject* bar = Find(button, "Progress");
    ASSERT_TRUE(timerObject && bar);
    auto* timer = timerObject->GetComponent<KorvText>();
    ASSERT_NE(timer, nullptr);
    const RectF face = UI::RectTransform::Of(button)->WorldRect();
    const RectF barRect = UI::RectTransform::Of(bar)->WorldRect();
    auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    for (const TimeSpan left : {TimeSpan(0, 29, 58), TimeSpan(1, 59, 59), TimeSpan(0, 0, 7)}) {
        timer->SetLocalizedString(Translation::Localization::TimeSpan(left, false));
        UI::Canvas::ForceUpdateCanvases();
        SCOPED_TRACE("\"" + timer->GetText() + "\"");
        ASSERT_FALSE(timer->GetText().empty());
        // Whole in its box: not a second line cut off below ("29Min.").
        EXPECT_TRUE(Kit::TextFits(*timer, timer->ActualFontSize())) << "does not fit its box at its shown size";
        EXPECT_GE(timer->ActualFontSize(), 11) << "too small to read";
        device->Clear(Color(0, 0, 0, 1));
        UI::UIRenderer::RenderOverlays(*device);
        device->Present();
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
        ASSERT_NE(shot, nullptr);
        // The countdown's white letters, below the bar's middle.
        int white = 0, lowest = 10000, highest = -1, leftmost = 10000, rightmost = -1;
        for (int y = static_cast<int>(face.y); y < static_cast<int>(barRect.y + barRect.height / 2); ++y)
            for (int x = static_cast<int>(face.x); x < static_cast<int>(face.XMax()); ++x) {
                const Color32 c = Testing::PixelAt(shot.get(), x, y);
                if (c.r < 225 || c.g < 225 || c.b < 225) continue;
                ++white;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        ASSERT_GT(white, 20) << "the countdown is drawn";
        // The face's rim is 3 px and the letters' dark outline reaches 2 px
        // below and right of them: a few clear pixels beyond both.
        EXPECT_GE(lowest, face.y + 8) << "down to the face's lower rim";
        EXPECT_LE(highest, barRect.y - 3) << "up against the quest's bar";
        EXPECT_GE(leftmost, face.x + 8) << "out to the face's left side";
        EXPECT_LE(rightmost, face.XMax() - 8) << "out to the face's right side";
    }
}

// The key deals button (and its popup's title) names the keys as the English
// "Key deals" does: a bare "Angebote" ("offers") reads as the shop's offers.
TEST_P(HUDButtonLabelsTest, TheKeyDealsButtonNamesTheKeys) {
    // The language's words for the keys and for the deals: a bare "keys"
    // reads as the keys balance, a bare "offers" as the shop's offers.
    struct Words {
        const char* keys;
        const char* deals;
    };
    static const std::map<std::string, Words> words{
        {"English", {"Key", "deals"}},       {"German", {"Schlüssel", "Deals"}},   {"French", {"clés", "Offres"}},
        {"Spanish", {"llaves", "Ofertas"}},  {"Italian", {"chiavi", "Offerte"}},   {"Dutch", {"Sleutel", "deals"}},
        {"Polish", {"kluczy", "Oferty"}},    {"Portuguese", {"chaves", "Ofertas"}}, {"Russian", {"ключи", "Сделки"}},
        {"Turkish", {"Anahtar", "fırsat"}},  {"Arabic", {"المفاتيح", "عروض"}},      {"Persian", {"کلید", "پیشنهاد"}}};
    GameObject* button = Find(scene.hud->GetGameObject(), "KeyDealsButton");
    ASSERT_NE(button, nullptr);
    GameObject* labelObject = Find(button, "KeyDealsButtonLabel");
    ASSERT_NE(labelObject, nullptr);
    auto* label = labelObject->GetComponent<KorvText>();
    ASSERT_TRUE(label && label->LocalizedString());
    // The words as written, before the shaping turns right-to-left ones round.
    const std::string name = label->LocalizedString()->Translate();
    EXPECT_NE(name.find(words.at(GetParam()).keys), std::string::npos) << "\"" << name << "\" names no keys";
    EXPECT_NE(name.find(words.at(GetParam()).deals), std::string::npos) << "\"" << name << "\" names no deals";
}

INSTANTIATE_TEST_SUITE_P(Shipped, HUDButtonLabelsTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
