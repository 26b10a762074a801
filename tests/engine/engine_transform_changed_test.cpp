/*
 * Checks when an object's transform flag is set and who clears it. The flag stays set until a
 * caller clears it, so the tests clear it first, make one change and read it back. Changes pass
 * down from parent to child, while clearing acts on one object alone.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;

class TransformChanged : public EngineTest {};

TEST_F(TransformChanged, ANewObjectCountsAsChangedUntilCleared) {
    GameObject* o = GameObject::Create("O");
    EXPECT_TRUE(o->TransformHasChanged());
    o->SetTransformHasChanged(false);
    EXPECT_FALSE(o->TransformHasChanged());
    o->SetTransformHasChanged(true);
    EXPECT_TRUE(o->TransformHasChanged());
}

// Each way of moving an object, and setting a value it already has.
TEST_F(TransformChanged, EveryRealChangeOfTheTransformSetsTheFlagAndRepeatingAValueDoesNot) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and must work on the
        // object they are given.
        void (*apply)(GameObject&);
        bool changes;
    };
    const Case cases[] = {
        {"position", [](GameObject& o) { o.SetLocalPosition({1, 2, 0}); }, true},
        {"same position", [](GameObject& o) { o.SetLocalPosition(o.LocalPosition()); }, false},
        {"world position", [](GameObject& o) { o.SetWorldPosition({5, 5, 0}); }, true},
        {"scale", [](GameObject& o) { o.SetLocalScale({2, 2, 1}); }, true},
        {"same scale", [](GameObject& o) { o.SetLocalScale(o.LocalScale()); }, false},
        {"rotation", [](GameObject& o) { o.SetLocalRotation(45); }, true},
        {"euler angles", [](GameObject& o) { o.SetLocalEulerAngles({0, 180, 0}); }, true},
        {"same angles", [](GameObject& o) { o.SetLocalEulerAngles(o.LocalEulerAngles()); }, false},
    };
    for (const Case& c : cases) {
        // A fresh object for each row: "same position" sets the starting position again, not the
        // one from the row before.
        GameObject* o = GameObject::Create(c.name);
        // A new object already counts as changed; without this the three rows that expect false
        // would fail.
        o->SetTransformHasChanged(false);
        c.apply(*o);
        EXPECT_EQ(o->TransformHasChanged(), c.changes) << c.name;
    }
}

TEST_F(TransformChanged, MovingOrChangingTheParentMarksTheChildrenButClearingAChildLeavesTheParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* other = GameObject::Create("Other");
    parent->SetTransformHasChanged(false);
    child->SetTransformHasChanged(false);
    other->SetTransformHasChanged(false);

    parent->SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(child->TransformHasChanged());
    // The parent's move flagged both objects. Clearing the child here shows the parent keeps its
    // flag, and lets the check after SetParent see only the new change.
    child->SetTransformHasChanged(false);
    EXPECT_FALSE(child->TransformHasChanged());
    EXPECT_TRUE(parent->TransformHasChanged());
    EXPECT_FALSE(other->TransformHasChanged());

    child->SetParent(other);
    EXPECT_TRUE(child->TransformHasChanged());
    EXPECT_FALSE(other->TransformHasChanged());
}
