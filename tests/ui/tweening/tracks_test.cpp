// The concrete tracks: what each writes for a curve output and what its
// dynamic start reads, the reset rules of the typed base, the single-axis,
// switch, end-only and follow rules, and SetTarget.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/tweening/TweeningTestSupport.h"
#include "ui/AnimatedSprite.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/GraphicTweenerTracks.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/RendererTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"

namespace Korv {
namespace {

using namespace Tweening;
using UI::RectTransform;

// Runs concrete tracks against real targets, mostly by passing a curve output straight to
// UpdateComponentValue and reading the property back; tests that depend on frames put the tracks
// into a Tweener. Setup gives a track its target, its two ends, its delay and its duration, with
// output 0 meaning the first end and 1 the second. ResetTrack writes the value at the curve's
// start or, with a dynamic start, reads the target's present value into From. The float tracks
// share one table-driven test, while switches, sprites, followers, the trail and the delay have
// tests for their own rules.
class TracksTest : public Testing::TweeningTest {
protected:
    // Each call creates a new object, so a track made this way never sits on the object it moves.
    // The names need not be unique.
    template <typename T>
    T* Add(const std::string& name = "Target") {
        return GameObject::Create(name)->AddComponent<T>();
    }
    RectTransform* Rect(const std::string& name = "Rect") { return RectTransform::Of(GameObject::Create(name)); }
    // All sprites show the same white texture, but each call gives a separate sprite, so tests can
    // tell them apart by pointer. The name is just a label.
    static SpritePtr MakeSprite(const std::string& name) {
        return Sprite::Create(Texture::White(), RectF{0, 0, 1, 1}, {0.5f, 0.5f}, 100, {}, name);
    }
};

// A float track on one kind of target, seen through the property it moves.
struct FloatCase {
    std::string name;
    std::function<TweenerTrackBase*()> make;  // builds target and track (from 2, to 6)
    // Like set and dynamic, this may be called only after make, which creates the objects they
    // reach.
    std::function<float()> get;
    std::function<void(float)> set;
    // Chooses between the fixed start given to Setup and one read from the target at the reset.
    std::function<void(bool)> dynamic;
    bool clampsToUnit = false;  // fill amounts and group alphas live in 0..1
};

// Hides the track and target types behind plain functions, so that one vector can hold every kind.
// Callers spell out both types: Track appears in no parameter, and a lambda does not let the
// compiler deduce Target from a std::function parameter.
template <typename Track, typename Target>
FloatCase Case(std::string name, std::function<Target*()> makeTarget, std::function<float(Target&)> get,
               std::function<void(Target&, float)> set, bool unit = false) {
    // Shared slots, empty until make runs. The closures below copy the shared pointer, so they all
    // see what make stores later; had they copied a bare target pointer, they would have kept the
    // null it holds now.
    auto target = std::make_shared<Target*>(nullptr);
    auto track = std::make_shared<Track*>(nullptr);
    FloatCase c;
    c.name = std::move(name);
    c.clampsToUnit = unit;
    // Objects are created only when the case comes up, not while the table is being built. A
    // target limited to 0..1 gets the ends 0.2 and 0.6, because it could not hold 2 or 6.
    c.make = [=]() -> TweenerTrackBase* {
        *target = makeTarget();
        *track = GameObject::Create("Track")->AddComponent<Track>();
        (*track)->Setup(*target, unit ? 0.2f : 2.0f, unit ? 0.6f : 6.0f, 0, 1);
        return *track;
    };
    // The slot is dereferenced at each call, not when the case is built, when it is still null.
    c.get = [=] { return get(**target); };
    c.set = [=](float v) { set(**target, v); };
    c.dynamic = [=](bool d) { (*track)->SetDynamicFrom(d); };
    return c;
}

TEST_F(TracksTest, FloatTracksInterpolateUnclampedAndReadTheirDynamicStart) {
    // These factories are shared by many rows, and each row's make calls its factory anew, so no
    // two cases touch the same object.
    auto object = [] { return GameObject::Create("T"); };
    auto rect = [] { return RectTransform::Of(GameObject::Create("R")); };
    auto image = [] { return GameObject::Create("I")->AddComponent<UI::Image>(); };
    using G = GameObject;
    // A setter may put fixed values into the other axes because the getter of the same row reads
    // only its own. That the tracks themselves leave the other axes alone is checked in the
    // single-axis test further down.
    const std::vector<FloatCase> cases = {
        Case<TransformLocalPositionXTweenerTrack, G>(
            "local x", object, [](G& g) { return g.LocalPosition().x; },
            [](G& g, float v) { g.SetLocalPosition({v, 0, 0}); }),
        Case<TransformLocalPositionYTweenerTrack, G>(
            "local y", object, [](G& g) { return g.LocalPosition().y; },
            [](G& g, float v) { g.SetLocalPosition({0, v, 0}); }),
        Case<TransformPositionXTweenerTrack, G>(
            "world x", object, [](G& g) { return g.WorldPosition().x; },
            [](G& g, float v) { g.SetWorldPosition({v, 0, 0}); }),
        Case<TransformPositionYTweenerTrack, G>(
            "world y", object, [](G& g) { return g.WorldPosition().y; },
            [](G& g, float v) { g.SetWorldPosition({0, v, 0}); }),
        Case<TransformPositionZTweenerTrack, G>(
            "world z", object, [](G& g) { return g.WorldPosition().z; },
            [](G& g, float v) { g.SetWorldPosition({0, 0, v}); }),
        Case<TransformRotationXTweenerTrack, G>(
            "rotation x", object, [](G& g) { return g.LocalEulerAngles().x; },
            [](G& g, float v) { g.SetLocalEulerAngles({v, 0, 0}); }),
        Case<TransformRotationYTweenerTrack, G>(
            "rotation y", object, [](G& g) { return g.LocalEulerAngles().y; },
            [](G& g, float v) { g.SetLocalEulerAngles({0, v, 0}); }),
        Case<TransformRotationZTweenerTrack, G>(
            "rotation z", object, [](G& g) { return g.LocalRotation(); },
            [](G& g, float v) { g.SetLocalRotation(v); }),
        Case<TransformScaleXTweenerTrack, G>(
            "scale x", object, [](G& g) { return g.LocalScale().x; },
            [](G& g, float v) { g.SetLocalScale({v, 1, 1}); }),
        Case<TransformScaleYTweenerTrack, G>(
            "scale y", object, [](G& g) { return g.LocalScale().y; },
            [](G& g, float v) { g.SetLocalScale({1, v, 1}); }),
        Case<TransformScaleZTweenerTrack, G>(
            "scale z", object, [](G& g) { return g.LocalScale().z; },
            [](G& g, float v) { g.SetLocalScale({1, 1, v}); }),
        Case<AnchoredPositionXTweenerTrack, RectTransform>(
            "anchored x", rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
            [](RectTransform& r, float v) { r.SetAnchoredPosition({v, 0}); }),
        Case<AnchoredPositionYTweenerTrack, RectTransform>(
            "anchored y", rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
            [](RectTransform& r, float v) { r.SetAnchoredPosition({0, v}); }),
        Case<AnchoredPositionZTweenerTrack, RectTransform>(
            "anchored z", rect, [](RectTransform& r) { return r.AnchoredPosition3D().z; },
            [](RectTransform& r, float v) { r.SetAnchoredPosition3D({0, 0, v}); }),
        Case<RectTransformHeightTweenerTrack, RectTransform>(
            "height", rect, [](RectTransform& r) { return r.SizeDelta().y; },
            [](RectTransform& r, float v) { r.SetSizeDelta({100, v}); }),
        Case<RectTransformWidthTweenerTrack, RectTransform>(
            "width", rect, [](RectTransform& r) { return r.SizeDelta().x; },
            [](RectTransform& r, float v) { r.SetSizeDelta({v, 100}); }),
        Case<ImageAlphaTweenerTrack, UI::Image>(
            "image alpha", image, [](UI::Image& i) { return i.GetColor().a; },
            [](UI::Image& i, float v) { i.SetColor(i.GetColor().WithAlpha(v)); }),
        Case<ImageFillTweenerTrack, UI::Image>(
            "image fill", image, [](UI::Image& i) { return i.FillAmount(); },
            [](UI::Image& i, float v) { i.SetFillAmount(v); }, true),
        Case<TextAlphaTweenerTrack, UI::Text>(
            "text alpha", [] { return GameObject::Create("X")->AddComponent<UI::Text>(); },
            [](UI::Text& t) { return t.GetColor().a; },
            [](UI::Text& t, float v) { t.SetColor(t.GetColor().WithAlpha(v)); }),
        Case<OutlineAlphaTweenerTrack, UI::Outline>(
            "outline alpha", [] { return GameObject::Create("O")->AddComponent<UI::Outline>(); },
            [](UI::Outline& o) { return o.EffectColor().a; },
            [](UI::Outline& o, float v) { o.SetEffectColor(o.EffectColor().WithAlpha(v)); }),
        Case<ShadowAlphaTweenerTrack, UI::Shadow>(
            "shadow alpha", [] { return GameObject::Create("S")->AddComponent<UI::Shadow>(); },
            [](UI::Shadow& s) { return s.EffectColor().a; },
            [](UI::Shadow& s, float v) { s.SetEffectColor(s.EffectColor().WithAlpha(v)); }),
        Case<SpriteRendererAlphaTweenerTrack, SpriteRenderer>(
            "sprite alpha", [] { return GameObject::Create("SR")->AddComponent<SpriteRenderer>(); },
            [](SpriteRenderer& s) { return s.GetColor().a; },
            [](SpriteRenderer& s, float v) { s.SetColor(s.GetColor().WithAlpha(v)); }),
        Case<CanvasGroupAlphaTweenerTrack, UI::CanvasGroup>(
            "group alpha", [] { return GameObject::Create("CG")->AddComponent<UI::CanvasGroup>(); },
            [](UI::CanvasGroup& g) { return g.Alpha(); }, [](UI::CanvasGroup& g, float v) { g.SetAlpha(v); }, true),
        Case<LayoutElementPreferredHeightTweenerTrack, UI::LayoutElement>(
            "preferred height", [] { return GameObject::Create("LE")->AddComponent<UI::LayoutElement>(); },
            [](UI::LayoutElement& e) { return e.PreferredHeight(); },
            [](UI::LayoutElement& e, float v) { e.SetPreferredHeight(v); }),
        Case<LayoutElementPreferredWidthTweenerTrack, UI::LayoutElement>(
            "preferred width", [] { return GameObject::Create("LE")->AddComponent<UI::LayoutElement>(); },
            [](UI::LayoutElement& e) { return e.PreferredWidth(); },
            [](UI::LayoutElement& e, float v) { e.SetPreferredWidth(v); }),
        Case<CameraOrthographicSizeTweenerTrack, Camera>(
            "orthographic size", [] { return GameObject::Create("Cam")->AddComponent<Camera>(); },
            [](Camera& c) { return c.OrthographicSize(); }, [](Camera& c, float v) { c.SetOrthographicSize(v); }),
        Case<ParticleSystemEmmisionRateOverTimeTweenerTrack, ParticleSystem>(
            "emission rate", [] { return GameObject::Create("PS")->AddComponent<ParticleSystem>(); },
            [](ParticleSystem& p) { return p.GetRateOverTime(); },
            [](ParticleSystem& p, float v) { p.SetRateOverTime(v); }),
        Case<AnimatedSpriteFrameRateTweenerTrack, AnimatedSpriteBase>(
            "frame rate",
            [] {
                // The sprite gets its renderer before the track uses it. The lambda returns the
                // derived pointer, which converts to the AnimatedSpriteBase named as this row's
                // target.
                auto* r = GameObject::Create("AS")->AddComponent<SpriteRenderer>();
                auto* s = r->GetGameObject()->AddComponent<AnimatedSprite>();
                s->SetSpriteRenderer(r);
                return s;
            },
            [](AnimatedSpriteBase& s) { return s.FPS(); }, [](AnimatedSpriteBase& s, float v) { s.SetFPS(v); }),
    };

    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenerTrackBase* track = c.make();
        // The same ends as in Case; the two places have to change together.
        const float from = c.clampsToUnit ? 0.2f : 2.0f;
        const float to = c.clampsToUnit ? 0.6f : 6.0f;
        // The argument is a curve output, not a time, so the track's curve plays no part until the
        // reset below. Half-way is 4, or 0.4 for the unit range.
        track->UpdateComponentValue(0.5f);
        EXPECT_NEAR(c.get(), (from + to) / 2, 1e-4f);
        if (!c.clampsToUnit) {
            // A curve may overshoot, and the track passes that on: 2 + 4 * 1.2 = 6.8. The expected
            // figure fits only the ends 2 and 6, so the unit cases are left out.
            track->UpdateComponentValue(1.2f);
            EXPECT_NEAR(c.get(), 6.8f, 1e-4f) << "20 % past the end";
        }

        // A fixed start: the reset puts the target where the curve starts.
        track->SetCurve(AnimationCurve::Linear(0, 0.25f, 1, 1));
        // The curve starts at 0.25 and not at 0, so the reset lands on 2 + 4 * 0.25 = 3, or on 0.3
        // for the unit range. A reset that simply wrote the first end would fail.
        track->ResetTrack();
        EXPECT_NEAR(c.get(), from + (to - from) * 0.25f, 1e-4f);

        // A dynamic start: the reset leaves the target and starts from it.
        const float here = c.clampsToUnit ? 0.4f : 3.0f;
        c.set(here);
        c.dynamic(true);
        track->ResetTrack();
        // If the reset also wrote the curve's first output, the value would now be 3 + 3 * 0.25 =
        // 3.75.
        EXPECT_NEAR(c.get(), here, 1e-4f);
        // Just the start is replaced; output 1 still leads to the end given to Setup.
        track->UpdateComponentValue(1.0f);
        EXPECT_NEAR(c.get(), to, 1e-4f);
        // Output 0 now means the 3 read at the reset, where the fixed start would give 2.
        track->UpdateComponentValue(0.0f);
        EXPECT_NEAR(c.get(), here, 1e-4f);
    }
}

TEST_F(TracksTest, SingleAxisTracksLeaveTheOtherCoordinatesAlone) {
    GameObject* object = GameObject::Create("Mover");
    // Every coordinate has a different value, so a track that wrote or swapped another axis would
    // show in the comparisons.
    object->SetWorldPosition({1, 2, 3});
    object->SetLocalScale({4, 5, 6});
    auto* x = Add<TransformPositionXTweenerTrack>("x");
    x->Setup(object, 0, 10, 0, 1);
    auto* sy = Add<TransformScaleYTweenerTrack>("sy");
    sy->Setup(object, 0, 1, 0, 1);
    // 0 + 10 * 0.5 puts x at 5, while the scale track goes all the way to 1 on y.
    x->UpdateComponentValue(0.5f);
    sy->UpdateComponentValue(1.0f);
    EXPECT_EQ(object->WorldPosition(), Vector3(5, 2, 3));
    EXPECT_EQ(object->LocalScale(), Vector3(4, 1, 6));

    RectTransform* rect = Rect();
    rect->SetAnchoredPosition3D({7, 8, 9});
    auto* z = Add<AnchoredPositionZTweenerTrack>("z");
    z->Setup(rect, 0, 2, 0, 1);
    z->UpdateComponentValue(1);
    EXPECT_EQ(rect->AnchoredPosition3D(), Vector3(7, 8, 2));

    // A UI object's world position goes through its rectangle.
    auto* wx = Add<TransformPositionXTweenerTrack>("wx");
    wx->Setup(rect->GetGameObject(), 0, 30, 0, 1);
    wx->UpdateComponentValue(1);
    EXPECT_FLOAT_EQ(rect->GetGameObject()->WorldPosition().x, 30);
    // Refresh fits the rectangle again. A position written to the object without the rectangle
    // knowing of it would be lost here.
    rect->Refresh();
    EXPECT_FLOAT_EQ(rect->GetGameObject()->WorldPosition().x, 30) << "kept when the rectangle refits";
}

// A card flip: turning about y shows as the picture narrowed by the cosine
// of the angle (about x, flattened), and the single-axis tracks keep the
// other angles.
TEST_F(TracksTest, RotationAboutXOrYIsDrawnAsItsProjection) {
    auto* card = Add<SpriteRenderer>("Card");
    // One pixel at 0.01 pixels per unit makes the card 1 / 0.01 = 100 units wide and high, so the
    // widths below read as percentages.
    card->SetSprite(Sprite::Create(Texture::White(), RectF{0, 0, 1, 1}, {0.5f, 0.5f}, 0.01f, {}, "card"));
    GameObject* object = card->GetGameObject();
    auto* flip = Add<TransformRotationYTweenerTrack>();
    flip->Setup(object, 0, 180, 0, 1);
    struct Row {
        float t;
        float width;
    };
    // The angles are 0, 60, 90, 120 and 180 degrees. The cosine of 60 is 0.5 and that of 120 is
    // -0.5, and the width takes the size without the sign, so both give 50.
    for (const Row& row : {Row{0, 100}, Row{1 / 3.0f, 50}, Row{0.5f, 0}, Row{2 / 3.0f, 50}, Row{1, 100}}) {
        flip->UpdateComponentValue(row.t);
        RectF bounds;
        // Bounds must be reported even at 90 degrees, where the picture has no width but keeps its
        // full height.
        ASSERT_TRUE(card->GetWorldBounds(bounds));
        EXPECT_NEAR(bounds.width, row.width, 0.01f) << "at " << row.t;
        EXPECT_NEAR(bounds.height, 100, 0.01f) << "at " << row.t;
    }
    // Past the edge the picture shows mirrored: the left edge lies on the right.
    flip->UpdateComponentValue(1);
    // The bounds look the same at 0 and 180 degrees, so the mirroring is checked on a point: the
    // half turn negates x, and the inverse has to negate it back.
    EXPECT_NEAR(object->TransformPoint({-0.5f, 0, 0}).x, 0.5f, 1e-5f);
    EXPECT_NEAR(object->InverseTransformPoint({0.5f, 0.25f, 0}).x, -0.5f, 1e-5f);

    auto* tilt = Add<TransformRotationXTweenerTrack>();
    tilt->Setup(object, 0, 60, 0, 1);
    // Clears the half turn about y and sets 30 degrees about z, so the next check shows that the x
    // track keeps an angle it does not own.
    object->SetLocalEulerAngles({0, 0, 30});
    tilt->UpdateComponentValue(1);
    EXPECT_EQ(object->LocalEulerAngles(), Vector3(60, 0, 30));
    // The z angle is removed again, since it would widen the bounds. What remains is the tilt, and
    // the cosine of 60 degrees halves the height to 50.
    object->SetLocalEulerAngles({60, 0, 0});
    RectF tilted;
    ASSERT_TRUE(card->GetWorldBounds(tilted));
    EXPECT_NEAR(tilted.width, 100, 0.01f);
    EXPECT_NEAR(tilted.height, 50, 0.01f);
}

TEST_F(TracksTest, VectorColourAndRectangleTracksInterpolateEachComponent) {
    GameObject* object = GameObject::Create("Object");
    auto* local = Add<TransformLocalPositionTweenerTrack>();
    local->Setup(object, {0, 0, 0}, {2, 4, 6}, 0, 1);
    local->UpdateComponentValue(0.5f);
    EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 3));
    auto* world = Add<TransformPositionTweenerTrack>();
    world->Setup(object, {0, 0, 0}, {-2, 2, 0}, 0, 1);
    // An output of 1.5 goes past the end on each axis: -2 * 1.5 = -3 and 2 * 1.5 = 3. The object
    // has no parent, so the position written by the local track before does not matter.
    world->UpdateComponentValue(1.5f);
    EXPECT_EQ(object->WorldPosition(), Vector3(-3, 3, 0));
    auto* rotation = Add<TransformRotationTweenerTrack>();
    rotation->Setup(object, {0, 0, 0}, {0, 0, 90}, 0, 1);
    rotation->UpdateComponentValue(0.5f);
    EXPECT_FLOAT_EQ(object->LocalRotation(), 45);
    auto* scale = Add<TransformScaleTweenerTrack>();
    // Target and ends can also be given one by one. No delay or duration is needed when the output
    // is passed in directly.
    scale->SetComponent(object);
    scale->SetFromAndToScale({1, 1, 1}, {3, 3, 1});
    scale->UpdateComponentValue(0.5f);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 2, 1));

    RectTransform* rect = Rect();
    auto* anchored = Add<AnchoredPositionTweenerTrack>();
    anchored->Setup(rect, {0, 0}, {10, 20}, 0, 1);
    anchored->UpdateComponentValue(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 10));
    auto* anchored3 = Add<RectTransformAnchoredPositionTweenerTrack>();
    // The z of 4 lies outside the written axes, while the track's own end has z 10, so a write to
    // z could not go unnoticed.
    rect->SetAnchoredPosition3D({0, 0, 4});
    anchored3->Setup(rect, {0, 0, 0}, {10, 10, 10}, 0, 1);
    anchored3->UpdateComponentValue(1);
    EXPECT_EQ(rect->AnchoredPosition3D(), Vector3(10, 10, 4)) << "only x and y are written";
    anchored3->SetDynamicFrom(true);
    anchored3->ResetTrack();
    // The dynamic start takes only x and y from the rectangle; z is 0 here although the rectangle
    // holds 4.
    EXPECT_EQ(anchored3->From(), Vector3(10, 10, 0));

    const Color red = Color::Red(), blue = Color::Blue();
    // Half-way from (1, 0, 0) to (0, 0, 1) per channel, with alpha 1 at both ends.
    const Color purple{0.5f, 0, 0.5f, 1};
    auto* image = Add<UI::Image>();
    auto* imageColor = Add<ImageColorTweenerTrack>();
    imageColor->Setup(image, red, blue, 0, 1);
    imageColor->UpdateComponentValue(0.5f);
    EXPECT_EQ(image->GetColor(), purple);
    auto* text = Add<UI::Text>();
    auto* textColor = Add<TextColorTweenerTrack>();
    textColor->Setup(text, red, blue, 0, 1);
    textColor->UpdateComponentValue(0.5f);
    EXPECT_EQ(text->GetColor(), purple);
    // The casts give both list elements the same type. An Outline is also a Shadow, so the loop
    // asks for the derived type first and leaves the shadow track to the plain shadow.
    for (auto* effect : {static_cast<UI::Shadow*>(Add<UI::Shadow>()), static_cast<UI::Shadow*>(Add<UI::Outline>())}) {
        if (auto* outline = dynamic_cast<UI::Outline*>(effect)) {
            auto* track = Add<OutlineColorTweenerTrack>();
            track->Setup(outline, red, blue, 0, 1);
            track->UpdateComponentValue(0.5f);
        } else {
            auto* track = Add<ShadowColorTweenerTrack>();
            track->Setup(effect, red, blue, 0, 1);
            track->UpdateComponentValue(0.5f);
        }
        EXPECT_EQ(effect->EffectColor(), purple);
    }
    auto* renderer = Add<SpriteRenderer>();
    auto* spriteColor = Add<SpriteRendererColorTweenerTrack>();
    spriteColor->Setup(renderer, red, blue, 0, 1);
    spriteColor->UpdateComponentValue(0.5f);
    EXPECT_EQ(renderer->GetColor(), purple);

    // Material tracks change the renderer's own copy, not the shared material.
    auto* shared = renderer->SharedMaterial().get();
    auto* materialColor = Add<MaterialColorTweenerTrack>();
    materialColor->Setup(renderer, red, blue, 0, 1);
    materialColor->UpdateComponentValue(0.5f);
    auto* offset = Add<MaterialOffsetTweenerTrack>();
    offset->Setup(renderer, {0, 0}, {1, 2}, 0, 1);
    offset->UpdateComponentValue(0.5f);
    // Colour and offset are both found on one copy, so the second track must reuse the copy made
    // for the first; a fresh one would have lost the colour.
    EXPECT_EQ(renderer->MaterialInstance()->GetColor(), purple);
    EXPECT_EQ(renderer->MaterialInstance()->MainTextureOffset(), Vector2(0.5f, 1));
    EXPECT_NE(renderer->MaterialInstance().get(), shared);
    EXPECT_EQ(shared->GetColor(), Color::White());

    auto* camera = Add<Camera>();
    auto* viewport = Add<CameraViewPortRectTweenerTrack>();
    viewport->Setup(camera, RectF{0, 0, 1, 1}, RectF{0.5f, 0, 0.5f, 0.5f}, 0, 1);
    viewport->UpdateComponentValue(0.5f);
    // Position and size are interpolated separately: x goes from 0 to 0.5 and gives 0.25, width
    // and height go from 1 to 0.5 and give 0.75.
    EXPECT_EQ(camera->Rect(), (RectF{0.25f, 0, 0.75f, 0.75f}));
}

