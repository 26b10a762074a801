// Scroll widgets: the scene object pool, the scroll view that is elastic
// only while its content overflows, scroll arrows and the scrolling text.
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/ui/UITestSupport.h"
#include "ui/widgets/DynamicScrollRect.h"
#include "ui/widgets/SceneObjectPool.h"
#include "ui/widgets/ScrollArrow.h"
#include "ui/widgets/ScrollingText.h"

namespace Korv {
namespace {

// Carries just enough identity to tell which instance a pool hands out and which template it was
// copied from.
class PooledThing : public Component {
public:
    // Starts at -1, which differs from the template's id of 99, so a value the factory has not set
    // stands out.
    int copyOf = -1;
    int id = 0;
};

class SceneObjectPoolTest : public Testing::EngineTest {
protected:
    SceneObjectPoolTest()
        : active(GameObject::Create("Active")),
          inactive(GameObject::Create("Inactive")),
          templateObject(GameObject::Create("Template")),
          pool(active, inactive, templateObject->AddComponent<PooledThing>(),
               [this](PooledThing& source, GameObject* parent) {
                   // Created under the parent the pool passes in, with a local position other than
                   // zero so that a change on moving between parents would be noticed.
                   GameObject* object = GameObject::Create("Copy", parent);
                   object->SetLocalPosition({3, 4, 0});
                   auto* thing = object->AddComponent<PooledThing>();
                   thing->copyOf = source.id;
                   // Counts factory calls, so ids run from 1 and the tests can tell a new instance
                   // from a reused one.
                   thing->id = ++made;
                   return thing;
               }) {
        // Set after the pool is built. The factory reads the id when it copies, so a first Pop
        // yields 99; a copy made in the pool's constructor would have read 0.
        templateObject->GetComponent<PooledThing>()->id = 99;
    }

    int made = 0;
    GameObject* active;
    GameObject* inactive;
    GameObject* templateObject;
    // Must stay below the members above: members are initialized in declaration order, and the
    // pool's initializer uses all three objects, while its factory uses the counter.
    SceneObjectPool<PooledThing> pool;
};

TEST_F(SceneObjectPoolTest, PopAndReleaseMoveInstancesBetweenTheParents) {
    PooledThing* thing = pool.Pop();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->copyOf, 99) << "a copy of the template";
    GameObject* object = thing->GetGameObject();
    EXPECT_EQ(object->Parent(), active);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->LocalPosition(), (Vector3{3, 4, 0})) << "local placement kept";

    pool.Release(thing);
    EXPECT_EQ(object->Parent(), inactive);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->LocalPosition(), (Vector3{3, 4, 0}));

    EXPECT_EQ(pool.Pop(), thing) << "reused before a new one is made";
    EXPECT_EQ(made, 1);
    // The one spare instance is out again, so this Pop has to run the factory a second time.
    EXPECT_NE(pool.Pop(), thing);
    EXPECT_EQ(made, 2);
}

TEST_F(SceneObjectPoolTest, ReleasingTwiceIsAnErrorButKeepsOneCopy) {
    PooledThing* thing = pool.Pop();
    pool.Release(thing);
    // Puts the object back among the active ones behind the pool's back. The pool still counts it
    // as available, so the next Release is a double one.
    thing->GetGameObject()->SetParent(active);
    thing->GetGameObject()->SetActive(true);
    LogCapture log;
    pool.Release(thing);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is either not part of this pool or is already pushed"));
    EXPECT_EQ(thing->GetGameObject()->Parent(), inactive) << "moved back all the same";
    EXPECT_FALSE(thing->GetGameObject()->ActiveSelf());
    // A second entry would let two later Pops hand the same instance to two owners.
    EXPECT_EQ(pool.AvailableCount(), 1u);

    // Disposing destroys the instance waiting in the pool.
    pool.Dispose();
    EXPECT_TRUE(thing->GetGameObject()->IsDestroyRequested());
}

