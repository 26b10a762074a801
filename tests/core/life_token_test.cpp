#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/LifeToken.h"

using namespace Korv;

namespace {

// An owner whose callback may be called after it is gone, as the backend's
// answers are.
struct Owner {
    int answers = 0;
    LifeToken life;
    std::function<void()> Callback() {
        return [this, alive = life.Watch()] {
            if (alive.Alive()) ++answers;
        };
    }
};

TEST(LifeTokenTest, AWatchOutlivesItsTokenAndThenReadsEnded) {
    std::vector<std::function<void()>> late;
    LifeWatch watch;
    {
        auto owner = std::make_unique<Owner>();
        watch = owner->life.Watch();
        late.push_back(owner->Callback());
        late.push_back(owner->Callback());
        late[0]();
        EXPECT_EQ(owner->answers, 1);
        EXPECT_TRUE(watch.Alive());
    }
    // The owner's memory is gone: a callback that asked would not touch it.
    EXPECT_FALSE(watch.Alive());
    for (auto& callback : late) callback();  // the sanitizer build sees any touch of the gone owner

    // Ended early by its owner (released, not yet freed): the same.
    Owner released;
    std::function<void()> callback = released.Callback();
    released.life.End();
    callback();
    EXPECT_EQ(released.answers, 0);
    EXPECT_TRUE(released.life.Ended());
    EXPECT_FALSE(released.life.Watch().Alive()) << "a watch taken after the end";
}

TEST(LifeTokenTest, CopiesOfAWatchFollowTheOneToken) {
    EXPECT_FALSE(LifeWatch().Alive()) << "a watch of nothing";
    std::optional<LifeToken> token(std::in_place);
    LifeWatch first = token->Watch();
    LifeWatch copy = first;
    LifeWatch assigned;
    assigned = copy;
    LifeToken other;
    const LifeWatch ofOther = other.Watch();
    for (const LifeWatch* watch : {&first, &copy, &assigned}) EXPECT_TRUE(watch->Alive());
    token.reset();
    for (const LifeWatch* watch : {&first, &copy, &assigned}) EXPECT_FALSE(watch->Alive());
    EXPECT_TRUE(ofOther.Alive()) << "another owner's token is its own";
}

TEST(LifeTokenTest, AMovedTokenCarriesItsWatchesAlong) {
    std::optional<LifeToken> from(std::in_place);
    const LifeWatch before = from->Watch();
    std::optional<LifeToken> to(std::move(*from));
    EXPECT_TRUE(before.Alive());
    EXPECT_TRUE(from->Ended());
    EXPECT_FALSE(from->Watch().Alive()) << "the moved-from token gives only ended watches";
    from.reset();
    EXPECT_TRUE(before.Alive()) << "the moved-from token's end is not the life's";

    // Moved onto a token that had watches of its own: those end, the moved life goes on.
    LifeToken target;
    const LifeWatch ofTarget = target.Watch();
    target = std::move(*to);
    EXPECT_FALSE(ofTarget.Alive());
    EXPECT_TRUE(before.Alive());
    to.reset();
    EXPECT_TRUE(before.Alive());
    target.End();
    EXPECT_FALSE(before.Alive());
}

}  // namespace