TEST_F(TracksTest, HeightAndWidthWriteTheSizeButStartFromTheSizeDelta) {
    RectTransform* parent = Rect("Parent");
    parent->SetSizeDelta({300, 200});
    RectTransform* child = Rect("Child");
    child->SetParent(parent);
    child->SetAnchors({0.5f, 0}, {0.5f, 1});  // stretched vertically
    child->SetSizeDelta({50, 0});
    auto* height = Add<RectTransformHeightTweenerTrack>();
    height->Setup(child, 100, 150, 0, 1);
    height->UpdateComponentValue(1);
    EXPECT_FLOAT_EQ(child->Height(), 150);
    // With anchors at 0 and 1 the height is the parent's 200 plus the size delta, so a height of
    // 150 needs a delta of 150 - 200 = -50.
    EXPECT_FLOAT_EQ(child->SizeDelta().y, -50);
    height->SetDynamicFrom(true);
    height->ResetTrack();
    EXPECT_FLOAT_EQ(height->From(), -50) << "the size delta, not the height";

    auto* width = Add<RectTransformWidthTweenerTrack>();
    width->Setup(child, 50, 70, 0, 1);
    width->UpdateComponentValue(1);
    EXPECT_FLOAT_EQ(child->Width(), 70);
    width->SetDynamicFrom(true);
    width->ResetTrack();
    EXPECT_FLOAT_EQ(width->From(), 70) << "anchors meet horizontally: size and size delta agree";
}

