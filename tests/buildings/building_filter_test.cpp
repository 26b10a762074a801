// The warehouse's building filter: surface and type selections with the
// any-land rule, which options still give results, sorting, and the toggle
// views that follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/BuildingFilter.h"
#include "buildings/BuildingFilterToggleView.h"
#include "island/BuildingProperties.h"
#include "buildings/StoredBuilding.h"
#include "buildings/BuildingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"

namespace Korv {
namespace {

using Sort = BuildingFilter::SortingType;

// Tests fill source through Add, build a filter over it and compare the names from Shown. The
// kinds added here cover sand, water, beach, grass and any-land; tower is not among them and comes
// from the base fixture.
class BuildingFilterTest : public Testing::BuildingFixture {
protected:
    // The new lines have to be in balancing before ResetProperties runs, and properties is fetched
    // after it, so that Kind can find the kinds named here.
    BuildingFilterTest() {
        for (const char* l : {
                 "sandHut.type = residential", "sandHut.surface = sand", "sandHut.constructionCost = Cash,1",
                 "anyStatue.type = decoration", "anyStatue.surface = AnyTypeOfLand", "anyStatue.constructionCost = Cash,1",
                 "buoy.type = decoration", "buoy.surface = water", "buoy.constructionCost = Cash,1",
                 "palm.type = decoration", "palm.surface = beach", "palm.constructionCost = Gold,5",
                 "goldShop.type = commercial", "goldShop.surface = grass", "goldShop.constructionCost = Gold,5",
                 "arch.type = landmark", "arch.surface = grass",
             }) {
            balancing.push_back(l);
        }
        ResetProperties();
        properties = &Properties();
    }
    // Makes a new record per call, so adding a kind twice would give two entries in source. Kind
    // looks the name up in the loaded properties, so the name must be one the fixtures define.
    void Add(const char* kind) {
        source.push_back(std::make_shared<StoredBuilding>(Kind<BuildingProperties>(kind), 0, true, WarehouseSource::Gift));
    }
    // Keeps the order of FilteredBuildings, so a comparison with a vector checks the order of the
    // result as well as its members. It reads the result as it stands and triggers no new
    // filtering.
    std::vector<std::string> Shown(const BuildingFilter& f) const {
        std::vector<std::string> names;
        for (const auto& b : f.FilteredBuildings()) names.push_back(b->Name());
        return names;
    }
    // While no sorting is set, the filter keeps the order of this list, which is why the expected
    // names below follow the order of the Add calls.
    std::vector<StoredBuildingPtr> source;
};

TEST_F(BuildingFilterTest, SurfaceSelectionsAndTheAnyLandRule) {
    for (const char* k : {"sandHut", "anyStatue", "buoy", "tower", "palm"}) Add(k);
    BuildingFilter f(source);
    int changes = 0;
    Subscription s = f.FilterChangedEvent.Subscribe([&] { ++changes; });

    // One change to the filter and the complete state expected after it: allowed is the whole set
    // of surfaces, not the difference the step made.
    struct Step {
        const char* what;
        bool add;
        SurfaceType surface;
        std::set<SurfaceType> allowed;
        std::vector<std::string> shown;
    };
    // The steps build on one another and cannot be reordered. For example, removing Sand from
    // {Water, Sand, AnyTypeOfLand} leaves {Water}: any-land goes with the last land type, and
    // anyStatue goes with it. No step selects beach, so palm shows only at the end, when an empty
    // set means no restriction.
    const std::vector<Step> steps = {
        {"Sand keeps any-land buildings", true, SurfaceType::Sand, {SurfaceType::Sand, SurfaceType::AnyTypeOfLand},
         {"sandHut", "anyStatue"}},
        {"a second land type", true, SurfaceType::Grass,
         {SurfaceType::Grass, SurfaceType::Sand, SurfaceType::AnyTypeOfLand}, {"sandHut", "anyStatue", "tower"}},
        {"one land type left keeps any-land", false, SurfaceType::Grass, {SurfaceType::Sand, SurfaceType::AnyTypeOfLand},
         {"sandHut", "anyStatue"}},
        {"water beside land", true, SurfaceType::Water,
         {SurfaceType::Water, SurfaceType::Sand, SurfaceType::AnyTypeOfLand}, {"sandHut", "anyStatue", "buoy"}},
        {"the last land type drops any-land", false, SurfaceType::Sand, {SurfaceType::Water}, {"buoy"}},
        {"nothing selected shows everything", false, SurfaceType::Water, {},
         {"sandHut", "anyStatue", "buoy", "tower", "palm"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.add) f.AddAllowedSurfaceType(step.surface);
        else f.RemoveAllowedSurfaceType(step.surface);
        EXPECT_EQ(f.AllowedSurfaceTypes(), step.allowed);
        EXPECT_EQ(Shown(f), step.shown);
    }
    // One event per step, six in all, even where a single call changes two entries: adding Sand
    // also brings AnyTypeOfLand in, and removing it takes both out.
    EXPECT_EQ(changes, static_cast<int>(steps.size()));
    // An any-land entry left behind after the last removal would keep the set from being empty and
    // the filter from being clear.
    EXPECT_TRUE(f.FilterIsClear());

    // Water alone never brings any-land in.
    f.AddAllowedSurfaceType(SurfaceType::Water);
    EXPECT_EQ(f.AllowedSurfaceTypes(), (std::set<SurfaceType>{SurfaceType::Water}));
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"buoy"}));
}

