// The HUD's presents button: shown with the enabled presents event, its
// bar hidden at once and the button after its disappear animation when the
// event leaves Enabled, and both back when it returns during the animation.
#include <gtest/gtest.h>

#include "content/assets/RequestableAsset.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "liveops/LiveOpsTestFixture.h"
#include "minigames/PresentsEventManager.h"
#include "support/minigames/PresentsTestSupport.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv::Testing {
namespace {

using PState = PresentsEvent::State;

// A manager that follows the test's event and forwards its changes.
struct Presents : PresentsEventManager {
    // Without a followed event the state is None, so the button can be initialized before the test
    // makes one.
    PState CurrentState() const override { return event ? event->CurrentState() : PState::None; }
    std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const override { return event; }
    void Follow(std::shared_ptr<PresentsEvent> e) {
        event = std::move(e);
        // The event is stored before the subscription is made, so a listener that asks for
        // CurrentState during a forwarded change gets this event's answer. The lambda holds this,
        // so the manager must stay at its address while forward lives.
        forward = event->StateChangedEvent.Subscribe([this](PState a, PState b) { StateChangedEvent.Fire(a, b); });
    }
    std::shared_ptr<PresentsEvent> event;
    // Declared after event, so it is destroyed first and the subscription ends while the event's
    // pointer is still held.
    Subscription forward;
};

class HUDPresentsButtonTest : public LiveOpsTest {
protected:
    HUDPresentsButtonTest() {
        hud = UI::Controls::CreateUIObject("HUD", nullptr);
        updater = hud->AddComponent<HUDRegionUpdater>();
        for (HUDRegionType flag : {HUDRegionType::PresentsBar, HUDRegionType::PresentsEventButton}) {
            auto* region = hud->AddComponent<HUDRegion>();
            region->SetHudRegion(flag);
            updater->AddRegion(region);
        }
        GameObject* object = UI::Controls::CreateUIObject("PresentsEventButton", hud, {96, 112});
        auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
        // Full size to nothing in 0.3 s. Frames(30) in the tests must outlast this time and
        // Frames(5) must end inside it.
        track->Setup(object, Vector3{1, 1, 1}, Vector3{0, 0, 1}, 0, 0.3f);
        disappear = object->AddComponent<Tweening::Tweener>();
        disappear->SetTracks({track});
        button = object->AddComponent<HUDPresentsEventButton>();
        button->SetParts(nullptr, nullptr, nullptr, disappear);
    }
    // The body runs before the members go, so hud is destroyed while presents, whose address the
    // button was given, still exists.
    ~HUDPresentsButtonTest() override { GameObject::Destroy(hud); }

    // The region is used without a null check, so flag must be one of the two added in the
    // constructor.
    bool Shown(HUDRegionType flag) { return updater->FindRegion(flag)->IsVisible(); }
    std::shared_ptr<PresentsEvent> EnabledEvent() {
        // The event is given the address of this content's asset, so the content is a member that
        // outlives the call and must be loaded before the event is built.
        content = std::make_unique<PresentsContent>(Runner());
        content->Download();
        EXPECT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        auto e = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(PresentsLines({10, 20})),
                                                 &State(), &Popups(), &content->Asset(), Now(), Now() + TimeSpan::FromDays(7));
        // Followed before Enable, so that the change to Enabled is itself forwarded to the button.
        presents.Follow(e);
        e->Enable();
        return e;
    }

    std::unique_ptr<PresentsContent> content;
    Presents presents;
    GameObject* hud = nullptr;
    HUDRegionUpdater* updater = nullptr;
    Tweening::Tweener* disappear = nullptr;
    HUDPresentsEventButton* button = nullptr;
};

TEST_F(HUDPresentsButtonTest, ItShowsWithTheEnabledEventAndOpensItsPopup) {
    button->Initialize(&presents, &Popups(), updater);
    EXPECT_FALSE(Shown(HUDRegionType::PresentsBar)) << "no event: hidden at once";
    EXPECT_FALSE(Shown(HUDRegionType::PresentsEventButton));
    // The button is already initialized here, and no frame runs between Enable and the checks, so
    // the forwarded change alone has to show both regions.
    auto e = EnabledEvent();
    EXPECT_TRUE(Shown(HUDRegionType::PresentsBar));
    EXPECT_TRUE(Shown(HUDRegionType::PresentsEventButton));
    button->OnClicked();
    EXPECT_TRUE(Popups().IsPopupRequested(e->GetPopupRequest()));
}

TEST_F(HUDPresentsButtonTest, LeavingEnabledHidesTheBarAtOnceAndTheButtonAfterItsAnimation) {
    // The other order: the event is Enabled before Initialize, so the button must read the current
    // state and not wait for a change.
    auto e = EnabledEvent();
    button->Initialize(&presents, &Popups(), updater);
    ASSERT_TRUE(Shown(HUDRegionType::PresentsEventButton));
    e->Expire();  // a milestone not reached: the last chance
    ASSERT_EQ(e->CurrentState(), PState::Expired);
    EXPECT_FALSE(Shown(HUDRegionType::PresentsBar));
    EXPECT_TRUE(Shown(HUDRegionType::PresentsEventButton)) << "still disappearing";
    Frames(30);
    EXPECT_FALSE(Shown(HUDRegionType::PresentsEventButton));

    // Back to Enabled while the animation plays: both come back and stay.
    e->Enable();
    e->Expire();
    // Stops inside the 0.3 s animation. The 30 frames after the next Enable then run past its end,
    // where a hide left over from the animation would show.
    Frames(5);
    e->Enable();
    Frames(30);
    EXPECT_TRUE(Shown(HUDRegionType::PresentsBar));
    EXPECT_TRUE(Shown(HUDRegionType::PresentsEventButton));
}

}  // namespace
}  // namespace Korv::Testing