TEST_F(TracksTest, SwitchTracksFollowTheSwitchRule) {
    // Each case: a track and the state it controls.
    struct Switch {
        std::string name;
        TweenerTrack<Component, bool>* generic = nullptr;
        TweenerTrackBase* track = nullptr;
        // Called twice for each track, once per direction, so Setup has to replace the earlier
        // ends.
        std::function<void(bool, bool)> setup;  // from, to
        std::function<bool()> state;
    };
    auto* group = Add<UI::CanvasGroup>();
    auto* interactable = Add<CanvasGroupInteractableTweenerTrack>();
    GameObject* toggled = GameObject::Create("Toggled");
    // The scene object track is aimed at a component but switches the object that carries it, so
    // the state is read from the object.
    auto* anyComponent = toggled->AddComponent<Testing::RoutineHost>();
    auto* objectToggle = Add<SceneObjectToggleTweenerTrack>();
    auto* enabledTarget = Add<Testing::RoutineHost>();
    auto* componentToggle = Add<ComponentToggleTweenerTrack>();
    auto* particles = Add<ParticleSystem>();
    auto* particleToggle = Add<ParticleSystemToggleTweenerTrack>();

    // The functions capture the test's locals by reference, which holds because the vector never
    // leaves this test.
    std::vector<Switch> switches = {
        {"interactable", nullptr, interactable,
         [&](bool f, bool t) { interactable->Setup(group, f, t, 0, 1); }, [&] { return group->Interactable(); }},
        {"scene object", nullptr, objectToggle,
         [&](bool f, bool t) { objectToggle->Setup(anyComponent, f, t, 0, 1); },
         [&] { return toggled->ActiveSelf(); }},
        {"component", nullptr, componentToggle,
         [&](bool f, bool t) { componentToggle->Setup(enabledTarget, f, t, 0, 1); },
         [&] { return enabledTarget->Enabled(); }},
        {"particles", nullptr, particleToggle,
         [&](bool f, bool t) { particleToggle->Setup(particles, f, t, 0, 1); },
         [&] { return particles->IsPlaying(); }},
    };
    for (auto& s : switches) {
        SCOPED_TRACE(s.name);
        // Off to on: on only when the output reaches 1.
        s.setup(false, true);
        // 1.2 belongs with the outputs that stay off: the track asks for exactly 1, so an
        // overshooting curve switches on only where its output is 1 itself.
        for (float e : {0.0f, 0.5f, 0.999f, 1.2f}) {
            s.track->UpdateComponentValue(e);
            EXPECT_FALSE(s.state()) << e;
        }
        s.track->UpdateComponentValue(1.0f);
        EXPECT_TRUE(s.state());
        s.track->ResetTrack();
        EXPECT_FALSE(s.state()) << "the reset is at output 0";
        // On to off: off as soon as the output leaves 0.
        s.setup(true, false);
        // Here on is the start, and it holds at exactly 0. In both directions the target is on
        // only at the end that says so, and off at the outputs tried in between.
        s.track->UpdateComponentValue(0.0f);
        EXPECT_TRUE(s.state());
        s.track->UpdateComponentValue(0.001f);
        EXPECT_FALSE(s.state());
    }
}