TEST_F(BuildingFilterTest, BothDimensionsCombineAndTheFilterableSetsComeFromTheWholeSource) {
    for (const char* k : {"sandHut", "anyStatue", "buoy", "tower", "palm", "goldShop"}) Add(k);
    BuildingFilter f(source);
    f.AddAllowedBuildingType(BuildingType::Decoration);
    // With no surface selected only the type counts, so decorations on any land, water and beach
    // all pass.
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"anyStatue", "buoy", "palm"}));
    // Under Decoration only the decorations' surfaces remain to pick; every type stays pickable.
    EXPECT_EQ(f.FilterableSurfaceTypes(),
              (std::set<SurfaceType>{SurfaceType::AnyTypeOfLand, SurfaceType::Water, SurfaceType::Beach}));
    // Landmark is missing because the source holds no landmark: a type is offered only if some
    // building has it.
    EXPECT_EQ(f.FilterableBuildingTypes(), (std::set<BuildingType>{BuildingType::Residential, BuildingType::Decoration,
                                                                    BuildingType::Commercial}));
    // Grass brings any-land in with it. Of the three decorations only anyStatue still fits; buoy
    // needs water and palm needs beach.
    f.AddAllowedSurfaceType(SurfaceType::Grass);
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"anyStatue"}));
    // The types on offer are judged against the surface selection, not against the types already
    // picked. Residential stays because tower stands on grass, though sandHut no longer fits;
    // Commercial stays through goldShop.
    EXPECT_EQ(f.FilterableBuildingTypes(),
              (std::set<BuildingType>{BuildingType::Decoration, BuildingType::Residential, BuildingType::Commercial}));
    f.AddAllowedBuildingType(BuildingType::Commercial);
    // Types add up among themselves, while type and surface must both match. goldShop is
    // commercial and on grass, so it joins anyStatue.
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"anyStatue", "goldShop"}));
    EXPECT_FALSE(f.IsClear());
    // Clears both selections and recomputes the result, so all six buildings return without
    // another call.
    f.ResetAll();
    EXPECT_TRUE(f.IsClear());
    EXPECT_EQ(Shown(f).size(), 6u);
    // The source is read, never changed.
    EXPECT_EQ(source.size(), 6u);
}

TEST_F(BuildingFilterTest, SortingOrders) {
    for (const char* k : {"tower", "goldShop", "arch", "buoy", "sandHut"}) Add(k);
    BuildingFilter f(source);
    // Turns one property of each shown building into an int, so the same helper reads rarities,
    // types and surfaces. Only these keys are compared, which leaves the order among equal keys
    // open.
    auto keys = [&](auto key) {
        std::vector<int> out;
        for (const auto& b : f.FilteredBuildings()) out.push_back(static_cast<int>(key(*b->BuildingProperties())));
        return out;
    };
    f.SetSortingType(Sort::Rarity);
    // Rarity sorts from high to low, unlike the two orders below. The single 2 belongs to arch, as
    // the check on the front entry shows.
    EXPECT_EQ(keys([](const BuildingProperties& p) { return p.BuildingRarity(); }),
              (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_EQ(f.FilteredBuildings().front()->Name(), "arch");
    f.SetSortingType(Sort::BuildingType);
    // Ascending by enum value. The two zeros are the residential kinds, tower and sandHut.
    EXPECT_EQ(keys([](const BuildingProperties& p) { return p.BuildingType(); }), (std::vector<int>{0, 0, 1, 3, 4}));
    f.SetSortingType(Sort::SurfaceType);
    // The three ones are the grass kinds tower, goldShop and arch; the sand and water kinds follow
    // with 3 and 4.
    EXPECT_EQ(keys([](const BuildingProperties& p) { return p.SurfaceType(); }), (std::vector<int>{1, 1, 1, 3, 4}));
    EXPECT_FALSE(f.SortingIsClear());
    // Setting the field alone does not recompute.
    f.CurrentSortingType = Sort::None;
    // FilteredBuildings hands out the stored result, so the surface order stays until a call such
    // as SetSortingType works it out again.
    EXPECT_EQ(keys([](const BuildingProperties& p) { return p.SurfaceType(); }), (std::vector<int>{1, 1, 1, 3, 4}));
}

TEST_F(BuildingFilterTest, ANeverChangedFilterHasAnEmptyResultAndAnEmptySourceIsEmpty) {
    Add("tower");
    BuildingFilter f(source);
    // The constructor does not run the filter. The result stays empty until the first change,
    // while IsEmpty looks at the source and so is already false.
    EXPECT_TRUE(f.FilteredBuildings().empty());
    EXPECT_FALSE(f.IsEmpty());
    // A reset recomputes even when nothing was selected, which makes it the way to get a first
    // result from a new filter.
    f.ResetAll();
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"tower"}));
    std::vector<StoredBuildingPtr> none;
    EXPECT_TRUE(BuildingFilter(none).IsEmpty());
}

