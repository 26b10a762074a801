/*
 * Builds a fixed 560 by 440 window that shows many UI features at once: rich text, outlines,
 * shadows, sliced and filled images, a masked scroll list and tinted buttons. BuildTestWindow
 * creates the objects top to bottom under one root and keeps pointers to the parts a test checks
 * or operates. Place, Label and StyledButton hold the set-up that the parts share.
 */
#include "support/ui/TestWindow.h"

#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"

namespace Korv::Testing {

using namespace Korv::UI;

namespace {

// Both anchors are the same point, so the size stays fixed whatever the parent's size, and
// position runs from that point to the pivot. With anchor and pivot {1, 0} and position {-24,
// 120}, the lower right corner sits 24 left of the parent's right edge and 120 above its bottom.
RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Of(go);
    rt->Set(anchor, anchor, pivot, position, size);
    return rt;
}

Text* Label(GameObject* parent, const std::string& text, int size, Color color, TextAnchor anchor) {
    GameObject* go = Controls::CreateUIObject("Label", parent);
    RectTransform::Of(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    // Labels take no pointer hits, leaving them to the graphics behind.
    t->SetRaycastTarget(false);
    return t;
}

Button* StyledButton(GameObject* parent, const std::string& label, Vector2 position) {
    const auto& res = Controls::Resources::Default();
    GameObject* go = Controls::CreateButton(parent, label, res);
    Place(go, {0.5f, 1}, {0.5f, 1}, position, {170, 54});
    go->GetComponent<Image>()->SetColor(Color(0.36f, 0.74f, 0.33f, 1));
    auto* button = go->GetComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0.55f, 0.55f, 0.55f, 1);
    colors.highlightedColor = Color::White();
    // Without a fade the pressed tint applies at once, so a frame drawn right after a press needs
    // no waiting.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    auto* text = go->GetComponentInChildren<Text>();
    text->SetFontSize(22);
    text->SetColor(Color::White());
    text->SetFontStyle(FontStyle::Bold);
    auto* shadow = text->GetGameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0.25f, 0, 0.6f));
    shadow->SetEffectDistance({1, -2});
    return button;
}

}  // namespace

// The pointers returned refer to objects under w.root and are of use only while that tree exists.
// With rows at 0 the list stays empty.
TestWindow BuildTestWindow(GameObject* canvas, int rows) {
    const auto& res = Controls::Resources::Default();
    TestWindow w;
    w.root = Controls::CreateUIObject("TestWindow", canvas, {560, 440});

    GameObject* panel = Controls::CreatePanel(w.root, res);
    w.panel = panel->GetComponent<Image>();
    w.panel->SetColor(Color(0.96f, 0.91f, 0.80f, 1));

    // Title band with styled rich text: bold, colour, italics and size.
    GameObject* band = Controls::CreateUIObject("TitleBand", w.root);
    Place(band, {0.5f, 1}, {0.5f, 1}, {0, -14}, {520, 64});
    auto* bandImage = band->AddComponent<Image>();
    bandImage->SetSprite(res.button);
    bandImage->SetType(Image::Type::Sliced);
    bandImage->SetColor(Color(0.22f, 0.45f, 0.78f, 1));
    w.title = Label(band, "<b>Harbour</b> <color=#ffd54a>Market</color> <i>open</i> <size=22>daily</size>", 34,
                    Color::White(), TextAnchor::MiddleCenter);
    auto* outline = w.title->GetGameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(0.05f, 0.1f, 0.3f, 1));
    outline->SetEffectDistance({2, 2});
    auto* shadow = w.title->GetGameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 0, 0.6f));
    shadow->SetEffectDistance({3, -4});

    // Placed by their top centre at 170 wide, the buttons span -235 to -65 and -45 to 125, leaving
    // a gap of 20. Both are built alike; the second shows its pressed colour only once a test
    // presses it.
    w.normalButton = StyledButton(w.root, "Normal", {-150, -96});
    w.pressedButton = StyledButton(w.root, "Pressed", {40, -96});

    // A scroll list of rows, laid out by a vertical group and a size fitter.
    GameObject* scroll = Controls::CreateScrollView(w.root, res);
    Place(scroll, {0, 0}, {0, 0}, {24, 24}, {300, 250});
    w.list = scroll->GetComponent<ScrollRect>();
    RectTransform* content = w.list->Content();
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({6, 6, 6, 6});
    column->SetSpacing(4);
    // Rows keep their preferred height instead of sharing out spare space. Ten rows need 10 * 36 +
    // 9 * 4 + 12 = 408, more than the list's 250, so they scroll.
    column->SetChildForceExpandHeight(false);
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        GameObject* row = Controls::CreateUIObject("Row" + std::to_string(i), content->GetGameObject(), {10, 10});
        auto* bg = row->AddComponent<Image>();
        bg->SetSprite(res.background);
        bg->SetType(Image::Type::Sliced);
        bg->SetColor(i % 2 ? Color(0.85f, 0.90f, 0.97f, 1) : Color(0.75f, 0.84f, 0.95f, 1));
        row->AddComponent<LayoutElement>()->SetPreferredHeight(36);
        // Numbers shown count from 1: i = 0 reads "Item 1" and "+10 gold".
        Label(row, "  Item " + std::to_string(i + 1) + "  <color=#2e7d32>+" + std::to_string(10 * (i + 1)) +
                       " gold</color>",
              18, Color(0.15f, 0.15f, 0.2f, 1), TextAnchor::MiddleLeft);
    }

    // A fill bar at 30 %.
    GameObject* bar = Controls::CreateUIObject("FillBar", w.root);
    Place(bar, {1, 0}, {1, 0}, {-24, 120}, {200, 34});
    w.fillBackground = bar->AddComponent<Image>();
    w.fillBackground->SetSprite(res.background);
    w.fillBackground->SetType(Image::Type::Sliced);
    w.fillBackground->SetColor(Color(0.3f, 0.3f, 0.33f, 1));
    GameObject* fill = Controls::CreateUIObject("Fill", bar);
    // Inset by 3 on each side, the fill area is 194 by 28, so 30 % covers about 58 across.
    RectTransform::Of(fill)->Stretch({3, 3}, {-3, -3});
    w.fillBar = fill->AddComponent<Image>();
    w.fillBar->SetColor(Color(1.0f, 0.6f, 0.1f, 1));
    w.fillBar->SetType(Image::Type::Filled);
    w.fillBar->SetFillMethod(Image::FillMethod::Horizontal);
    w.fillBar->SetFillAmount(0.3f);
    // Fixed text, not read from the fill amount: change both together. Created after Fill so that
    // it draws over it.
    Text* percent = Label(bar, "30 %", 18, Color::White(), TextAnchor::MiddleCenter);
    percent->GetGameObject()->AddComponent<Outline>()->SetEffectColor(Color(0, 0, 0, 0.8f));

    GameObject* caption = Controls::CreateUIObject("Caption", w.root);
    // The bar ends at 120 + 34 = 154, so the caption starts 6 above it.
    Place(caption, {1, 0}, {1, 0}, {-24, 160}, {200, 60});
    Label(caption, "Storage\n<size=14>warehouse filling up</size>", 20, Color(0.3f, 0.2f, 0.1f, 1),
          TextAnchor::LowerCenter)
        ->SetLineSpacing(1.1f);
    return w;
}

}  // namespace Korv::Testing