TEST_F(TracksTest, ASceneObjectToggleInATweenerSwitchesOnOnlyAtTheEnd) {
    GameObject* toggled = GameObject::Create("Badge");
    auto* target = toggled->AddComponent<Testing::RoutineHost>();
    auto* track = AddTrack<SceneObjectToggleTweenerTrack>(0, 1);
    track->Setup(target, false, true, 0, 1);
    // The curve has to finish on exactly 1, or the switch would never turn on. Its outputs before
    // that lie below 1, which the three frames check.
    track->SetCurve(AnimationCurve::DefaultEaseInOut());
    Tweening::Tweener* tweener = MakeTweener({track});
    tweener->Play();
    // The object is active when created, so the first pass also shows that the play has turned it
    // off.
    for (int i = 0; i < 3; ++i) {
        engine->Advance(0.25);
        EXPECT_FALSE(toggled->ActiveSelf()) << "frame " << i;
    }
    // Four steps of 0.25 s add up to exactly 1 s, with no rounding error to leave the output just
    // short of 1.
    engine->Advance(0.25);
    EXPECT_TRUE(toggled->ActiveSelf());
    // Starting backwards leaves the object as it is. The next frame moves the time to 0.75 s,
    // where the output is below 1.
    tweener->PlayReverse();
    EXPECT_TRUE(toggled->ActiveSelf());
    engine->Advance(0.25);
    EXPECT_FALSE(toggled->ActiveSelf()) << "off on the reversed play's first frame";
}

