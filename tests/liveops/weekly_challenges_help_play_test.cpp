// The weekly challenges' start announcement is the first popup a new install
// meets, and it can open before the island has made its building pictures:
// the week's building must still show in it, not an empty frame, and in the
// middle of it. Its "new event" banner reads, in German and in Arabic: the
// white writing ringed in a darker green, clear of the subtitle above it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "buildings/BuildingImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "support/game/GameChainFixture.h"
#include "support/render/RenderTestSupport.h"

namespace Korv {
namespace {

class WeeklyChallengesHelpPlayTest : public Testing::GameChainTest {
protected:
    WeeklyChallengesHelpPlayTest() { PlayAsShipped(); }
    WeeklyChallengesEventHelpPopup* OpenHelp() {
        for (auto* popup : engine->FindActiveComponents<WeeklyChallengesEventHelpPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
};

TEST_F(WeeklyChallengesHelpPlayTest, TheStartAnnouncementShowsTheWeeksBuilding) {
    const int pictures = PlayScriptText(std::string(ToTheIsland) + "screenshot weekly-help-start.png\n",
                                        "weekly-help-start.txt", [&](const std::string&, Game* game) {
        ASSERT_NE(game, nullptr);
        WeeklyChallengesEventHelpPopup* help = OpenHelp();
        ASSERT_NE(help, nullptr) << "the first popup of a new install";
        BuildingImage* building = help->GetParts().rewardBuilding;
        ASSERT_NE(building, nullptr);
        EXPECT_TRUE(building->GetGameObject()->ActiveInHierarchy()) << "the first week's reward is a building";
        ASSERT_NE(building->MainImage(), nullptr);
        EXPECT_NE(building->MainImage()->GetSprite(), nullptr) << "the building's picture, not an empty frame";
        // No amount stands beside a building: it sits in the middle of its
        // frame, not left of an empty half.
        const auto* frame = UI::RectTransform::Of(help->GetParts().rewardPicture)->ParentRect();
        ASSERT_NE(frame, nullptr);
        const RectF box = frame->WorldRect(), picture = UI::RectTransform::Of(building->MainImage()->GetGameObject())->WorldRect();
        EXPECT_NEAR(picture.x + picture.width / 2, box.x + box.width / 2, 4.0f);
    });
    EXPECT_EQ(pictures, 1);
}

// The announcement as drawn, in a language the device names.
class WeeklyChallengesBannerPlayTest : public WeeklyChallengesHelpPlayTest,
                                       public ::testing::WithParamInterface<const char*> {
protected:
    WeeklyChallengesBannerPlayTest() {
        if (const char* was = std::getenv("LC_ALL")) locale = was;
        ::setenv("LC_ALL", GetParam(), 1);
    }
    ~WeeklyChallengesBannerPlayTest() override {
        if (locale) ::setenv("LC_ALL", locale->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    std::optional<std::string> locale;
};

TEST_P(WeeklyChallengesBannerPlayTest, TheNewEventBannerReadsClearOfTheSubtitle) {
    const std::string picture = "weekly-banner-" + std::string(GetParam()).substr(0, 2) + ".png";
    const int pictures = PlayScriptText(std::string(ToTheIsland) + "screenshot " + picture + "\n",
                                        "weekly-banner.txt", [&](const std::string& file, Game*) {
        WeeklyChallengesEventHelpPopup* help = OpenHelp();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->GetParts().banner, nullptr);
        const RectF banner = UI::RectTransform::Of(help->GetParts().banner)->WorldRect();
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        ASSERT_NE(loaded, nullptr) << file;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        const auto white = [](Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; };
        const auto dark = [](Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 130; };
        // Over the letters' tops a dark ring: an outline round each letter.
        // A shadow below alone leaves most tops white on the light green,
        // which reads faint.
        int tops = 0, bare = 0;
        for (int y = static_cast<int>(banner.y) + 3; y < static_cast<int>(banner.y + banner.height) - 3; ++y)
            for (int x = static_cast<int>(banner.x) + 8; x < static_cast<int>(banner.x + banner.width) - 8; ++x) {
                if (!white(Testing::PixelAt(shot.get(), x, y)) || white(Testing::PixelAt(shot.get(), x, y + 1))) continue;
                ++tops;
                bool ringed = false;
                for (int k = 1; k <= 3; ++k) ringed |= dark(Testing::PixelAt(shot.get(), x, y + k));
                if (!ringed) ++bare;
            }
        EXPECT_GT(tops, 40) << "the banner's writing";
        EXPECT_LT(bare * 3, tops) << bare << " of the writing's " << tops << " letter tops bare on the light green";
        // The subtitle's blue writing stands clear above the banner, its
        // lowest strokes (Arabic's descenders) a few pixels off its top.
        const auto blue = [](Color32 c) { return c.b > 150 && c.b > c.r + 60 && c.g < 180; };
        const int top = static_cast<int>(banner.y + banner.height);
        int lowest = -1;
        for (int y = top + 30; y >= top - 2; --y)
            for (int x = static_cast<int>(banner.x); x < static_cast<int>(banner.x + banner.width); ++x)
                if (blue(Testing::PixelAt(shot.get(), x, y))) lowest = y;
        ASSERT_GE(lowest, 0) << "the subtitle above the banner";
        EXPECT_GE(lowest - top, 4) << "the subtitle's lowest stroke " << lowest << ", the banner's top " << top;
    });
    EXPECT_EQ(pictures, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, WeeklyChallengesBannerPlayTest, ::testing::Values("de_DE.UTF-8", "ar_SA.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace Korv
