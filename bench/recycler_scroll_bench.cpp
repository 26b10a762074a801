// Scrolling a recycling list of 10,000 rows (a long leaderboard): each step
// moves the content and runs one frame, in which the scroll view reports the
// move, the list swaps views between rows leaving and entering the viewport
// and rewrites its padding, and the canvas lays out and rebuilds the rows.
// Goal: under 1 ms per scroll step, near the start of the list and near its
// end alike, and flat over 10,000 steps (a still frame after them as cheap
// as before).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FrameDrift.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

using namespace Korv;

namespace {

struct Entry {
    float height = 0;
    int rank = 0;
    float Size() const { return height; }
    friend bool operator==(const Entry&, const Entry&) = default;
};

class EntryView : public RecyclerLayoutElementView {
public:
    UI::Text* label = nullptr;
};

class EntryPool : public RecyclerLayout<Entry, EntryPool, EntryView>::ObjectPool {};

class LeaderboardList : public RecyclerLayout<Entry, EntryPool, EntryView> {
public:
    using RecyclerLayout::Initialize;

protected:
    void InitializeElementView(EntryView* view, const Entry& entry) override {
        RecyclerLayout::InitializeElementView(view, entry);
        view->label->SetText("Player " + std::to_string(entry.rank));
    }
    void DeinitializeElementView(EntryView* view) override { view->label->SetText(""); }
};

struct Scene {
    std::unique_ptr<Engine> engine;
    LeaderboardList* list = nullptr;
    UI::RectTransform* content = nullptr;
};

Scene BuildScene(int rows) {
    Scene s;
    s.engine = std::make_unique<Engine>();
    Screen::SetSize(1280, 720);
    const auto& res = UI::Controls::Resources::Default();
    GameObject* canvas = UI::Controls::CreateCanvas("Canvas");
    GameObject* scrollObject = UI::Controls::CreateScrollView(canvas, res);
    UI::RectTransform::Of(scrollObject)->SetSizeDelta({600, 640});
    auto* scroll = scrollObject->GetComponent<UI::ScrollRect>();
    scroll->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    s.content = scroll->Content();
    auto* column = s.content->GetGameObject()->AddComponent<UI::VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    s.content->GetGameObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
        UI::ContentSizeFitter::FitMode::PreferredSize);

    GameObject* templateObject = UI::Controls::CreateUIObject("EntryTemplate", canvas, {10, 10});
    templateObject->SetActive(false);
    auto* templateView = templateObject->AddComponent<EntryView>();

    s.list = scrollObject->AddComponent<LeaderboardList>();
    s.list->GetObjectPool().SetTemplate(templateView, [&res](EntryView&, UI::RectTransform* parent) {
        GameObject* row = UI::Controls::CreateUIObject("Entry", parent->GetGameObject(), {10, 10});
        auto* background = row->AddComponent<UI::Image>();
        background->SetSprite(res.background);
        background->SetType(UI::Image::Type::Sliced);
        auto* element = row->AddComponent<UI::LayoutElement>();
        auto* rowLayout = row->AddComponent<UI::HorizontalLayoutGroup>();
        rowLayout->SetPadding({6, 6, 4, 4});
        rowLayout->SetChildForceExpandWidth(false);
        GameObject* text = UI::Controls::CreateText(row, "", res);
        text->AddComponent<UI::LayoutElement>()->SetFlexibleWidth(1);
        auto* view = row->AddComponent<EntryView>();
        view->SetLayoutElement(element);
        view->label = text->GetComponent<UI::Text>();
        return view;
    });
    s.list->SetPadding({0, 0, 12, 12});
    s.list->SetSpacing(4);
    s.list->SetViewport(scroll->ViewRect());
    s.list->SetContent(s.content);
    s.list->SetScrollRect(scroll);
    s.list->SetLayoutGroup(column);
    s.engine->Advance(1.0 / 60);

    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(rows));
    // Rows of two heights, as a leaderboard with the player's own row taller.
    for (int i = 0; i < rows; ++i) entries.push_back({i % 50 == 0 ? 96.0f : 64.0f, i + 1});
    s.list->Initialize(entries);
    s.engine->Advance(1.0 / 60);
    return s;
}

// One scroll step of 37 units, starting at the given fraction of the list
// and running back and forth over 300 steps. With a whole frame the step
// includes the canvas's layout and mesh work for the rows; without, only
// the list's own update (positions, view swaps, padding) as the scroll view
// triggers it.
void ScrollSteps(benchmark::State& state, float startFraction, bool wholeFrame) {
    Scene s = BuildScene(10'000);
    UI::ScrollRect* scroll = s.list->GetScrollRect();
    const float start = (s.list->TotalSize() - 640) * startFraction;
    float offset = start;
    float step = 37;
    int steps = 0;
    s.content->SetAnchoredPosition({0, offset});
    s.engine->Advance(1.0 / 60);
    HarborfellBench::FrameDrift drift(state);
    for (auto _ : state) {
        drift.Frame();
        offset += step;
        if (++steps % 300 == 0) step = -step;
        s.content->SetAnchoredPosition({0, offset});
        if (wholeFrame)
            s.engine->Advance(1.0 / 60);
        else
            scroll->OnValueChanged.Fire(scroll->NormalizedPosition());
    }
    drift.Finish();
    benchmark::DoNotOptimize(s.list->FirstIndex());
    state.counters["first"] = static_cast<double>(s.list->FirstIndex());
    state.counters["views"] = static_cast<double>(s.list->VisibleElementCount());
}

// A frame with the list standing still: what every step costs anyway. The
// argument is the number of scroll steps made before (each registers UI
// work), which must not make a still frame dearer.
void BM_RecyclerStandingFrame(benchmark::State& state) {
    Scene s = BuildScene(10'000);
    float offset = 0, step = 37;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        offset += step;
        if ((i + 1) % 300 == 0) step = -step;
        s.content->SetAnchoredPosition({0, offset});
        s.engine->Advance(1.0 / 60);
    }
    HarborfellBench::FrameDrift drift(state);
    for (auto _ : state) {
        drift.Frame();
        s.engine->Advance(1.0 / 60);
    }
    drift.Finish();
}

void BM_RecyclerScrollStepNearStart(benchmark::State& state) { ScrollSteps(state, 0.0f, true); }
void BM_RecyclerScrollStepNearEnd(benchmark::State& state) { ScrollSteps(state, 0.95f, true); }
void BM_RecyclerListUpdateNearStart(benchmark::State& state) { ScrollSteps(state, 0.0f, false); }
void BM_RecyclerListUpdateNearEnd(benchmark::State& state) { ScrollSteps(state, 0.95f, false); }

// 10,000 frames each, so that a cost growing per frame shows in late_us.
constexpr std::int64_t Steps = 10'000;
BENCHMARK(BM_RecyclerStandingFrame)->Arg(0)->Arg(Steps)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecyclerScrollStepNearStart)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecyclerScrollStepNearEnd)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecyclerListUpdateNearStart)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecyclerListUpdateNearEnd)->Iterations(Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