TEST_F(TracksTest, SpriteTracksSwapOnlyAtTheEndAndNeverPutTheStartBack) {
    SpritePtr start = MakeSprite("start"), end = MakeSprite("end");
    auto* image = Add<UI::Image>();
    image->SetSprite(start);
    auto* imageSprite = AddTrack<ImageSpriteTweenerTrack>(0, 1);
    // The start is null, so a track that wrote it would clear the image; the image must keep its
    // own sprite until the end.
    imageSprite->Setup(image, nullptr, end, 0, 1);
    auto* renderer = Add<SpriteRenderer>();
    renderer->SetSprite(start);
    auto* rendererSprite = AddTrack<SpriteRendererSpriteTweenerTrack>(0, 1);
    rendererSprite->Setup(renderer, nullptr, end, 0, 1);
    // Makes the track read the renderer's sprite into From in place of the null given to Setup.
    rendererSprite->SetDynamicFrom(true);

    Tweening::Tweener* tweener = MakeTweener({imageSprite, rendererSprite});
    tweener->Play();
    EXPECT_EQ(image->GetSprite(), start);
    EXPECT_EQ(rendererSprite->From(), start) << "the dynamic start is remembered";
    // At 0.75 s the play is not over, and a sprite has no in-between state to show.
    Frames(3, 0.25);
    EXPECT_EQ(image->GetSprite(), start);
    EXPECT_EQ(renderer->GetSprite(), start);
    Frames(1, 0.25);
    EXPECT_EQ(image->GetSprite(), end);
    EXPECT_EQ(renderer->GetSprite(), end);

    tweener->PlayReverse();
    // Four frames are enough for the way back, so the fifth makes sure that it is over. Neither
    // the reversed play nor the reset restores the old sprite, even for the renderer's track,
    // which has it stored in From.
    Frames(5, 0.25);
    tweener->Reset(false);
    EXPECT_EQ(image->GetSprite(), end);
    EXPECT_EQ(renderer->GetSprite(), end);
}

