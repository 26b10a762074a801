/*
 * Builds a complete recycling list for tests and makes its work on the row views countable.
 * BuildList creates the scroll view, viewport, content and layout group, then gives the list a
 * factory for its views and links all the parts before it runs a frame. Tests then feed it rows,
 * move the content with ScrollTo and compare the ids, counters and padding that result. The list
 * writes each row's id into its view, which is how ShownIds can tell what is on show.
 */
#pragma once
// A recycling list put together as a scene would have it: a scroll view over
// a viewport whose content carries a layout group and a size fitter, a
// template view, and a list that records what it does to its views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/ui/UITestSupport.h"
#include "ui/ReverseVerticalLayoutGroup.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

namespace Korv::Testing {

// Equality compares both size and id, so two rows of the same size still differ when their ids do.
struct TestRow {
    float size = 0;
    int id = -1;
    float Size() const { return size; }
    friend bool operator==(const TestRow&, const TestRow&) = default;
};

class TestRowView : public RecyclerLayoutElementView {
public:
    int id = -1;
};

// The list type takes this pool as a parameter while the pool derives from a class nested in that
// list type, so the pool is still incomplete when the base template is instantiated here.
class TestRowPool : public RecyclerLayout<TestRow, TestRowPool, TestRowView>::ObjectPool {};

// The using declarations make these base members callable from tests, and the two overrides add
// the bookkeeping.
class TestRowList : public RecyclerLayout<TestRow, TestRowPool, TestRowView> {
public:
    using RecyclerLayout::GetElement;
    using RecyclerLayout::Initialize;
    using RecyclerLayout::Refresh;

    // Both counters only grow. A view bound, released and bound again adds 2 here and 1 to the
    // other, so the difference is the number of views bound now.
    int initializedViews = 0;
    int deinitializedViews = 0;

    // The ids shown by the content's active children, in child order.
    std::vector<int> ShownIds() const {
        // Inactive children and children without a TestRowView are left out, so the result can be
        // shorter than the child list.
        std::vector<int> ids;
        for (GameObject* child : Content()->GetGameObject()->Children())
            if (child->ActiveSelf())
                if (auto* view = child->GetComponent<TestRowView>()) ids.push_back(view->id);
        return ids;
    }

protected:
    void InitializeElementView(TestRowView* view, const TestRow& row) override {
        RecyclerLayout::InitializeElementView(view, row);
        view->id = row.id;
        ++initializedViews;
    }
    void DeinitializeElementView(TestRowView* view) override {
        // Row ids made by Rows start at 0, so -1 marks a view that shows no row and keeps a stale
        // id from passing for a live one.
        view->id = -1;
        ++deinitializedViews;
    }
};

enum class ListKind { Vertical, Horizontal, ReverseVertical };

class RecyclerListTest : public UITest {
protected:
    // A list of the given kind over a viewport; the scroll view lets the
    // content go anywhere so that tests can place it exactly.
    void BuildList(ListKind kind, Vector2 viewportSize, UI::RectOffset padding, float spacing) {
        GameObject* canvas = MakeCanvas();
        UI::RectTransform* scrollRect = Box(canvas, "Scroll", viewportSize);
        scroll = scrollRect->GetGameObject()->AddComponent<UI::ScrollRect>();
        scroll->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
        // Without inertia the content does not glide on between frames, so an offset set by a test
        // stays put.
        scroll->SetInertia(false);
        viewport = Box(scrollRect->GetGameObject(), "Viewport", {0, 0});
        viewport->Stretch();
        content = Box(viewport->GetGameObject(), "Content", {0, 0});
        GameObject* contentObject = content->GetGameObject();
        auto* fitter = contentObject->AddComponent<UI::ContentSizeFitter>();
        UI::LayoutGroup* group = nullptr;
        switch (kind) {
            case ListKind::Vertical: {
                auto* vertical = contentObject->AddComponent<UI::VerticalLayoutGroup>();
                // Spare height must not be shared out among the rows, or their sizes would no
                // longer be the ones the test chose. The fitter works on the list axis alone.
                vertical->SetChildForceExpandHeight(false);
                group = vertical;
                fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
                break;
            }
            case ListKind::Horizontal: {
                auto* horizontal = contentObject->AddComponent<UI::HorizontalLayoutGroup>();
                horizontal->SetChildForceExpandWidth(false);
                group = horizontal;
                fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
                break;
            }
            case ListKind::ReverseVertical: {
                group = contentObject->AddComponent<ReverseVerticalLayoutGroup>();
                fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
                break;
            }
        }
        scroll->SetContent(content);
        scroll->SetViewport(viewport);

        GameObject* templateObject = GameObject::Create("RowTemplate", canvas);
        // Inactive before its components are added, so the template never runs as a live row.
        templateObject->SetActive(false);
        UI::RectTransform::Of(templateObject);
        templateObject->AddComponent<UI::LayoutElement>();
        TestRowView* templateView = templateObject->AddComponent<TestRowView>();

        list = scrollRect->GetGameObject()->AddComponent<TestRowList>();
        // The factory ignores the template it is handed and builds each view from scratch. It
        // captures the fixture, so it must not be called after the fixture is gone. Names count
        // from 1, so the first view is Row1 although the first row id is 0.
        list->GetObjectPool().SetTemplate(templateView, [this](TestRowView&, UI::RectTransform* parent) {
            ++createdViews;
            GameObject* object = GameObject::Create("Row" + std::to_string(createdViews), parent->GetGameObject());
            UI::RectTransform::Of(object);
            auto* element = object->AddComponent<UI::LayoutElement>();
            auto* view = object->AddComponent<TestRowView>();
            view->SetLayoutElement(element);
            return view;
        });
        list->SetPadding(padding);
        list->SetSpacing(spacing);
        list->SetViewport(viewport);
        list->SetContent(content);
        list->SetScrollRect(scroll);
        list->SetLayoutGroup(group);
        // A straight line from 0 to 1 makes scroll progress equal to elapsed time: halfway
        // through, half the distance is covered.
        list->SetScrollToCurve(AnimationCurve::Linear(0, 0, 1, 1));
        Frames(1);
    }

    // Ids equal the index: Rows(3, 50) gives ids 0, 1 and 2, each of size 50. A count of 0 gives
    // an empty list.
    static std::vector<TestRow> Rows(int count, float size) {
        std::vector<TestRow> rows;
        for (int i = 0; i < count; ++i) rows.push_back({size, i});
        return rows;
    }

    // Puts the content at a scroll offset along the list axis and lets the
    // scroll view report it; the second frame reports the content's new
    // extent after the layout pass.
    void ScrollTo(float offset) {
        // Going further along the list moves the content left or up, hence the opposite signs: an
        // offset of 120 becomes x = -120 or y = 120. The other axis keeps its position.
        if (list->IsHorizontal())
            content->SetAnchoredPosition({-offset, content->AnchoredPosition().y});
        else
            content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
        Frames(2);
    }

    // Read from the layout group itself, not from the value BuildList handed to the list.
    UI::RectOffset GroupPadding() const { return list->GetLayoutGroup()->Padding(); }

    // These pointers do not own their objects and stay null until BuildList has run.
    UI::ScrollRect* scroll = nullptr;
    UI::RectTransform* viewport = nullptr;
    UI::RectTransform* content = nullptr;
    TestRowList* list = nullptr;
    // Counts factory calls, not views in use, so a view taken again from the pool does not raise
    // it.
    int createdViews = 0;
};

}  // namespace Korv::Testing
