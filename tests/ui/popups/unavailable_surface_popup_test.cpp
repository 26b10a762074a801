// The ready-made message telling the player that no unlocked island offers
// the ground a building needs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/ResidentialBuildingProperties.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "content/properties/Properties.h"
#include "island/IslandsManager.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupTestSupport.h"
#include "ui/IconSettings.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// Builds the request through GenericPopupRequest's factory and checks its texts, buttons, icon and
// what the green button does when pressed. SetUp turns short property texts into a residential
// building on water and an islands manager that knows one island; the property dictionaries come
// first because both are constructed from them. Make passes the fixture's own popup manager and
// islands manager to the factory, so a test can open popups and an island on them and see what the
// button closes. The null check calls the factory directly, as Make always passes the ferry.
class UnavailableSurfacePopupTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::UseShippedLocalization("English");
        // The part before the dot names the group of keys, so it has to match the "ferry" given to
        // the constructor below.
        table = Testing::CombinedFromText(Testing::PropertiesText(
            {"ferry.type = residential", "ferry.surface = water", "ferry.stringReference = harbour_ferry"}));
        ferry = std::make_shared<ResidentialBuildingProperties>(*table, "ferry");
        registry = Testing::RegistryFromText(
            Testing::PropertiesText({"island01.type = island", "island01.islandId = Island01"}));
        auto setup = std::make_shared<IslandSetup>();
        setup->SetIsland(IslandId::Island01);
        // Only the island setup, the registry and two empty storage dictionaries are given. The
        // other collaborators are null, so a test may open and close the island but must not reach
        // code that needs one of them.
        islands = std::make_unique<IslandsManager>(
            StorageDictionary(), StorageDictionary(), std::vector<IslandSetupPtr>{setup}, nullptr, nullptr, *registry,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // The green button's action works on these two managers when it is pressed later, so both have
    // to outlive the request.
    std::shared_ptr<GenericPopupRequest> Make() {
        return GenericPopupRequest::UnavailableSurfaceTypePopupRequest(popups, *islands, ferry);
    }

    std::unique_ptr<CombinedPropertiesDictionary> table;
    std::shared_ptr<const BuildingProperties> ferry;
    std::unique_ptr<Properties> registry;
    PopupManager popups;
    // Declared last and so destroyed first, while the registry it was built from still exists.
    std::unique_ptr<IslandsManager> islands;
};

TEST_F(UnavailableSurfacePopupTest, NamesTheBuildingAndItsGroundAndOffersBothButtons) {
    auto request = Make();
    EXPECT_EQ(request->AnalyticsScreenName(), "unavailable_surface");
    EXPECT_FALSE(request->Enqueue());
    EXPECT_TRUE(request->Dismissable());
    EXPECT_FALSE(request->CloseAction());

    ASSERT_TRUE(request->Title());
    // The bracketed key shows that the title comes from the building's stringReference and not
    // from its name, "ferry".
    EXPECT_EQ(request->Title()->ToString(), "[KeyString=harbour_ferry]");
    ASSERT_TRUE(request->Subtitle());
    EXPECT_EQ(request->Subtitle()->Translate(), "Has to be built on Water");
    ASSERT_TRUE(request->Body());
    EXPECT_EQ(request->Body()->Translate(),
              "None of your islands offers Water yet. Explore the world to find one that does!");

    ASSERT_TRUE(request->GreenButton());
    EXPECT_EQ(request->GreenButton()->Text()->Translate(), "Explore");
    EXPECT_FALSE(request->GreenButton()->UpperText());
    EXPECT_FALSE(request->GreenButton()->HasIcon());
    ASSERT_TRUE(request->RedButton());
    EXPECT_EQ(request->RedButton()->Text()->Translate(), "Perhaps later");
    EXPECT_FALSE(request->RedButton()->UpperText());
    EXPECT_FALSE(request->RedButton()->Action()) << "the red button only closes the popup";
}

TEST_F(UnavailableSurfacePopupTest, ExploreClosesEveryOpenPopupInstantlyAndThenTheIsland) {
    std::vector<std::string> events;
    // Both handlers append to one list, so the final comparison checks the order across the two
    // managers as well as the counts.
    popups.PopupClosedEvent.Add([&](const PopupRequestPtr& request, bool instant) {
        (void)request;
        events.push_back(instant ? "closed instant" : "closed");
    });
    // Opened before the island handler is added, so that opening does not appear among the events.
    islands->OpenIsland(IslandId::Island01);
    ASSERT_NE(islands->CurrentIsland(), nullptr);
    islands->IslandChangedEvent.Add([&](BaseIsland* island) {
        events.push_back(island ? "island changed" : "island closed");
        EXPECT_TRUE(popups.OpenedPopupRequests().empty()) << "the popups close before the island";
    });
    // A second popup underneath: closing just the one that holds the button would leave this open
    // and fail the test.
    popups.RequestSinglePopup(Testing::MakeRequest("under", {.enqueue = false}));
    auto request = Make();
    popups.RequestInActiveSequence(request);
    ASSERT_EQ(popups.OpenedPopupRequests().size(), 2u);

    // Action() returns the stored callback; the second pair of parentheses runs it.
    request->GreenButton()->Action()();
    EXPECT_TRUE(popups.OpenedPopupRequests().empty());
    EXPECT_EQ(islands->CurrentIsland(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"closed instant", "closed instant", "island closed"}));

    // Pressed again with no island open: nothing more to close, no event.
    events.clear();
    request->GreenButton()->Action()();
    EXPECT_TRUE(events.empty());
}

TEST_F(UnavailableSurfacePopupTest, ShowsTheBuildingWithTheBalloonIcon) {
    auto balloon = Sprite::Create(Texture::Create(4, 4, Color::White(), "balloon"));
    // Nothing passes this collection to the factory, so it is created before the request is made.
    // The two icon types get different sprites, and a mix-up would fail the pointer comparison
    // below.
    GameObject::Create("UI Sprites")
        ->AddComponent<UISpriteAssetCollection>(std::vector<std::optional<UISprite>>{
            UISprite(UISpriteType::BalloonIcon, balloon),
            UISprite(UISpriteType::ExclamationBalloonIcon, Sprite::Create(Texture::Create(4, 4, Color::White())))});

    auto icon = Make()->GetIconSettings();
    ASSERT_TRUE(icon);
    // The building itself takes the place of the large icon, which is why LargeIcon is empty.
    EXPECT_EQ(icon->BuildingProperties(), ferry);
    EXPECT_FALSE(icon->LargeIcon());
    EXPECT_EQ(icon->SmallIcon(), balloon);
    EXPECT_TRUE(icon->ShowSpecialComponents());
    EXPECT_TRUE(icon->ShowBackground());
    EXPECT_EQ(icon->LargeIconMaxWidth(), GenericPopupRequest::MaxLargeIconWidth);
    EXPECT_EQ(icon->LargeIconMaxHeight(), GenericPopupRequest::MaxLargeBuildingHeight);
}

TEST_F(UnavailableSurfacePopupTest, ANullBuildingIsRefused) {
    // Without a building there is no name or ground to put in the texts, so the factory throws
    // instead of returning a null request.
    EXPECT_THROW(GenericPopupRequest::UnavailableSurfaceTypePopupRequest(popups, *islands, nullptr),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Korv
