// The island input's handlers: asked by priority whatever the registration
// order, the first that consumes ends the walk, a press is published either
// way, blocking lets only handlers that allow it through and hides grid
// objects from the raycaster, and a second registration is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/IslandInput.h"
#include "support/engine/EngineTestSupport.h"

namespace Korv {
namespace {

// Records who was asked, and in what order, in one shared journal of "name.event" strings. Each
// stub handler adds its entry and then returns a fixed answer, which decides whether the island
// input asks the next one. The fixture registers three stubs that differ in priority, blocking and
// consuming, and adds a subscriber that notes published presses in the same journal. The tests
// call the input's event methods directly, without touches or frames, then take the journal and
// compare it whole, so a missing, extra or misplaced entry fails.
class StubHandler : public IIslandPointerHandler {
public:
    // The journal is borrowed, not owned, and must outlive the handler.
    StubHandler(std::vector<std::string>* journal, std::string name, IslandPointerHandlerPriority priority,
                bool allowWhileBlocked, bool consumes)
        : consumes_(consumes), journal_(journal), name_(std::move(name)), priority_(priority), allow_(allowWhileBlocked) {}
    IslandPointerHandlerPriority Priority() const override { return priority_; }
    bool AllowWhileBlocked() const override { return allow_; }
    bool HandlePointerClick(UI::PointerEventData&) override { return Note("click"); }
    bool HandlePointerDown(UI::PointerEventData&) override { return Note("down"); }
    bool HandlePointerUp(UI::PointerEventData&) override { return Note("up"); }
    bool HandleDrag(UI::PointerEventData&) override { return Note("drag"); }
    // Public so that a test can change the answer while the handler stays registered.
    bool consumes_;

private:
    // The entry is written before the answer is given, so a handler that declines is still seen to
    // have been asked.
    bool Note(const char* what) {
        journal_->push_back(name_ + "." + what);
        return consumes_;
    }
    std::vector<std::string>* journal_;
    std::string name_;
    IslandPointerHandlerPriority priority_;
    bool allow_;
};

using Journal = std::vector<std::string>;

class IslandInputTest : public Testing::EngineTest {
protected:
    IslandInputTest() {
        // Number 8 is the bit that the blocking test expects to find cleared in the raycaster's
        // mask.
        Layers::Define(8, IslandInput::GridObjectsLayerName);
        GameObject* cameraObject = GameObject::Create("Camera");
        raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
        input = GameObject::Create("IslandInput")->AddComponent<IslandInput>();
        input->Setup(raycaster, nullptr);
        input->Initialize();
        // Registered lowest first: the order must come from the priorities.
        input->RegisterPointerHandler(&grid);
        input->RegisterPointerHandler(&roads);
        input->RegisterPointerHandler(&expansions);
        // Writing to the same journal shows the published press in its place among the handlers'
        // entries.
        downs = input->PointerDownEvent.Subscribe([this](UI::PointerEventData&) { journal.push_back("PointerDownEvent"); });
    }

    // Empties the journal as it hands it over, so each comparison covers only the events since the
    // last one.
    Journal Take() {
        Journal out = journal;
        journal.clear();
        return out;
    }

