// Rebuilding a list window of 200 rows: every row a background, an icon, a
// name and a value, laid out by a vertical group inside a scroll view.
// Goal: one full rebuild of the layout and the meshes in under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace Korv;
using namespace Korv::UI;

namespace {

// Owns the engine and only borrows the objects built under it, so the pointers must not be used
// once the window is gone. The value texts are listed apart from the other graphics so that one
// benchmark can change them.
struct ListWindow {
    std::unique_ptr<Engine> engine;
    RectTransform* content = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Text*> values;
};

// Needs at least one row: the rebuild benchmarks read front() of the lists filled here, which is
// undefined on an empty vector.
ListWindow BuildListWindow(int rows) {
    ListWindow w;
    w.engine = std::make_unique<Engine>();
    Screen::SetSize(1280, 720);
    const auto& res = Controls::Resources::Default();
    GameObject* canvas = Controls::CreateCanvas("Canvas");
    GameObject* window = Controls::CreateUIObject("Window", canvas, {600, 640});
    Controls::CreatePanel(window, res);
    GameObject* scroll = Controls::CreateScrollView(window, res);
    RectTransform::Of(scroll)->Stretch({20, 20}, {-20, -20});
    w.content = scroll->GetComponent<ScrollRect>()->Content();
    auto* column = w.content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({8, 8, 8, 8});
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    // Lets the content grow to the height its rows ask for. With 200 rows that is 200 * 48 for the
    // rows, 199 * 4 for the gaps and 16 for the padding, 10,412 units in a window 640 high.
    w.content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        GameObject* row = Controls::CreateUIObject("Row", w.content->GetGameObject(), {10, 10});
        auto* bg = row->AddComponent<Image>();
        bg->SetSprite(res.background);
        bg->SetType(Image::Type::Sliced);
        // This height, not the 10 x 10 the row is created with, is what the column lays out. Less
        // the row's padding of 4 above and below, it leaves exactly the icon's 40.
        row->AddComponent<LayoutElement>()->SetPreferredHeight(48);
        auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
        rowLayout->SetPadding({6, 6, 4, 4});
        rowLayout->SetSpacing(8);
        rowLayout->SetChildForceExpandWidth(false);
        rowLayout->SetChildAlignment(TextAnchor::MiddleLeft);
        GameObject* icon = Controls::CreateImage(row, res.knob, {40, 40});
        icon->AddComponent<LayoutElement>()->SetPreferredWidth(40);
        GameObject* name = Controls::CreateText(row, "Building number " + std::to_string(i + 1), res);
        auto* nameLayout = name->AddComponent<LayoutElement>();
        // The name is the one child given a flexible width, so it takes up the spare room in the
        // row; the forced expansion switched off above would have shared that room among all the
        // children.
        nameLayout->SetFlexibleWidth(1);
        GameObject* value = Controls::CreateText(row, "<b>" + std::to_string(100 * i) + "</b> gold", res);
        w.values.push_back(value->GetComponent<Text>());
        // Only graphics found under the rows are gathered, so the loops below do not mark the
        // panel or the scroll view dirty themselves.
        for (auto* g : row->GetComponentsInChildren<Graphic>()) w.graphics.push_back(g);
    }
    // Does the first layout and mesh build here, so that the benchmarks measure a rebuild and not
    // the first construction.
    Canvas::ForceUpdateCanvases();
    return w;
}

// Everything dirty, texts unchanged: layout passes plus every mesh rebuilt.
void BM_RebuildListWindowLayoutAndMeshes(benchmark::State& state) {
    ListWindow w = BuildListWindow(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // These calls and the mark on the content only flag work; the forced update that follows
        // carries it out, so it has to come last.
        for (Graphic* g : w.graphics) g->SetAllDirty();
        LayoutRebuilder::MarkLayoutForRebuild(w.content);
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(w.graphics.front()->Mesh().CurrentVertCount());
    }
    // Counts rows as items, so the reported rate is rows per second, whatever the argument.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildListWindowLayoutAndMeshes)->Arg(200)->Unit(benchmark::kMillisecond);

// New values in every row: the texts are laid out again too.
void BM_RebuildListWindowWithNewTexts(benchmark::State& state) {
    ListWindow w = BuildListWindow(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        // The low bit of the round flips each pass, so no text is set to the string it already
        // holds. Row index 3 is built with 300, then shows 301, 300, 301; the number of digits
        // stays the same, so the amount of text does too.
        ++round;
        for (std::size_t i = 0; i < w.values.size(); ++i)
            w.values[i]->SetText("<b>" + std::to_string(100 * i + (round & 1)) + "</b> gold");
        for (Graphic* g : w.graphics) g->SetAllDirty();
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(w.values.front()->Mesh().CurrentVertCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildListWindowWithNewTexts)->Arg(200)->Unit(benchmark::kMillisecond);

// Drawing the window's meshes into a recording device (no pixels).
void BM_DrawListWindow(benchmark::State& state) {
    ListWindow w = BuildListWindow(static_cast<int>(state.range(0)));
    NullGraphicsDevice device(1280, 720);
    for (auto _ : state) {
        // Empties the record of the last frame, which would otherwise grow with every iteration.
        // Nothing is marked dirty here, so the meshes built with the window are drawn again as
        // they are.
        device.ClearCalls();
        UIRenderer::RenderOverlays(device);
        benchmark::DoNotOptimize(device.Calls().size());
    }
}
BENCHMARK(BM_DrawListWindow)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
