// Reward strips: revealing items one by one, skipping the reveal with a tap
// on the overlay, gliding the content along a curve, and the focusing
// strip's snap to the nearest active item.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "support/ui/UITestSupport.h"
#include "support/widgets/WidgetTestSupport.h"
#include "ui/widgets/FocusRewardsScrollRectBase.h"
#include "ui/widgets/RewardScrollRectItem.h"
#include "ui/widgets/RewardsScrollRectBase.h"

namespace Korv {
namespace {

// Notes when the strip animates it in.
class RevealedItem : public RewardScrollRectItem {
public:
    // MakeItem points each item at the fixture's one list, so entries from different items line up
    // in reveal order. While null, AnimateIn records nothing.
    std::vector<double>* revealTimes = nullptr;
    void AnimateIn() override {
        // Stamped before the base call, so an entry marks the start of a slide and not its end.
        if (revealTimes) revealTimes->push_back(Time::TimeSinceStart());
        RewardScrollRectItem::AnimateIn();
    }
};

// Plugs the base's one-by-one reveal into the hook that supplies the animation; FocusStrip does
// the same on the focusing base, so both share one fixture.
class RevealStrip : public RewardsScrollRectBase<RevealedItem> {
protected:
    Routine AnimationRoutine() override { return RevealItemsOneByOne(); }
};

class FocusStrip : public FocusRewardsScrollRectBase<RevealedItem> {
protected:
    Routine AnimationRoutine() override { return RevealItemsOneByOne(); }
};

template <typename Strip>
class StripTest : public Testing::UITest {
protected:
    // A horizontal strip 300 x 100 at the screen centre with items 100 wide
    // placed 100 apart on its content, item 0 at the centre.
    void Build(int itemCount, bool withOverlay) {
        MakeEventSystem();
        GameObject* canvas = MakeCanvas();
        UI::RectTransform* rect = Box(canvas, "Strip", {300, 100});
        GameObject* stripObject = rect->GetGameObject();
        // Inactive while its parts are wired up, so the strip is first activated with its content,
        // delay, template and overlay already set.
        stripObject->SetActive(false);
        strip = stripObject->AddComponent<Strip>();
        content = Box(stripObject, "Content", {0, 100});
        strip->SetContent(content);
        strip->SetVertical(false);
        // Without inertia and with unrestricted movement the scroll rect does not pull the content
        // back when a test places it at, say, x = -130.
        strip->SetInertia(false);
        strip->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
        // Two frames of 0.125 s, so the first reveal falls exactly on a frame.
        strip->SetStartDelay(0.25f);
        for (int i = 0; i < itemCount; ++i) items.push_back(MakeItem(i));
        // The first item doubles as the template, so itemCount must be at least 1: front() of an
        // empty vector is undefined.
        strip->SetItemTemplate(items.front());
        if (withOverlay) {
            UI::RectTransform* cover = Box(stripObject, "Overlay", {0, 0});
            cover->Stretch();
            // Fully transparent, yet it gives the button a graphic that a tap can hit.
            cover->GetGameObject()->AddComponent<UI::Image>()->SetColor(Color::Clear());
            auto* button = cover->GetGameObject()->AddComponent<UI::Button>();
            button->OnClick.Add([this] { strip->OnAnimationOverlayClicked(); });
            overlay = cover->GetGameObject();
            strip->SetAnimationOverlay(overlay);
        }
        stripObject->SetActive(true);
        // Subscribed before Initialize, so a finish raised by setting up would show in the count
        // as well.
        strip->AnimationFinishedEvent.Add([this] { ++finished; });
        strip->Initialize(items);
        Frames(1, 0.125);
    }

    RevealedItem* MakeItem(int index) {
        UI::RectTransform* rect = Box(content->GetGameObject(), "Item", {100, 100}, {100.0f * index, 0});
        GameObject* object = rect->GetGameObject();
        auto* element = object->AddComponent<UI::LayoutElement>();
        // The preferred height of 80 differs from the box's 100. DeltaPositionsAndDeinitialize
        // relies on that to tell which size the vertical distance uses.
        element->SetPreferredWidth(100);
        element->SetPreferredHeight(80);
        auto* item = object->AddComponent<RevealedItem>();
        item->SetLayoutElement(element);
        // A slide lasts 0.25 s, two of the usual 0.125 s frames.
        item->SetSlideInTweener(Testing::MakeSlideTweener(object, 0.25f));
        item->revealTimes = &revealTimes;
        return item;
    }

    // A tweener must have both reached its end and stopped; one still marked as playing fails the
    // check. True for an empty list.
    bool AllAtEnd() const {
        for (RevealedItem* item : items)
            if (!item->SlideInTweener()->IsAtEnd() || item->SlideInTweener()->IsPlaying()) return false;
        return true;
    }

