// Polygon colliders with several outlines (a building's footprint and its
// picture), copied path by path; and a press that began on one object being
// taken over by another that appears under the finger during the press (the
// placement preview over the building that was held to move it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/KorvUtilities.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "support/ui/UITestSupport.h"

namespace Korv {
namespace {

// Notes what reaches it; `takeOver` makes it take a press it did not start.
class Receiver : public Component,
                 public UI::IPointerDownHandler,
                 public UI::IPointerUpHandler,
                 public UI::IPointerEnterHandler,
                 public UI::IBeginDragHandler,
                 public UI::IDragHandler,
                 public UI::IEndDragHandler {
public:
    // Must be called before an event arrives, since Note writes through the journal pointer
    // unchecked. The receiver only borrows the journal; the fixture owns it.
    void Setup(std::vector<std::string>* journal, bool takeOver) {
        _journal = journal;
        _takeOver = takeOver;
    }
    void OnPointerDown(UI::PointerEventData&) override { Note("down"); }
    void OnPointerUp(UI::PointerEventData&) override { Note("up"); }
    void OnPointerEnter(UI::PointerEventData& data) override {
        // Ordinary receivers keep quiet on enter, so the journal of the takeover test can start
        // with the island's press.
        if (!_takeOver) return;
        // Noted before the record is changed, so the entry still names the object that held the
        // press until now.
        Note(data.PointerPress() ? "enter while " + data.PointerPress()->Name() + " is pressed" : "enter");
        if (data.PointerPress()) {
            // Press and drag owner move together: the first decides who gets the release, the
            // second who gets begin, drag and end. Moving only one would split the gesture between
            // two objects.
            data.SetPointerPress(GetGameObject());
            data.SetPointerDrag(GetGameObject());
            data.pointerPressRaycast = data.pointerCurrentRaycast;
            // One takeover per receiver: a later enter is neither noted nor acted on.
            _takeOver = false;
        }
    }
    void OnBeginDrag(UI::PointerEventData&) override { Note("begin"); }
    void OnDrag(UI::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(UI::PointerEventData&) override { Note("end"); }

private:
    // Entries read as object name, space, event, such as "Island down"; the tests compare them
    // literally.
    void Note(const std::string& what) { _journal->push_back(GetGameObject()->Name() + " " + what); }
    std::vector<std::string>* _journal = nullptr;
    bool _takeOver = false;
};

class PressTransferTest : public Testing::UITest {
protected:
    PressTransferTest() {
        Screen::SetSize(400, 300);
        MakeEventSystem()->GetComponent<UI::EventSystem>()->SetPixelDragThreshold(10);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        // The orthographic size is half the visible height, so 150 spans the 300 pixels of the
        // screen.
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(150);  // a world unit per pixel
        cameraObject->AddComponent<UI::Physics2DRaycaster>();
    }
    Receiver* Add(const std::string& name, Vector2 centre, float size, float z, bool takeOver) {
        GameObject* o = GameObject::Create(name);
        // Takes a screen point and shifts it by half the screen, because the camera looks at the
        // world origin: {100, 100} becomes (-100, -50). The camera sits at z -10, so a smaller z
        // is nearer to it.
        o->SetLocalPosition({centre.x - 200, centre.y - 150, z});
        o->AddComponent<BoxCollider2D>()->SetSize({size, size});
        auto* r = o->AddComponent<Receiver>();
        r->Setup(&journal, takeOver);
        return r;
    }
    std::vector<std::string> journal;
};

TEST_F(PressTransferTest, PolygonOutlinesAnyHitsAndCopiesGoPathByPath) {
    GameObject* o = GameObject::Create("Building");
    auto* poly = o->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->PathCount(), 1);
    poly->SetPathCount(2);
    poly->SetPath(0, {{0, 0}, {50, 25}, {0, 50}, {-50, 25}});     // the footprint
    poly->SetPath(1, {{-20, 40}, {20, 40}, {20, 140}, {-20, 140}});  // the chimney above it
    // Each point tests one case: {0, 25} lies only in the footprint, {0, 120} only in the chimney,
    // and {40, 120} inside the common bounds but in neither outline.
    EXPECT_TRUE(poly->OverlapPoint({0, 25}));
    EXPECT_TRUE(poly->OverlapPoint({0, 120}));
    EXPECT_FALSE(poly->OverlapPoint({40, 120}));
    // From the footprint's lowest point at 0 to the chimney's top at 140; the footprint alone
    // would give 50.
    EXPECT_EQ(poly->Bounds().height, 140);
    EXPECT_TRUE(poly->GetPath(5).empty()) << "outside the paths: an empty one";
    poly->SetPath(5, {{1, 1}});  // ignored
    EXPECT_EQ(poly->PathCount(), 2);

    auto* copy = GameObject::Create("Yard")->AddComponent<PolygonCollider2D>();
    KorvUtilities::CopyPathsFrom(*copy, *poly);
    EXPECT_EQ(copy->PathCount(), 2);
    EXPECT_EQ(copy->GetPath(1), poly->GetPath(1));
    poly->SetPathCount(0);
    EXPECT_EQ(poly->PathCount(), 1) << "at least one path stays";
    GameObject::Destroy(o);
}

TEST_F(PressTransferTest, AnObjectEnteredDuringAPressTakesOverPressAndDrag) {
    // 400 units square covers the whole 400 by 300 screen, so the press and the whole drag stay
    // over the island.
    Add("Island", {200, 150}, 400, 0, false);
    // The finger goes down on the island and holds still.
    Input::Queue(InputEvent::TouchDown(0, {100, 100}));
    // The press has to be delivered before the preview exists, or the nearer preview would receive
    // the down itself.
    Frames(2);
    // The preview appears under the finger, nearer the camera.
    Add("Preview", {100, 100}, 60, -1, true);
    // One pixel is below the threshold of 10, so this frame enters the preview without starting a
    // drag, and the takeover comes first.
    Input::Queue(InputEvent::TouchMove(0, {101, 100}));
    Frames(1);
    // Ten moves of 4 pixels. At 108 the finger is 8 pixels from the press, at 112 it is 12, so the
    // drag starts there and leaves eight positions up to 140, well over the three demanded below.
    for (int x = 104; x <= 140; x += 4) {
        Input::Queue(InputEvent::TouchMove(0, {static_cast<float>(x), 100}));
        Frames(1);
    }
    // The preview spans x 70 to 130, so the finger lifts outside it. The release must still go to
    // the recorded press owner, not to whatever lies under the finger.
    Input::Queue(InputEvent::TouchUp(0, {140, 100}));
    Frames(2);
    // Stops the test here if entries are missing, because the fixed indexes below would read past
    // the end.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "Island down");
    EXPECT_EQ(journal[1], "Preview enter while Island is pressed");
    EXPECT_EQ(journal[2], "Preview begin");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Island drag"), 0) << "the island no longer drags";
    EXPECT_GT(std::count(journal.begin(), journal.end(), "Preview drag"), 3);
    EXPECT_EQ(journal.back(), "Preview end");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Preview up"), 1) << "the release reaches the new owner";
}

}  // namespace
}  // namespace Korv