class ScrollViewWidgetsTest : public Testing::UITest {
protected:
    // A 200 x 200 view whose content hangs from its top-left corner.
    template <typename TScroll = UI::ScrollRect>
    TScroll* MakeScroll(Vector2 contentSize) {
        GameObject* canvas = MakeCanvas();
        view = Box(canvas, "View", {200, 200});
        // Kept inactive until the scroll view has its content, so it is first activated fully
        // wired.
        view->GetGameObject()->SetActive(false);
        auto* scroll = view->GetGameObject()->AddComponent<TScroll>();
        content = Box(view->GetGameObject(), "Content", contentSize);
        // Anchors and pivot all sit at the top-left corner, so position (0, 0) is flush with it, a
        // positive x opens a gap on the left and a negative y moves the content down.
        content->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, contentSize);
        scroll->SetContent(content);
        // Without inertia the content does not coast between the frames of a test.
        scroll->SetInertia(false);
        view->GetGameObject()->SetActive(true);
        Frames(1);
        return scroll;
    }

    UI::RectTransform* view = nullptr;
    UI::RectTransform* content = nullptr;
};

TEST_F(ScrollViewWidgetsTest, DynamicScrollRectIsElasticOnlyWhileTheContentOverflows) {
    auto* scroll = MakeScroll<DynamicScrollRect>({150, 150});
    scroll->SetMovementType(UI::ScrollRect::MovementType::Elastic);
    content->SetAnchoredPosition({25, 0});
    Frames(1);
    // The elastic mode set above did not last: the widget picks the mode itself from the sizes,
    // and 150 fits into 200 on both axes.
    EXPECT_EQ(scroll->GetMovementType(), UI::ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << "fitting content snaps back to x = 0";
    content->SetAnchoredPosition({-10, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << "every frame";

    content->SetSizeDelta({400, 150});
    Frames(1);
    // 400 is wider than the view's 200 and horizontal scrolling is on, so the overflow counts.
    EXPECT_EQ(scroll->GetMovementType(), UI::ScrollRect::MovementType::Elastic);

    content->SetSizeDelta({150, 400});
    // With horizontal scrolling off, the height of 400 alone decides.
    scroll->SetHorizontal(false);
    Frames(1);
    EXPECT_EQ(scroll->GetMovementType(), UI::ScrollRect::MovementType::Elastic) << "taller than the view";
    scroll->SetVertical(false);
    Frames(1);
    // The content is still taller than the view, but an axis that cannot scroll does not count as
    // overflowing.
    EXPECT_EQ(scroll->GetMovementType(), UI::ScrollRect::MovementType::Clamped) << "no axis that scrolls";
}

TEST_F(ScrollViewWidgetsTest, ArrowsShowWhileThereIsMoreContentThatWay) {
    auto* scroll = MakeScroll({400, 400});
    // Returns the image rather than the arrow, since an arrow shows and hides itself by enabling
    // its image.
    auto arrow = [&](ScrollArrow::Direction direction) {
        GameObject* object = Box(view->GetGameObject(), "Arrow", {20, 20})->GetGameObject();
        auto* image = object->AddComponent<UI::Image>();
        auto* component = object->AddComponent<ScrollArrow>();
        component->SetImage(image);
        component->SetDirection(direction);
        component->SetScrollRect(scroll);
        return image;
    };
    UI::Image* up = arrow(ScrollArrow::Direction::Up);
    UI::Image* down = arrow(ScrollArrow::Direction::Down);
    UI::Image* left = arrow(ScrollArrow::Direction::Left);
    UI::Image* right = arrow(ScrollArrow::Direction::Right);

    // Normalized x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the
    // top; an arrow goes dark when its own end is reached.
    struct Case {
        Vector2 normalized;
        bool up, down, left, right;
    };
    // The arrows follow changes of the position (the content starts at the
    // top-left corner, so the first case moves it).
    const Case cases[] = {
        {{0.5f, 0.5f}, true, true, true, true},
        {{0, 1}, false, true, false, true},  // top-left corner
        {{1, 0}, true, false, true, false},  // bottom-right: scrolled to the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalized.x << "," << c.normalized.y);
        scroll->SetNormalizedPosition(c.normalized);
        Frames(1);
        EXPECT_EQ(up->Enabled(), c.up);
        EXPECT_EQ(down->Enabled(), c.down);
        EXPECT_EQ(left->Enabled(), c.left);
        EXPECT_EQ(right->Enabled(), c.right);
    }

    // Content that fits shows no arrows.
    content->SetSizeDelta({150, 150});
    // Arrows react to position changes, so a nudge of one unit after the resize makes them look at
    // the new size.
    content->SetAnchoredPosition({1, -1});
    Frames(1);
    for (UI::Image* image : {up, down, left, right}) EXPECT_FALSE(image->Enabled());
}

class ScrollingTextTest : public Testing::UITest {
protected:
    // A 100-wide box over a text 130 wide: 30 units to scroll at 10 a second.
    void Build(float textWidth) {
        GameObject* canvas = MakeCanvas();
        box = Box(canvas, "Box", {100, 40});
        mask = box->GetGameObject()->AddComponent<UI::RectMask2D>();
        text = Box(box->GetGameObject(), "Text", {textWidth, 40});
        // With the pivot on the left edge a wider text grows to the right, and scrolling towards
        // its end makes x negative.
        text->SetPivot({0, 0.5f});
        // The scroller has its own object beside the box, so switching it off leaves box and text
        // active.
        GameObject* object = GameObject::Create("Scroller", canvas);
        object->SetActive(false);
        scroller = object->AddComponent<ScrollingText>();
        scroller->SetView(box);
        scroller->SetContent(text);
        scroller->SetTextMask(mask);
        object->SetActive(true);
    }
    float X() const { return text->AnchoredPosition().x; }

    UI::RectTransform* box = nullptr;
    UI::RectTransform* text = nullptr;
    UI::RectMask2D* mask = nullptr;
    ScrollingText* scroller = nullptr;
};

TEST_F(ScrollingTextTest, ScrollsBackAndForthPausingAtTheEnds) {
    Build(130);
    // Spent before the count below starts, so frame 0 is the moment the scrolling begins.
    Frames(1, 0.25);  // measures and starts
    EXPECT_TRUE(scroller->IsScrolling());
    EXPECT_TRUE(mask->Enabled());
    // 3 s per pass (12 frames of 0.25 s), 2 s pauses (8 frames).
    struct Checkpoint {
        int frame;
        float x;
    };
    // A frame moves 10 * 0.25 = 2.5 units: -10 at frame 4, -30 at 12, a pause until 20, back to
    // -20 at 24 and 0 at 32, a pause until 40, then -2.5 at 41 as the next pass starts.
    const Checkpoint checkpoints[] = {{4, -10}, {12, -30}, {20, -30}, {24, -20}, {32, 0}, {40, 0}, {41, -2.5f}};
    int frame = 0;
    for (const Checkpoint& c : checkpoints) {
        // Runs just the frames since the last checkpoint, so the table must be in ascending order.
        while (frame < c.frame) {
            Frames(1, 0.25);
            ++frame;
        }
        EXPECT_NEAR(X(), c.x, 1e-3f) << "frame " << c.frame;
    }

    // The reset happens inside this call; no frame runs before the checks.
    scroller->SetEnabled(false);
    EXPECT_FLOAT_EQ(X(), 0) << "back at the start";
    EXPECT_FALSE(mask->Enabled());
    EXPECT_FALSE(scroller->IsScrolling());
}

TEST_F(ScrollingTextTest, DeactivatingPutsTheTextBack) {
    Build(130);
    // One frame to measure and about five of scrolling, so the text is well off its start and
    // short of the first pause.
    Frames(6, 0.25);
    ASSERT_LT(X(), 0);
    // Deactivates the whole object instead of disabling the component; both ways must undo the
    // scroll and the mask.
    scroller->GetGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(mask->Enabled());
}

TEST_F(ScrollingTextTest, TextThatFitsStaysPut) {
    Build(80);
    Frames(10, 0.25);
    EXPECT_FALSE(scroller->ShouldScroll());
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(mask->Enabled());

    // Growing past the box starts it.
    text->SetSizeDelta({150, 40});
    // One frame is enough, so the width is measured again even while the text is at rest.
    Frames(1, 0.25);
    EXPECT_TRUE(scroller->IsScrolling());
}

}  // namespace
}  // namespace Korv
