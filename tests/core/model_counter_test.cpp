#include <gtest/gtest.h>

#include "core/ModelCounter.h"
#include "core/ModelHierarchy.h"

using namespace Korv;

TEST(ModelHierarchy, MarksBuildTheExpectedCountTree) {
    // Only a count and an override type: named after the type, children from it.
    ModelHierarchy islands("List<Island>", ModelCounterAttribute(9, "Island"));
    EXPECT_EQ(islands.Id, "Island");
    EXPECT_EQ(islands.MinExpectedCount(), 9);
    EXPECT_EQ(islands.MaxExpectedCount(), 9);
    ASSERT_EQ(islands.Children.size(), 11u);
    EXPECT_EQ(islands.Children.front().Id, "BuildingBuilder");

    ModelHierarchy root("Model");
    EXPECT_EQ(root.Id, "Model");
    std::vector<std::string> ids;
    for (const auto& c : root.Children) ids.push_back(c.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Device", "Forever", "Game", "GameQuitter"}));

    // A runner marked with an id takes the id, not its type's name.
    const auto& game = root.Children[2];
    EXPECT_EQ(game.Children.front().Id, "GameRoutineRunner");
}

TEST(ModelHierarchy, PropertiesComeBeforeFieldsAndRangesIncludeBothEnds) {
    ModelTypeRegistry r;
    r.Register("Owner", {{"field", "Part", MarkedMember::Kind::Field, ModelCounterAttribute(1)},
                         {"Prop", "Part", MarkedMember::Kind::Property, ModelCounterAttribute(2, 4, std::nullopt, "P")}});
    ModelHierarchy owner("Owner", r);
    ASSERT_EQ(owner.Children.size(), 2u);
    EXPECT_EQ(owner.Children[0].Id, "P");
    EXPECT_EQ(owner.Children[1].Id, "Part");
    const auto& p = owner.Children[0];
    const std::pair<int, bool> table[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, false}};
    for (auto [alive, expected] : table) EXPECT_EQ(p.HasExpectedCount(alive), expected) << alive;

    ModelCounter::RegisterInstance(owner, "ignored");  // registers nothing
}