    Strip* strip = nullptr;
    UI::RectTransform* content = nullptr;
    GameObject* overlay = nullptr;
    std::vector<RevealedItem*> items;
    std::vector<double> revealTimes;
    int finished = 0;
};

using RewardStripTest = StripTest<RevealStrip>;
class FocusStripTest : public StripTest<FocusStrip> {
protected:
    // Hides the base's Build, which is not virtual, so the curve is set just for calls made
    // through this fixture.
    void Build(int itemCount, bool withOverlay) {
        StripTest::Build(itemCount, withOverlay);
        // A straight curve makes the glide proportional to time, with the full distance covered at
        // its end.
        strip->SetSnapAnimationCurve(AnimationCurve::Linear(0, 0, 1, 1));
    }
};

TEST_F(RewardStripTest, RevealsItemsOneByOne) {
    Build(3, true);
    EXPECT_FALSE(overlay->ActiveSelf()) << "idle after Initialize";
    for (RevealedItem* item : items) EXPECT_TRUE(item->SlideInTweener()->IsAtStart());

    const double start = Time::TimeSinceStart();
    strip->StartAnimation();
    EXPECT_TRUE(overlay->ActiveSelf());
    // 1.5 s in all: reveals at 0.25, 0.5 and 0.75 s, then the last slide of 0.25 s, which leaves
    // room before the checks.
    Frames(12, 0.125);
    // The start delay, then one item every 0.2 s (to the next frame).
    ASSERT_EQ(revealTimes.size(), 3u);
    EXPECT_NEAR(revealTimes[0] - start, 0.25, 1e-6);
    EXPECT_NEAR(revealTimes[1] - revealTimes[0], 0.25, 1e-6);
    EXPECT_NEAR(revealTimes[2] - revealTimes[1], 0.25, 1e-6);
    EXPECT_EQ(finished, 1) << "once the last item has slid in";
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(AllAtEnd());
    // Another second shows that the event is not raised again after the end.
    Frames(8, 0.125);
    EXPECT_EQ(finished, 1);
}

TEST_F(RewardStripTest, TapOnTheOverlaySkipsTheReveal) {
    Build(3, true);
    strip->StartAnimation();
    // At 0.375 s the first item (0.25 s) has been revealed and the second (0.5 s) has not, so the
    // tap lands in mid-reveal.
    Frames(3, 0.125);
    ASSERT_EQ(revealTimes.size(), 1u);
    EXPECT_EQ(finished, 0);

    Tap(Center(overlay->GetComponent<UI::RectTransform>()));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AllAtEnd()) << "every item in its end look at once";
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(strip->IsAnimating());
    Frames(12, 0.125);
    // Items 1 and 2 reached their end look without AnimateIn, which is why the list still holds
    // one entry.
    EXPECT_EQ(revealTimes.size(), 1u) << "the reveal is over";
    EXPECT_EQ(finished, 1);

    // A new start restarts from the first step.
    strip->StartAnimation();
    Frames(12, 0.125);
    // One entry from the skipped run plus three from the full one.
    EXPECT_EQ(revealTimes.size(), 4u);
    EXPECT_EQ(finished, 2);
}

TEST_F(RewardStripTest, FinishWithoutARevealAndWithoutAnOverlay) {
    Build(2, false);
    // Finishing needs no earlier StartAnimation: it still puts the items at their end and raises
    // the event.
    strip->FinishAnimation();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AllAtEnd());

    strip->StartAnimation();
    Frames(12, 0.125);
    EXPECT_EQ(finished, 2) << "the reveal works without an overlay";
}

TEST_F(RewardStripTest, DeltaPositionsAndDeinitialize) {
    Build(3, false);
    EXPECT_EQ(strip->GetDeltaPositionToCenter(0), (Vector3{0, 0, 0}));
    // The delta is how far the content must move, so it is opposite to the item's place: item 2
    // stands at +200 and gives -200.
    EXPECT_EQ(strip->GetDeltaPositionToCenter(2), (Vector3{-200, 0, 0}));
    strip->SetHorizontal(false);
    strip->SetVertical(true);
    // Two preferred heights of 80. The items still stand side by side, so the value comes from
    // index and size and not from their positions; it is positive because a vertical list runs
    // down and the content must rise.
    EXPECT_EQ(strip->GetDeltaPositionToCenter(2), (Vector3{0, 160, 0}));

    // Fetched first because Deinitialize empties the strip's list. Destruction is just requested,
    // so the object can still be queried before the next frame.
    GameObject* first = items[0]->GetGameObject();
    strip->Deinitialize();
    EXPECT_TRUE(strip->Items.empty());
    EXPECT_TRUE(first->IsDestroyRequested());
}

