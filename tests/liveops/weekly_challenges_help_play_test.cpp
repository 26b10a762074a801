// The weekly challenges' start announcement is the first popup a new install
// meets, and it can open before the island has made its building pictures:
// the week's building must still show in it, not an empty frame, and in the
// middle of it.
#include <gtest/gtest.h>

#include <string>

#include "buildings/BuildingImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "support/game/GameChainFixture.h"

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

}  // namespace
}  // namespace Korv
