// A quest's icon on its own: a quest naming a building shows that building,
// fitted to the icon but never wider than the largest building width; any
// other quest shows its type's picture from the large or the small set, with
// the child picture (a coin on collect quests) where the type has one. One
// view reused for another quest keeps nothing of the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/DailyQuestProperties.h"
#include "quests/QuestIconView.h"
#include "support/quests/QuestTestSupport.h"

namespace Korv {
namespace {

class QuestIconViewTest : public Testing::QuestTest {
protected:
    QuestIconViewTest() {
        Lines({"collect.type = dailyQuest", "collect.questType = Collect", "collect.randomTargets = [2]",
               "collect.randomRewards = [Cash,10]", "roads.type = dailyQuest", "roads.questType = BuildRoads",
               "roads.randomTargets = [2]", "roads.randomRewards = [Cash,10]", "cottage.type = dailyQuest",
               "cottage.questType = BuildSpecificBuilding", "cottage.buildingName = residentialCottage",
               "cottage.randomTargets = [1]", "cottage.randomRewards = [Cash,10]", "nothing.type = dailyQuest",
               "nothing.questType = BuildSpecificBuilding", "nothing.buildingName = noSuchBuilding",
               "nothing.randomTargets = [1]", "nothing.randomRewards = [Cash,10]"});
        canvas = UI::Controls::CreateCanvas("Canvas");
    }
    ~QuestIconViewTest() override { GameObject::Destroy(canvas); }
    const QuestProperties& Quest(const char* id) { return *Props<DailyQuestProperties>(id); }
    static bool Shows(UI::Image* image) { return image->GetGameObject()->ActiveSelf() && image->GetSprite(); }
    static std::string Picture(UI::Image* image) { return image->GetSprite() ? image->GetSprite()->Name() : ""; }

    ArtLibrary art{ArtLibrary::DefaultDir()};
    GameObject* canvas = nullptr;
};

TEST_F(QuestIconViewTest, TheBuildingOrTheTypesPictureFromItsSet) {
    ASSERT_TRUE(art.Has("Quests/CollectLarge") && art.Has("Quests/BuildRoadsSmall") && art.Has("Quests/ChildCoin"));
    struct Case {
        const char* quest;
        float size;
        bool large;
        std::string main;  // empty: the building shows
        bool child;
        float buildingSide;
    } cases[] = {
        {"collect", 52, false, art.Get("Quests/CollectSmall")->Name(), true, 0},
        {"collect", 96, true, art.Get("Quests/CollectLarge")->Name(), true, 0},
        {"roads", 52, false, art.Get("Quests/BuildRoadsSmall")->Name(), false, 0},
        {"cottage", 96, true, "", false, 96},
        // The building never grows past the widest building's width.
        {"cottage", 200, true, "", false, QuestIconView::DefaultMaxBuildingWidth},
        // A building with no picture falls back on the type's icon.
        {"nothing", 52, false, art.Get("Quests/BuildSpecificBuildingSmall")->Name(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " at " + std::to_string(static_cast<int>(c.size)));
        QuestIconView* icon = QuestIconView::Create(canvas, "Icon", c.size, c.large);
        icon->Initialize(Quest(c.quest));
        const QuestIconView::Parts& parts = icon->GetParts();
        if (c.main.empty()) {
            EXPECT_TRUE(Shows(parts.buildingImage));
            EXPECT_EQ(Picture(parts.buildingImage), art.BuildingSprite("residentialCottage", 0)->Name());
            EXPECT_FLOAT_EQ(UI::RectTransform::Of(parts.buildingImage->GetGameObject())->SizeDelta().x, c.buildingSide);
            EXPECT_FALSE(parts.mainImage->GetGameObject()->ActiveSelf());
        } else {
            EXPECT_FALSE(parts.buildingImage->GetGameObject()->ActiveSelf());
            EXPECT_TRUE(Shows(parts.mainImage));
            EXPECT_EQ(Picture(parts.mainImage), c.main);
        }
        EXPECT_EQ(parts.childImage->GetGameObject()->ActiveSelf(), c.child);
        if (c.child) {
            EXPECT_EQ(Picture(parts.childImage), art.Get("Quests/ChildCoin")->Name());
            // The coin sits over the lower right, inside the icon.
            const Vector2 at = UI::RectTransform::Of(parts.childImage->GetGameObject())->AnchoredPosition();
            EXPECT_GT(at.x, 0);
            EXPECT_LT(at.y, 0);
            EXPECT_LT(UI::RectTransform::Of(parts.childImage->GetGameObject())->SizeDelta().x, c.size);
        }
        GameObject::Destroy(icon->GetGameObject());
    }
}

// The same icon first shows a building, then a collect quest, then the
// building again: each look is whole, nothing of the last one stays.
TEST_F(QuestIconViewTest, OneIconReusedForAnotherQuestKeepsNothingOfTheFirst) {
    QuestIconView* icon = QuestIconView::Create(canvas, "Icon", 52, false);
    icon->Initialize(Quest("cottage"));
    ASSERT_TRUE(Shows(icon->GetParts().buildingImage));
    icon->Initialize(Quest("collect"));
    EXPECT_FALSE(icon->GetParts().buildingImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(icon->GetParts().buildingImage->GetSprite()) << "a hidden building holds no picture";
    EXPECT_TRUE(Shows(icon->GetParts().mainImage));
    EXPECT_TRUE(Shows(icon->GetParts().childImage));
    icon->Initialize(Quest("cottage"));
    EXPECT_TRUE(Shows(icon->GetParts().buildingImage));
    EXPECT_FALSE(icon->GetParts().mainImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(icon->GetParts().childImage->GetGameObject()->ActiveSelf()) << "the coin went with the collect quest";
}

}  // namespace
}  // namespace Korv
