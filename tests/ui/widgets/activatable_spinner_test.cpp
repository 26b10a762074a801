// The show/hide widget base replaying its owner's wish across activation,
// the spinner requester set, and the drawn spinner overlay.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "platform/SpinnerOverlay.h"
#include "support/engine/EngineTestSupport.h"
#include "support/widgets/WidgetTestSupport.h"
#include "ui/widgets/SpinnerManager.h"

namespace Korv {
namespace {

using Testing::CountingSpinner;
using Testing::CountingWidget;

class ActivatableComponentTest : public Testing::EngineTest {
protected:
    // The active flag is set before the component is added, so a widget made with false has never
    // been active when a test first calls it.
    CountingWidget* MakeWidget(bool active) {
        GameObject* object = GameObject::Create("Widget");
        object->SetActive(active);
        return object->AddComponent<CountingWidget>();
    }
};

TEST_F(ActivatableComponentTest, ShowOnAnInactiveObjectWaitsForActivation) {
    CountingWidget* widget = MakeWidget(false);
    widget->Show();
    // IsShowing answers the wish, not what is on screen: it is already true here while the show
    // itself has run zero times.
    EXPECT_TRUE(widget->IsShowing());
    EXPECT_EQ(widget->shows, 0);
    widget->GetGameObject()->SetActive(true);
    EXPECT_EQ(widget->shows, 1);
}

TEST_F(ActivatableComponentTest, ShowAndHideActOncePerChange) {
    CountingWidget* widget = MakeWidget(true);
    widget->Hide();
    EXPECT_EQ(widget->hides, 0) << "nothing to hide";
    widget->Show();
    widget->Show();
    EXPECT_EQ(widget->shows, 1);
    widget->Hide();
    widget->Hide();
    EXPECT_EQ(widget->hides, 1);
    EXPECT_FALSE(widget->IsShowing());
}

TEST_F(ActivatableComponentTest, SwitchingTheObjectReplaysTheWish) {
    CountingWidget* widget = MakeWidget(true);
    widget->Show();
    widget->GetGameObject()->SetActive(false);
    EXPECT_EQ(widget->hides, 1);
    EXPECT_TRUE(widget->IsShowing()) << "the wish survives";
    widget->GetGameObject()->SetActive(true);
    EXPECT_EQ(widget->shows, 2) << "shown again without a new Show";

    // Disabling the component takes the same path as deactivating its object: one hide (1 to 2),
    // then one replayed show (2 to 3).
    widget->SetEnabled(false);
    widget->SetEnabled(true);
    EXPECT_EQ(widget->hides, 2);
    EXPECT_EQ(widget->shows, 3);

    // This Hide is the third and last one counted. With the wish gone, the switch off and on below
    // adds neither a hide nor a show.
    widget->Hide();
    widget->GetGameObject()->SetActive(false);
    widget->GetGameObject()->SetActive(true);
    EXPECT_EQ(widget->shows, 3) << "a hidden widget stays hidden";
    EXPECT_EQ(widget->hides, 3);
}

TEST_F(ActivatableComponentTest, CanShowGatesOnlyShow) {
    CountingWidget* widget = MakeWidget(true);
    widget->canShow = false;
    widget->Show();
    EXPECT_EQ(widget->shows, 0);
    // The refused Show still recorded the wish. Disabling therefore counts a first hide although
    // nothing was shown, enabling replays the show, and the Hide below brings the hides to 2.
    widget->SetEnabled(false);
    widget->SetEnabled(true);
    EXPECT_EQ(widget->shows, 1) << "enabling does not ask CanShow";
    widget->Hide();
    EXPECT_EQ(widget->hides, 2) << "hide runs whether or not the show did";
}

// The manager is reached through static calls, so its requesters would carry over from one test to
// the next without a reset at both ends. Members are built before the constructor body and
// destroyed after the destructor body, so both resets run while the counting spinner is installed.
class SpinnerManagerTest : public ::testing::Test {
protected:
    SpinnerManagerTest() { SpinnerManager::Reset(); }
    ~SpinnerManagerTest() override { SpinnerManager::Reset(); }

    std::shared_ptr<CountingSpinner> spinner = std::make_shared<CountingSpinner>();
    // Must stay declared after spinner, because members are initialised in declaration order and
    // this one is built from it.
    Platform::ScopedLoadingSpinner scoped{spinner};
    // Only the addresses matter, as two distinct requester keys; the values are not read.
    int first = 0, second = 0;
};

TEST_F(SpinnerManagerTest, ShownWhileAnyRequesterHoldsIt) {
    SpinnerManager::PushSpinnerRequest(&first);
    SpinnerManager::PushSpinnerRequest(&second);
    EXPECT_EQ(spinner->shows, 1);
    SpinnerManager::PopSpinnerRequest(&first);
    EXPECT_TRUE(spinner->Visible());
    SpinnerManager::PopSpinnerRequest(&second);
    EXPECT_EQ(spinner->hides, 1);
    EXPECT_FALSE(SpinnerManager::IsSpinning());
}

TEST_F(SpinnerManagerTest, EachRequesterCountsOnce) {
    SpinnerManager::PushSpinnerRequest(&first);
    SpinnerManager::PushSpinnerRequest(&first);
    EXPECT_EQ(spinner->shows, 1);
    // Requesters form a set, not a count: two pushes of the same address are undone by this single
    // pop.
    SpinnerManager::PopSpinnerRequest(&first);
    EXPECT_EQ(spinner->hides, 1);
    EXPECT_FALSE(spinner->Visible());
}

TEST_F(SpinnerManagerTest, PoppingAnUnknownRequesterChangesNothing) {
    SpinnerManager::PopSpinnerRequest(&first);
    EXPECT_EQ(spinner->hides, 0);
    SpinnerManager::PushSpinnerRequest(&first);
    // The second address never pushed, so popping it must not release the hold that the first one
    // still has.
    SpinnerManager::PopSpinnerRequest(&second);
    EXPECT_TRUE(spinner->Visible());
    EXPECT_EQ(spinner->hides, 0);
}

using SpinnerOverlayTest = Testing::EngineTest;

TEST_F(SpinnerOverlayTest, DrawnAboveEverythingUntilHidden) {
    Platform::SpinnerOverlay overlay;
    overlay.ShowSpinner();
    // A repeated show must reuse the overlay already there; the root count of 1 below depends on
    // it.
    overlay.ShowSpinner();
    GameObject* root = overlay.Overlay();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsPersistent()) << "survives scene loads";
    EXPECT_EQ(engine->Scenes().PersistentScene()->RootCount(), 1u) << "one overlay however often it is shown";
    GameObject* ring = root->FindChild("Ring");
    ASSERT_NE(ring, nullptr);
    Frames(1, 0.125);
    // One frame of 0.125 s at a full turn per second gives 360 * 0.125 = 45 degrees, negative for
    // the direction of the turn.
    EXPECT_NEAR(ring->LocalRotation(), -45.0f, 1e-3f) << "turns on the frame clock";

    overlay.HideSpinner();
    EXPECT_EQ(overlay.Overlay(), nullptr);
    // The overlay pointer is null right after the hide, but the scene's root count is read only
    // after a frame has run.
    Frames(1);
    EXPECT_EQ(engine->Scenes().PersistentScene()->RootCount(), 0u);
    // Hiding with no overlay left has to be harmless, so callers need not track whether it is
    // shown.
    overlay.HideSpinner();
}

}  // namespace
}  // namespace Korv
