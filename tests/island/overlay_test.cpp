/*
 * Exercises the overlays that an OverlayManager hangs on world objects: their shared container,
 * its placement and visibility, removal, and the lock on interaction. Each test gets a fresh
 * canvas from the fixture, makes an object, asks the manager for overlays built from a template
 * and lets frames pass where work is deferred. The container is reached from the object and not
 * from the manager. Failures are checked through the captured log and, where a call must be
 * refused, a null result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "island/OverlayLink.h"
#include "island/OverlayManager.h"
#include "support/engine/EngineTestSupport.h"
#include "OverlayTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

class WorldOverlays : public EngineTest {
protected:
    WorldOverlays() : manager(OverlayManager::CreateCanvas(nullptr)) {}

    // Dereferences the link unchecked, so the object must already carry an OverlayLink.
    GameObject* ContainerOf(GameObject* linked) { return linked->GetComponent<OverlayLink>()->OverlayParent(); }
    static Vector3 Centre(GameObject* container) { return container->WorldPosition(); }

    OverlayManager* manager;
};

}  // namespace

TEST_F(WorldOverlays, OverlaysOfOneObjectShareOneContainerThatDiesWithTheObject) {
    GameObject* house = MakeLinkedObject("House");
    Overlay* progress = manager->CreateOverlay(house, OverlayTemplateOf("Progress"));
    Overlay* title = manager->CreateOverlay(house, OverlayTemplateOf("Title"));
    ASSERT_TRUE(progress && title);
    GameObject* container = ContainerOf(house);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->Name(), "Overlay(House)");
    EXPECT_EQ(container->Parent(), manager->GetGameObject());
    EXPECT_EQ(progress->GetGameObject()->Parent(), container);
    EXPECT_EQ(title->GetGameObject()->Parent(), container);
    EXPECT_EQ(manager->GetGameObject()->ChildCount(), 1u);

    // Taken while all three are alive, because the raw pointers must not be touched once the house
    // is gone. A weak reference turns false when its target is destroyed.
    WeakRef<Overlay> a(progress), b(title);
    WeakRef<GameObject> c(container);
    GameObject::Destroy(house);
    Frames(2);
    EXPECT_FALSE(a || b || c);
}

// The container sits on the centre of the object's bounds, sized to them,
// and moves only in frames in which the object's transform changed.
TEST_F(WorldOverlays, TheContainerFollowsAMovedObjectOnlyInFramesWithAChange) {
    GameObject* house = MakeLinkedObject("House", {200, 100, 0});
    manager->CreateOverlay(house, OverlayTemplateOf("Progress"));
    GameObject* container = ContainerOf(house);
    Frames(1);
    EXPECT_EQ(Centre(container), (Vector3{200, 100, 0}));
    // The size comes from the bounds of the object that MakeLinkedObject builds, not from anything
    // set in this test, so a change to that helper shows up here.
    EXPECT_FLOAT_EQ(container->GetComponent<UI::RectTransform>()->Width(), 100.0f);
    EXPECT_FLOAT_EQ(container->GetComponent<UI::RectTransform>()->Height(), 50.0f);

    // Moved by hand: a frame without change of the house leaves it there.
    container->GetComponent<UI::RectTransform>()->SetWorldPosition({0, 0, 0});
    // A container placed anew in every frame would jump back to (200, 100, 0) here.
    Frames(2);
    EXPECT_EQ(Centre(container), (Vector3{0, 0, 0}));

    house->SetLocalPosition({300, 150, 0});
    Frames(1);
    EXPECT_EQ(Centre(container), (Vector3{300, 150, 0}));
}

TEST_F(WorldOverlays, HidingTheObjectHidesItsOverlaysAndShowingItRepositionsThem) {
    GameObject* house = MakeLinkedObject("House", {10, 10, 0});
    manager->CreateOverlay(house, OverlayTemplateOf("Progress"));
    GameObject* container = ContainerOf(house);
    house->SetActive(false);
    EXPECT_FALSE(container->ActiveSelf());
    house->SetLocalPosition({50, 60, 0});
    // No frame runs between showing the house and the check below, so the move made while it was
    // hidden must reach the container during activation itself.
    house->SetActive(true);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(Centre(container), (Vector3{50, 60, 0}));
}

TEST_F(WorldOverlays, RemovingPlaysTheTweenerBackwardWhenItCanAndThenDestroys) {
    GameObject* house = MakeLinkedObject("House");
    struct Case {
        const char* name;
        bool animated;
        // Switches off the overlay's own object before Remove(), while the house stays active.
        bool inactive;
        // Whether Remove() itself requests the destruction; false means that the tweener first
        // plays back.
        bool destroyedAtOnce;
    };
    for (const Case c : {Case{"animated", true, false, false}, Case{"animated but hidden", true, true, true},
                         Case{"without tweener", false, false, true}}) {
        Overlay* overlay = manager->CreateOverlay(house, OverlayTemplateOf(c.name, c.animated));
        ASSERT_TRUE(overlay);
        overlay->Show();
        Frames(30);
        if (c.inactive) overlay->GetGameObject()->SetActive(false);
        WeakRef<GameObject> object(overlay->GetGameObject());
        overlay->Remove();
        // Even the cases destroyed at once can still be asked here, as a requested destruction
        // takes effect only later.
        EXPECT_EQ(object->IsDestroyRequested(), c.destroyedAtOnce) << c.name;
        // The same wait serves all cases: the backward tween and the destruction after it, or just
        // the pending destruction.
        Frames(30);
        EXPECT_FALSE(object) << c.name;
    }
}

TEST_F(WorldOverlays, InteractionComesBackOnlyWhenTheLastSourceLetsGo) {
    std::vector<bool> events;
    Subscription watch = manager->InteractionEnabledChangedEvent.Subscribe([&](bool e) { events.push_back(e); });
    // Only the addresses matter, as the identities of the two sources.
    int builder = 0, minigame = 0;
    manager->DisableInteractionRequest(&builder);
    manager->DisableInteractionRequest(&minigame);
    EXPECT_TRUE(manager->InteractionDisabled());
    EXPECT_FALSE(manager->Raycaster()->Enabled());
    manager->EnableInteractionRequest(&builder);
    EXPECT_TRUE(manager->InteractionDisabled());
    EXPECT_FALSE(manager->Raycaster()->Enabled());
    manager->EnableInteractionRequest(&minigame);
    EXPECT_FALSE(manager->InteractionDisabled());
    EXPECT_TRUE(manager->Raycaster()->Enabled());
    // Four calls, three events: both disables announce false, the builder's release is silent
    // because the minigame still holds on, and the minigame's release announces true.
    EXPECT_EQ(events, (std::vector<bool>{false, false, true}));
    // A source holding nothing changes nothing but announces again.
    manager->EnableInteractionRequest(&builder);
    EXPECT_EQ(events.back(), true);
}

TEST_F(WorldOverlays, ABrokenTemplateLeavesNothingBehind) {
    GameObject* house = MakeLinkedObject("House");
    LogCapture log;
    EXPECT_EQ(manager->CreateOverlay(house, OverlayTemplateOf("NoRect", false, false)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'NoRect' lacks a RectTransform"));
    // Fault mended: an overlay without the asked component used to stay,
    // unreachable, on the canvas; every state change of an icon added one.
    EXPECT_EQ(manager->CreateOverlay<GridTileIcon>(house, OverlayTemplateOf("PlainOverlay")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'PlainOverlay' lacks the requested component"));
    // Lets a destruction requested during the failed calls be carried out before the children are
    // counted.
    Frames(1);
    EXPECT_EQ(ContainerOf(house)->ChildCount(), 0u);
}

TEST_F(WorldOverlays, AnObjectWithNeitherRendererNorColliderCannotPlaceItsOverlays) {
    // Created directly, without the bounds that MakeLinkedObject supplies. The result of
    // CreateOverlay is left unchecked: the test fixes the reported error only.
    GameObject* bare = GameObject::Create("Bare");
    LogCapture log;
    manager->CreateOverlay(bare, OverlayTemplateOf("Progress"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "neither a renderer nor a collider"));
}

TEST_F(WorldOverlays, TheOverlayCanvasIsAWorldSpaceCanvas) {
    auto* canvas = manager->GetGameObject()->GetComponent<UI::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetRenderMode(), UI::RenderMode::WorldSpace);
    EXPECT_EQ(manager->Raycaster(), manager->GetGameObject()->GetComponent<UI::GraphicRaycaster>());
}