TEST_F(TracksTest, FollowTracksEndOnTheMovingTargetOfTheLastFrame) {
    RectTransform* mover = Rect("Mover");
    RectTransform* goal = Rect("Goal");
    goal->SetWorldPosition({100, 0, 0});
    // This track is given the goal rectangle itself and not a position, so it can look up where
    // the goal stands at each frame.
    auto* follow = AddTrack<RectTransformPositionTweenerTrack>(0, 1);
    follow->Setup(mover, {0, 0, 0}, goal, 0, 1);
    RectTransform* moverY = Rect("MoverY");
    auto* followY = AddTrack<RectTransformPositionYTweenerTrack>(0, 1);
    // The y version follows the same goal but has only a single number as its start.
    followY->Setup(moverY, 0, goal, 0, 1);

    Tweening::Tweener* tweener = MakeTweener({follow, followY});
    tweener->Play();
    for (int i = 1; i <= 4; ++i) {
        // Moved before each frame, so the goal ends at (140, 20). A track that had stored the
        // position at Play would stop at (100, 0).
        goal->SetWorldPosition({100.0f + 10 * i, 5.0f * i, 0});
        engine->Advance(0.25);
    }
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_EQ(mover->GetGameObject()->WorldPosition(), goal->GetGameObject()->WorldPosition());
    // 5 * 4 = 20, the height of the goal at the last frame.
    EXPECT_FLOAT_EQ(moverY->GetGameObject()->WorldPosition().y, 20);

    // Aimed elsewhere with SetTarget before the next play.
    RectTransform* other = Rect("Other");
    other->SetWorldPosition({-50, -50, 0});
    // The start given to Setup stays in force, so the second play runs from the origin to the new
    // target.
    follow->SetTarget(other);
    tweener->Play();
    Frames(4, 0.25);
    EXPECT_EQ(mover->GetGameObject()->WorldPosition(), Vector3(-50, -50, 0));

    // Without a target there is nothing to head for: nothing moves.
    follow->SetTarget(nullptr);
    // With the last target still set, an output of 0.5 would have put the mover at (-25, -25).
    follow->UpdateComponentValue(0.5f);
    EXPECT_EQ(mover->GetGameObject()->WorldPosition(), Vector3(-50, -50, 0));
}