    UI::PointerEventData data;
    UI::Physics2DRaycaster* raycaster = nullptr;
    IslandInput* input = nullptr;
    // The last two arguments are allowWhileBlocked and consumes. Only the grid consumes at first,
    // and as it is asked last, the walk still reaches all three; only the roads are let through
    // while blocked.
    StubHandler grid{&journal, "grid", IslandPointerHandlerPriority::IslandIsometricGrid, false, true};
    StubHandler expansions{&journal, "expansions", IslandPointerHandlerPriority::ExpansionManager, false, false};
    StubHandler roads{&journal, "roads", IslandPointerHandlerPriority::RoadBuilder, true, false};
    Subscription downs;
    LogCapture log;
};

TEST_F(IslandInputTest, HandlersAreAskedByPriorityUntilOneConsumes) {
    input->OnPointerClick(data);
    EXPECT_EQ(Take(), (Journal{"roads.click", "expansions.click", "grid.click"}));
    // The first handler now ends the walk, so neither of the others may appear for a click, a drag
    // or a release.
    roads.consumes_ = true;
    input->OnPointerClick(data);
    input->OnDrag(data);
    input->OnPointerUp(data);
    EXPECT_EQ(Take(), (Journal{"roads.click", "roads.drag", "roads.up"}));
    // A consumed press is still published.
    input->OnPointerDown(data);
    EXPECT_EQ(Take(), (Journal{"roads.down", "PointerDownEvent"}));
}

TEST_F(IslandInputTest, BlockingLetsOnlyAllowedHandlersThroughUntilEveryRequesterPopped) {
    int placing = 0, cinematic = 0;
    input->PushDisableIslandInteractionRequest(&placing);
    // Requests are counted per requester: placing now holds two and cinematic one, three in all.
    input->PushDisableIslandInteractionRequest(&placing);
    input->PushDisableIslandInteractionRequest(&cinematic);
    // All bits are set but bit 8, so the raycaster skips the grid objects and keeps every other
    // layer.
    EXPECT_EQ(raycaster->EventMask(), ~(1u << 8));
    input->OnPointerClick(data);
    input->OnPointerDown(data);
    // The press is published although the island is blocked and no handler consumed it.
    EXPECT_EQ(Take(), (Journal{"roads.click", "roads.down", "PointerDownEvent"}));
    input->PopDisableIslandInteractionRequest(&placing);
    input->PopDisableIslandInteractionRequest(&cinematic);
    input->PopDisableIslandInteractionRequest(&expansions);  // never pushed: nothing
    // Two of the three requests are gone and the stray pop took nothing, so the second one from
    // placing still blocks.
    EXPECT_TRUE(input->IsBlocked());
    input->PopDisableIslandInteractionRequest(&placing);
    EXPECT_FALSE(input->IsBlocked());
    // The last pop must also give the raycaster its full mask back, or grid objects would stay out
    // of reach.
    EXPECT_EQ(raycaster->EventMask(), 0xFFFFFFFFu);
    input->OnPointerClick(data);
    EXPECT_EQ(Take(), (Journal{"roads.click", "expansions.click", "grid.click"}));
}

TEST_F(IslandInputTest, ASecondRegistrationIsRefusedAndUnregisteringTwiceIsHarmless) {
    input->RegisterPointerHandler(&grid);
    // The refusal is reported as an error in the log, and the first registration stays in force.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[IslandInput] `IIslandPointerHandler` is already registered"));
    input->OnPointerClick(data);
    EXPECT_EQ(Take(), (Journal{"roads.click", "expansions.click", "grid.click"}));
    input->UnregisterPointerHandler(&expansions);
    // The second removal finds nothing to remove and must leave the roads and the grid registered.
    input->UnregisterPointerHandler(&expansions);
    input->OnPointerClick(data);
    EXPECT_EQ(Take(), (Journal{"roads.click", "grid.click"}));
}

TEST_F(IslandInputTest, PinchesArePublishedWhateverTheBlocking) {
    int placing = 0;
    input->PushDisableIslandInteractionRequest(&placing);
    int begins = 0, pinches = 0, ends = 0;
    auto b = input->BeginPinchEvent.Subscribe([&](UI::PinchEventData&) { ++begins; });
    auto p = input->PinchEvent.Subscribe([&](UI::PinchEventData&) { ++pinches; });
    auto e = input->EndPinchEvent.Subscribe([&](UI::PinchEventData&) { ++ends; });
    UI::PinchEventData pinch;
    input->OnBeginPinch(pinch);
    input->OnPinch(pinch);
    input->OnEndPinch(pinch);
    // One event of each kind is sent, so three counts are expected.
    EXPECT_EQ(begins + pinches + ends, 3);
    // Pinches bypass the pointer handlers: not even the roads, which are allowed while blocked,
    // are asked, and no press is published.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Korv
