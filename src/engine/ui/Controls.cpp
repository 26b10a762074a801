/*
 * Draws the default sprites pixel by pixel and assembles the standard controls from plain objects,
 * images and labels. Resources::Default makes the sprites once, and the builders use that set
 * unless the caller passes another. A composite builder creates its objects from the root down,
 * places them by anchors, and hands the finished parts to the control component by pointer. Sizes
 * and offsets within one control depend on each other, so changing a handle's width, for example,
 * means changing the area it slides in.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Korv::UI::Controls {

namespace {

// Coverage of a pixel by a rounded rectangle inset by `inset`, antialiased.
float Coverage(float px, float py, float size, float radius, float inset) {
    // Measures the distance from the pixel to a core rectangle shrunk by the corner radius, then
    // subtracts that radius, so negative means inside. For size 32, radius 8 and no inset, the
    // corner pixel (0.5, 0.5) is nearest to (8, 8): 10.6 - 8 = 2.6, which gives no coverage. The
    // radius must not exceed half the size, or the clamp bounds would cross.
    float lo = inset, hi = size - inset, r = std::max(0.0f, radius - inset);
    float cx = std::clamp(px, lo + r, hi - r);
    float cy = std::clamp(py, lo + r, hi - r);
    float dx = px - cx, dy = py - cy;
    float d = std::sqrt(dx * dx + dy * dy) - r;
    if (px < lo || px > hi || py < lo || py > hi) d = std::max(d, std::max(lo - px, std::max(px - hi, std::max(lo - py, py - hi))));
    // The edge is a ramp one pixel wide: a distance of -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Each pixel takes the distance to the nearer of two strokes that share an end point, so the joint
// shows no seam.
SpritePtr MakeCheckmark(int size) {
    TexturePtr t = Texture::Create(size, size, Color::Clear(), "UI.Checkmark");
    // Two strokes of a tick, drawn as distance fields.
    auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
        float vx = bx - ax, vy = by - ay;
        // Projects the pixel onto the stroke and clamps to its ends, which rounds them off. The
        // two ends must differ, or this divides by zero.
        float tt = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        float dx = px - (ax + vx * tt), dy = py - (ay + vy * tt);
        return std::sqrt(dx * dx + dy * dy);
    };
    // w is half the stroke's thickness: 2.88 pixels at size 32, so alpha is full up to a distance
    // of 2.38 and gone at 3.38.
    float s = static_cast<float>(size), w = s * 0.09f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = std::min(segment(px, py, s * 0.18f, s * 0.52f, s * 0.42f, s * 0.76f),
                               segment(px, py, s * 0.42f, s * 0.76f, s * 0.84f, s * 0.24f));
            float a = std::clamp(w - d + 0.5f, 0.0f, 1.0f);
            if (a > 0) t->SetPixel(x, y, Color(1, 1, 1, a));
        }
    }
    t->Apply();
    return Sprite::Create(t, {0, 0, s, s}, {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, {}, "UI.Checkmark");
}

void Stretch(RectTransform* rt) { rt->Stretch(); }

Text* AddLabel(GameObject* go, const std::string& text, const Resources& res, int size, TextAnchor anchor) {
    auto* t = go->AddComponent<Text>();
    // Without a font in the resources, the text component keeps the one it has.
    if (res.font) t->SetFont(res.font);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(anchor);
    t->SetColor(Color(0.196f, 0.196f, 0.196f, 1));
    // The label is no raycast target, so it does not catch touches meant for the control's own
    // graphic.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

// Two coverages shape a pixel: the outer one sets its alpha, the inset one mixes border and fill.
SpritePtr MakeRoundedSprite(int size, int radius, int borderWidth, Color fill, Color borderColor,
                            const std::string& name) {
    TexturePtr t = Texture::Create(size, size, Color::Clear(), name);
    float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float outer = Coverage(px, py, s, static_cast<float>(radius), 0);
            // Pixels outside the shape keep the clear colour the texture was created with.
            if (outer <= 0) continue;
            float inner = borderWidth > 0 ? Coverage(px, py, s, static_cast<float>(radius), static_cast<float>(borderWidth)) : 1.0f;
            // With radius 8 and a border of 1, the leftmost pixel halfway up has outer coverage 1
            // and inner 0, so it is pure border colour; the pixel next to it has inner 1 and is
            // pure fill.
            Color c = Color::Lerp(borderColor, fill, inner);
            c.a *= outer;
            t->SetPixel(x, y, c);
        }
    }
    t->Apply();
    // The slice margins take in the curve and the line, so stretching does not distort them. The
    // button has 8 + 1 = 9 pixels on each side, leaving 14 of 32 to stretch; a margin of half the
    // size leaves nothing.
    float b = static_cast<float>(radius + borderWidth);
    return Sprite::Create(t, {0, 0, s, s}, {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, SpriteBorder{b, b, b, b}, name);
}

// The static is filled by the first call, and later calls return the same set, so default controls
// share their sprites.
const Resources& Resources::Default() {
    static Resources r = [] {
        Resources res;
        res.panel = MakeRoundedSprite(32, 10, 2, Color::White(), Color(0.75f, 0.75f, 0.75f, 1), "UI.Panel");
        res.button = MakeRoundedSprite(32, 8, 1, Color::White(), Color(0.6f, 0.6f, 0.6f, 1), "UI.Button");
        res.background = MakeRoundedSprite(16, 6, 0, Color::White(), Color::White(), "UI.Background");
        // A radius of half the size makes a full circle.
        res.knob = MakeRoundedSprite(32, 16, 0, Color::White(), Color::White(), "UI.Knob");
        res.checkmark = MakeCheckmark(32);
        res.font = FontRegistry::Default();
        return res;
    }();
    return r;
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    return go;
}

GameObject* CreateCanvas(const std::string& name, RenderMode mode, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    // Called for its effect, as the result is dropped: the object has its rectangle before the
    // canvas is added.
    RectTransform::Of(go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return go;
}

GameObject* CreateEventSystem(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<EventSystem>();
    go->AddComponent<PointerInputModule>();
    return go;
}

GameObject* CreatePanel(GameObject* parent, const Resources& res) {
    GameObject* go = CreateUIObject("Panel", parent);
    // Replaces the default 100 x 100 size, so the panel follows its parent.
    Stretch(RectTransform::Of(go));
    auto* image = go->AddComponent<Image>();
    image->SetSprite(res.panel);
    image->SetType(Image::Type::Sliced);
    return go;
}

GameObject* CreateImage(GameObject* parent, SpritePtr sprite, Vector2 size) {
    GameObject* go = CreateUIObject("Image", parent, size);
    go->AddComponent<Image>()->SetSprite(std::move(sprite));
    return go;
}

GameObject* CreateText(GameObject* parent, const std::string& text, const Resources& res, Vector2 size) {
    GameObject* go = CreateUIObject("Text", parent, size);
    AddLabel(go, text, res, 14, TextAnchor::UpperLeft);
    return go;
}

GameObject* CreateButton(GameObject* parent, const std::string& label, const Resources& res) {
    GameObject* go = CreateUIObject("Button", parent, {160, 30});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(res.button);
    image->SetType(Image::Type::Sliced);
    auto* button = go->AddComponent<Button>();
    // The target graphic is the image on the button's own object; the label is only a child.
    button->SetTargetGraphic(image);
    GameObject* text = CreateUIObject("Text", go);
    Stretch(RectTransform::Of(text));
    AddLabel(text, label, res, 14, TextAnchor::MiddleCenter);
    return go;
}

GameObject* CreateToggle(GameObject* parent, const std::string& label, const Resources& res) {
    GameObject* go = CreateUIObject("Toggle", parent, {160, 20});
    auto* toggle = go->AddComponent<Toggle>();
    GameObject* background = CreateUIObject("Background", go, {20, 20});
    RectTransform* brt = RectTransform::Of(background);
    // Anchored to the top left corner with a centre pivot: (10, -10) is half the box's size, so
    // the 20 x 20 box sits exactly in that corner.
    brt->Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {10, -10}, {20, 20});
    auto* bg = background->AddComponent<Image>();
    bg->SetSprite(res.button);
    bg->SetType(Image::Type::Sliced);
    GameObject* check = CreateUIObject("Checkmark", background, {20, 20});
    auto* mark = check->AddComponent<Image>();
    mark->SetSprite(res.checkmark);
    mark->SetColor(Color(0.2f, 0.6f, 0.2f, 1));
    GameObject* labelObject = CreateUIObject("Label", go);
    // The left offset of 23 clears the 20 wide box and leaves a gap of 3. In a 160 x 20 toggle the
    // label gets 132 x 17.
    RectTransform::Of(labelObject)->Stretch({23, 1}, {-5, -2});
    AddLabel(labelObject, label, res, 14, TextAnchor::MiddleLeft);
    toggle->SetTargetGraphic(bg);
    toggle->SetCheckGraphic(mark);
    // Starts switched on without a change event, after the check graphic has been assigned.
    toggle->SetIsOnWithoutNotify(true);
    return go;
}

GameObject* CreateSlider(GameObject* parent, const Resources& res) {
    GameObject* go = CreateUIObject("Slider", parent, {160, 20});
    GameObject* background = CreateUIObject("Background", go);
    // The anchors span the middle half of the height, so the track is 10 high in a slider of 20
    // and keeps that ratio when resized.
    RectTransform::Of(background)->Set({0, 0.25f}, {1, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bg = background->AddComponent<Image>();
    bg->SetSprite(res.background);
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
    GameObject* fillArea = CreateUIObject("Fill Area", go);
    // At a width of 160 this area runs from 5 to 145: 20 narrower than the slider and shifted left
    // by 5.
    RectTransform::Of(fillArea)->Set({0, 0.25f}, {1, 0.75f}, {0.5f, 0.5f}, {-5, 0}, {-20, 0});
    GameObject* fill = CreateUIObject("Fill", fillArea);
    // The fill is 10 wider than its anchor span, so with its right anchor at v it runs from 0 to
    // 10 + 140v. That is the centre of a handle anchored at v, and the fill's end stays hidden
    // behind the knob.
    RectTransform::Of(fill)->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 0});
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->SetSprite(res.background);
    fillImage->SetType(Image::Type::Sliced);
    fillImage->SetColor(Color(0.3f, 0.65f, 0.95f, 1));
    GameObject* handleArea = CreateUIObject("Handle Slide Area", go);
    // Inset by half the handle's width of 20, so the handle's centre moves from 10 to 150 and its
    // edges stay within 0 and 160.
    RectTransform::Of(handleArea)->Stretch({10, 0}, {-10, 0});
    GameObject* handle = CreateUIObject("Handle", handleArea);
    RectTransform::Of(handle)->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    auto* knob = handle->AddComponent<Image>();
    knob->SetSprite(res.knob);
    auto* slider = go->AddComponent<Slider>();
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetHandleRect(RectTransform::Of(handle));
    slider->SetTargetGraphic(knob);
    return go;
}

GameObject* CreateScrollbar(GameObject* parent, const Resources& res) {
    GameObject* go = CreateUIObject("Scrollbar", parent, {160, 20});
    auto* bg = go->AddComponent<Image>();
    bg->SetSprite(res.background);
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color(0.85f, 0.85f, 0.85f, 1));
    GameObject* area = CreateUIObject("Sliding Area", go);
    // The inset of 10 on each side is made up for by the handle's extra size of 20, so a handle
    // anchored from 0 to 1 fills the bar exactly.
    RectTransform::Of(area)->Stretch({10, 10}, {-10, -10});
    GameObject* handle = CreateUIObject("Handle", area);
    // Spans a fifth of the area at first: 0.2 * 140 + 20 = 48 wide in a bar of 160. The area
    // itself has no height there, so the 20 high handle gets its height from the size delta alone.
    RectTransform::Of(handle)->Set({0, 0}, {0.2f, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->SetSprite(res.background);
    handleImage->SetType(Image::Type::Sliced);
    handleImage->SetColor(Color(0.55f, 0.55f, 0.55f, 1));
    auto* bar = go->AddComponent<Scrollbar>();
    bar->SetHandleRect(RectTransform::Of(handle));
    bar->SetTargetGraphic(handleImage);
    return go;
}

GameObject* CreateScrollView(GameObject* parent, const Resources& res) {
    GameObject* go = CreateUIObject("Scroll View", parent, {200, 200});
    auto* bg = go->AddComponent<Image>();
    bg->SetSprite(res.panel);
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color(1, 1, 1, 0.4f));
    GameObject* viewport = CreateUIObject("Viewport", go);
    RectTransform* vrt = RectTransform::Of(viewport);
    vrt->SetPivot({0, 1});
    // Leaves a strip of 20 on the right, the width given to the scrollbar below.
    vrt->Stretch({0, 0}, {-20, 0});
    viewport->AddComponent<RectMask2D>();
    auto* viewportImage = viewport->AddComponent<Image>();
    viewportImage->SetColor(Color(1, 1, 1, 0.01f));
    GameObject* content = CreateUIObject("Content", viewport);
    // Hangs from the viewport's top edge at its full width. With the pivot at the top, a new
    // height moves only the bottom edge; the initial 300 in a 200 high view leaves 100 to scroll.
    RectTransform::Of(content)->Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 300});
    GameObject* barObject = CreateScrollbar(go, res);
    barObject->SetName("Scrollbar Vertical");
    // Turns the 160 x 20 bar into a column on the right edge, 20 wide and as high as the view. Its
    // inner parts are anchored to the bar and follow.
    RectTransform::Of(barObject)->Set({1, 0}, {1, 1}, {1, 1}, {0, 0}, {20, 0});
    auto* bar = barObject->GetComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    auto* scroll = go->AddComponent<ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(vrt);
    // The content is as wide as the viewport, so only vertical scrolling is left on.
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(bar);
    return go;
}

}  // namespace Korv::UI::Controls