// A trail that draws nothing and only counts. It is a Component, so a track can target it, and an
// ITrailRenderer, so the track can call Clear on it; a cleared trail would otherwise leave nothing
// to check.
class CountingTrail : public Component, public ITrailRenderer {
public:
    void Clear() override { ++clears; }
    int clears = 0;
};

TEST_F(TracksTest, TheTrailIsClearedAtTheEndAndWithADynamicStartAtEveryReset) {
    auto* trail = Add<CountingTrail>();
    auto* track = Add<TrailRendererClearTweenerTrack>();
    track->Setup(trail, false, true, 0, 1);
    // With a fixed start the reset amounts to output 0, which is not yet the end, so nothing is
    // cleared.
    track->ResetTrack();
    track->UpdateComponentValue(0.5f);
    EXPECT_EQ(trail->clears, 0);
    track->UpdateComponentValue(1.0f);
    EXPECT_EQ(trail->clears, 1);
    // From here on a reset clears the trail itself, without waiting for output 1. The two resets
    // raise the count from 1 to 3, so a repeated reset is not skipped.
    track->SetDynamicFrom(true);
    track->ResetTrack();
    track->ResetTrack();
    EXPECT_EQ(trail->clears, 3);
}

TEST_F(TracksTest, TheDelayTrackOnlyLengthensTheAnimation) {
    auto* move = AddTrack<TransformPositionXTweenerTrack>(0, 1);
    move->Setup(GameObject::Create("M"), 0, 1, 0, 1);
    // The delay track gets no target or ends, just its timing: 0.5 s of delay plus 2 s of
    // duration. It finishes after the move's 1 s, so it sets the length of the whole animation.
    auto* delay = AddTrack<DelayTweenerTrack>(0.5f, 2);
    Tweening::Tweener* tweener = MakeTweener({move, delay});
    EXPECT_FLOAT_EQ(tweener->AnimationTime(), 2.5f);
    tweener->Play();
    // Nine frames reach 2.25 s, long after the move is done but short of 2.5 s; the tenth frame
    // ends the play.
    Frames(9, 0.25);
    EXPECT_TRUE(tweener->IsPlaying());
    Frames(1, 0.25);
    EXPECT_FALSE(tweener->IsPlaying());
}

TEST_F(TracksTest, ATrackWhoseTargetIsGoneWritesNothing) {
    GameObject* object = GameObject::Create("Doomed");
    auto* track = Add<TransformPositionXTweenerTrack>();
    track->Setup(object, 0, 1, 0, 1);
    GameObject::Destroy(object);
    // One frame lets the destruction finish before the track is used again.
    Frames(1);
    // There is no value left to compare. This call and the reset, which would read the target for
    // the dynamic start, have to return without touching the destroyed object.
    track->UpdateComponentValue(1);
    track->SetDynamicFrom(true);
    track->ResetTrack();
    // The track reports null and not a stale pointer, so a caller can tell that its target is
    // gone.
    EXPECT_EQ(track->GetComponent(), nullptr);
}

}  // namespace
}  // namespace Korv