TEST_F(RewardStripTest, GlidesAlongTheCurve) {
    Build(3, false);
    // The end is the curve's last value times the delta of -200: 1 gives -200 and 0.5 gives -100.
    struct Case {
        AnimationCurve curve;
        float endX;
        const char* what;
    };
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), -200, "to the target"},
        {AnimationCurve::Linear(0, 0, 1, 0.5f), -100, "a curve ending below 1 stops short"},
        {AnimationCurve::Constant(0, 0, 1), 0, "a curve whose last key is at 0 moves nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same place, as the previous glide left the content at its own
        // end.
        content->SetAnchoredPosition({0, 0});
        strip->StartRoutine(strip->SnapRoutine(strip->GetDeltaPositionToCenter(2), c.curve, 0.5f));
        Frames(1, 0.125);
        if (c.endX != 0) {
            EXPECT_LT(content->AnchoredPosition().x, 0) << "moving";
        }
        // Seven frames make 0.875 s, past the glide's 0.5 s, so the content has come to rest.
        Frames(6, 0.125);
        EXPECT_NEAR(content->AnchoredPosition().x, c.endX, 1e-3f);
    }
}

TEST_F(FocusStripTest, DropBetweenItemsSnapsToTheNearerOne) {
    Build(4, false);
    int changes = 0;
    strip->FocusedItemChangedEvent.Add([&] { ++changes; });
    UI::PointerEventData drag;
    strip->OnBeginDrag(drag);
    // Item 1 is now at 100 - 130 = -30 from the centre and item 2 at 70, so item 1 wins and the
    // content has to end at -100.
    content->SetAnchoredPosition({-130, 0});
    strip->OnEndDrag(drag);
    // Checked before a frame has run: the event comes with the drop and not with the end of the
    // glide.
    EXPECT_EQ(changes, 1);
    Frames(4, 0.125);  // 0.5 s
    EXPECT_NEAR(content->AnchoredPosition().x, -100, 1e-3f);
    EXPECT_EQ(strip->FocusedItem(), items[1]);
    Frames(4, 0.125);
    EXPECT_EQ(changes, 1);
}

TEST_F(FocusStripTest, ANewDragStopsTheSnapWhereItIs) {
    Build(4, false);
    UI::PointerEventData drag;
    content->SetAnchoredPosition({-240, 0});  // item 2 is nearest
    strip->OnEndDrag(drag);
    Frames(2, 0.125);
    // Two frames into the 0.5 s glide from -240 to -200, so strictly between the two.
    const float halfway = content->AnchoredPosition().x;
    EXPECT_GT(halfway, -240);
    EXPECT_LT(halfway, -200);
    strip->OnBeginDrag(drag);
    // Longer than the rest of the glide would take; a snap still running would show as movement.
    Frames(6, 0.125);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, halfway);
}

TEST_F(FocusStripTest, InactiveItemsAreNeverFocused) {
    Build(4, false);
    int changes = 0;
    strip->FocusedItemChangedEvent.Add([&] { ++changes; });
    items[1]->GetGameObject()->SetActive(false);
    // Distances are now -130 for item 0, -30 for item 1 and 70 for item 2; with item 1 out, item 2
    // is nearest.
    content->SetAnchoredPosition({-130, 0});
    EXPECT_EQ(strip->GetClosestItemIndex(), 2) << "item 1 is nearer but inactive";

    for (RevealedItem* item : items) item->GetGameObject()->SetActive(false);
    EXPECT_EQ(strip->GetClosestItemIndex(), -1);
    EXPECT_EQ(strip->FocusedItem(), nullptr);
    UI::PointerEventData drag;
    // With no active item a drop has nothing to snap to and must not report a change.
    strip->OnEndDrag(drag);
    EXPECT_EQ(changes, 0);
}

TEST_F(FocusStripTest, SettingTheFocusGlidesWithoutTheEvent) {
    Build(4, false);
    int changes = 0;
    strip->FocusedItemChangedEvent.Add([&] { ++changes; });
    // Focus set from code moves the content but stays silent; the event is raised by a drop, as
    // the drag test shows.
    strip->SetFocusedItem(items[3]);
    Frames(5, 0.125);
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 1e-3f);
    EXPECT_EQ(strip->FocusedItem(), items[3]);
    EXPECT_EQ(changes, 0);

    content->SetAnchoredPosition({-300, 40});
    strip->ResetScrollPosition();
    // The reset goes back to the focused item and not to x = 0, and also clears the stray 40 on
    // the axis that does not scroll.
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-300, 0}));
}

}  // namespace
}  // namespace Korv