TEST_F(BuildingFilterTest, ConfirmViewedMarksOnlyTheRecordsShown) {
    Add("tower");
    Add("buoy");
    // HasViewed is called for its effect: it notes that the record was seen. ConfirmViewed then
    // turns that note into WasViewed and leaves the unseen record alone. The filter was never
    // changed, so its result is still empty and the records must be reached through the source.
    source[0]->HasViewed();
    BuildingFilter f(source);
    f.ConfirmViewed();
    EXPECT_TRUE(source[0]->WasViewed());
    EXPECT_FALSE(source[1]->WasViewed());
}

TEST_F(BuildingFilterTest, TogglesFollowTheFilter) {
    for (const char* k : {"anyStatue", "buoy", "tower"}) Add(k);
    BuildingFilter f(source);
    f.ResetAll();
    // Gives a view its own button and check mark as children. The parameter is generic because the
    // surface and the type toggles are different classes, and the same pointer type comes back for
    // the calls that follow.
    auto toggle = [](auto* view) {
        GameObject* button = GameObject::Create("Button", view->GetGameObject());
        view->SetButton(button->AddComponent<KorvButton>());
        view->SetCheckMark(GameObject::Create("Check", view->GetGameObject()));
        return view;
    };
    GameObject* root = GameObject::Create("Panel");
    auto* beach = toggle(GameObject::Create("Beach", root)->AddComponent<SurfaceTypeBuildingFilterToggleView>());
    beach->SetSurfaceType(SurfaceType::Beach);
    auto* water = toggle(GameObject::Create("Water", root)->AddComponent<SurfaceTypeBuildingFilterToggleView>());
    water->SetSurfaceType(SurfaceType::Water);
    auto* decoration = toggle(GameObject::Create("Deco", root)->AddComponent<BuildingTypeBuildingFilterToggleView>());
    decoration->SetBuildingType(BuildingType::Decoration);
    auto* landmark = toggle(GameObject::Create("Landmark", root)->AddComponent<BuildingTypeBuildingFilterToggleView>());
    landmark->SetBuildingType(BuildingType::Landmark);
    // SetFilter comes last, once the button, the check mark and the surface or type are in place.
    // The list names the base class because its four pointers have two different types.
    for (BuildingFilterToggleView* v : std::initializer_list<BuildingFilterToggleView*>{beach, water, decoration, landmark})
        v->SetFilter(&f);

    // No beach building, but a decoration for any land: Beach may be picked.
    decoration->OnClicked();
    EXPECT_TRUE(decoration->CheckMark()->ActiveSelf());
    EXPECT_TRUE(beach->Button()->IsInteractable());
    // The source has no landmark, so picking that type could give no result.
    EXPECT_FALSE(landmark->Button()->IsInteractable());
    water->OnClicked();
    // Water does not bring any-land in, so anyStatue drops out and buoy is the one decoration
    // left.
    EXPECT_EQ(Shown(f), (std::vector<std::string>{"buoy"}));
    // Water leaves decoration as the only type; the selected toggle stays usable.
    EXPECT_TRUE(water->Button()->IsInteractable());
    EXPECT_TRUE(water->CheckMark()->ActiveSelf());
    EXPECT_FALSE(beach->CheckMark()->ActiveSelf());
    // A click on a selected toggle takes its selection back. Undoing both clicks must leave the
    // filter clear, with no any-land entry remaining.
    water->OnClicked();
    decoration->OnClicked();
    EXPECT_FALSE(decoration->CheckMark()->ActiveSelf());
    EXPECT_TRUE(f.FilterIsClear());

    // With only the tower left to match, Beach has nothing and greys out.
    f.AddAllowedBuildingType(BuildingType::Residential);
    // tower stands on grass, and the any-land building is a decoration, which the Residential
    // selection excludes. Nothing is left that could stand on a beach.
    EXPECT_FALSE(beach->Button()->IsInteractable());
    GameObject::Destroy(root);
    f.ResetAll();  // the destroyed views no longer listen
}

}  // namespace
}  // namespace Korv
