// The scrollbar that shows while its scroll view moves and fades out after:
// hidden at the start, restarted by every scroll, kept in step both ways
// without the view's echo feeding back, with the handle size kept in range.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "support/tweening/TweeningTestSupport.h"
#include "ui/ScrollbarTweener.h"
#include "ui/tweening/ComponentTweenerTracks.h"

namespace Korv {
namespace {

using UI::RectTransform;

class ScrollbarTweenerTest : public Testing::TweeningTest {
protected:
    // A 100 x 100 view over 100 x 500 content, a vertical scrollbar with
    // five steps in a canvas group, and a tweener that fades the group out
    // 1 s after it starts.
    ScrollbarTweener* Make(bool startHidden) {
        GameObject* view = GameObject::Create("Scroll");
        RectTransform::Of(view)->SetSizeDelta({100, 100});
        scroll = view->AddComponent<UI::ScrollRect>();
        GameObject* contentObject = GameObject::Create("Content", view);
        RectTransform* content = RectTransform::Of(contentObject);
        content->SetSizeDelta({100, 500});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);

        GameObject* barObject = GameObject::Create("Bar");
        bar = barObject->AddComponent<UI::Scrollbar>();
        bar->SetDirection(UI::Scrollbar::Direction::BottomToTop);
        bar->SetNumberOfSteps(5);
        group = barObject->AddComponent<UI::CanvasGroup>();

        auto* fade = AddTrack<Tweening::CanvasGroupAlphaTweenerTrack>(1, 0.5f);
        fade->Setup(group, 1, 0, 1, 0.5f);
        tweener = MakeTweener({fade});

        GameObject* object = GameObject::Create("ScrollbarTweener");
        object->SetActive(false);
        auto* component = object->AddComponent<ScrollbarTweener>();
        component->SetScrollRect(scroll);
        component->SetScrollBar(bar);
        component->SetTweener(tweener);
        component->SetCanvasGroup(group);
        component->SetHandleSizeRange(0.2f, 0.6f);
        component->SetStartHidden(startHidden);
        object->SetActive(true);
        return component;
    }

    UI::ScrollRect* scroll = nullptr;
    UI::Scrollbar* bar = nullptr;
    UI::CanvasGroup* group = nullptr;
    Tweening::Tweener* tweener = nullptr;
};

TEST_F(ScrollbarTweenerTest, HiddenUntilTheFirstScrollThenFadedOutAfterScrollingStops) {
    Make(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    Frames(30, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "nothing shows before a scroll";

    scroll->SetVerticalNormalizedPosition(0.75f);
    Frames(1, 0.1);  // the view reports its move
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);

    // Scrolling on restarts the fade each time: still fully shown 1.5 s on.
    for (int i = 0; i < 3; ++i) {
        Frames(5, 0.1);
        scroll->SetVerticalNormalizedPosition(i % 2 ? 0.5f : 0.25f);
        Frames(1, 0.1);
    }
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(tweener->IsPlaying());

    Frames(16, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_FALSE(group->Interactable()) << "hidden, it takes no touches";
}

TEST_F(ScrollbarTweenerTest, ShownAtOnceWhenNotStartingHidden) {
    Make(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_NEAR(bar->Value(), scroll->VerticalNormalizedPosition(), 0.13f);
}

TEST_F(ScrollbarTweenerTest, DraggingTheBarMovesTheViewWithoutAnEcho) {
    Make(true);
    bar->SetValue(0.25f);  // as a drag would
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);

    // The view at 0.6 moves the five-step bar to 0.5; that stepped value must
    // not come back and move the view.
    scroll->SetVerticalNormalizedPosition(0.6f);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.6f, 1e-4f);
}

TEST_F(ScrollbarTweenerTest, TheHandleSizeStaysInItsRange) {
    Make(true);
    bar->SetSize(0.05f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Size(), 0.2f);
    bar->SetSize(0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Size(), 0.6f);
    bar->SetSize(0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Size(), 0.4f);
}

}  // namespace
}  // namespace Korv
