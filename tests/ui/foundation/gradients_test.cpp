// Two-colour gradient effects, text gradients, gradient rectangles, the
// frame and banner presets and the rays.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Log.h"
#include "engine/ui/Image.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/BannerGradient.h"
#include "ui/BannerGradientAssetCollection.h"
#include "ui/FrameGradient.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/FrameGradientWithRays.h"
#include "ui/KorvText.h"
#include "ui/UIGradientWithRays.h"
#include "ui/UITextGradient.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Checks how gradients end up as vertex colours, and how presets reach the components that show
// them. The mesh tests build a graphic, set a gradient, call UpdateCanvases() to regenerate the
// mesh and then compare vertices with colours blended by hand. The preset tests first create the
// asset collections, since the components and lookups find their presets there. Red and blue share
// no channel, so a reversed or shifted blend shows up in the vertex colours.
const Color Top{1, 0, 0, 1};
const Color Bottom{0, 0, 1, 1};

// Blends in floating point and converts to bytes last, so the result can be compared exactly with
// the Color32 stored in a vertex.
Color32 Blend(const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t).ToColor32(); }

class GradientTest : public UIFoundationTest {
protected:
    // Puts an Image and the effect on the same object, so the effect recolours that image's mesh.
    // The image is handed back through graphic, replacing what the caller had there. No mesh is
    // built here: call UpdateCanvases() before reading vertices.
    template <typename Effect>
    Effect* AddGradient(UI::Graphic*& graphic, Vector2 size, GradientStyle style, float offset) {
        GameObject* object = AddUIObject("Graphic", nullptr, size);
        graphic = object->AddComponent<UI::Image>();
        auto* effect = object->AddComponent<Effect>();
        effect->SetGradientStyle(style);
        effect->ChangeGradient(Top, Bottom, offset);
        return effect;
    }
};

TEST_F(GradientTest, VerticalBlendRunsBottomToTopAndTheOffsetShiftsIt) {
    // A gradient rectangle drawn in white, with a vertex row at mid-height,
    // recoloured by the effect.
    GameObject* object = AddUIObject("Rows", nullptr, {100, 100});
    auto* rows = object->AddComponent<BackgroundGradient>();
    // Keys at 0, 0.5 and 1 produce the vertex row at mid-height. With corner vertices alone, the
    // point where the blend reaches full top colour could not be checked.
    rows->SetGradient(std::make_shared<Gradient>(
        std::vector<GradientColorKey>{{Color::White(), 0}, {Color::White(), 0.5f}, {Color::White(), 1}},
        std::vector<GradientAlphaKey>{}));
    auto* effect = object->AddComponent<UIGradient>();
    // The offset is added to the height fraction: the bottom gets 0 + 0.5, the middle 0.5 + 0.5 =
    // 1, and the top 1.5, which is held at 1.
    effect->ChangeGradient(Top, Bottom, 0.5f);
    UpdateCanvases();
    ASSERT_GT(rows->Mesh().CurrentVertCount(), 0);
    for (const UI::UIVertex& v : rows->Mesh().Vertices()) {
        SCOPED_TRACE(v.position.y);
        // The rectangle spans y from -50 to 50 around its centre, so -49 picks out the bottom edge
        // without an exact float comparison.
        if (v.position.y < -49) {
            EXPECT_EQ(v.color, Blend(Bottom, Top, 0.5f)) << "the bottom edge shows the half-way blend";
        } else {
            EXPECT_EQ(v.color, Top.ToColor32()) << "the upper half is all top colour";
        }
    }
}

TEST_F(GradientTest, HorizontalBlendRunsFromTheTopColourOnTheLeft) {
    UI::Graphic* graphic = nullptr;
    AddGradient<UIGradient>(graphic, {200, 50}, GradientStyle::Horizontal, 0);
    UpdateCanvases();
    EXPECT_EQ(graphic->Mesh().CurrentVertCount(), 6) << "recoloured as a triangle list";
    // The quad has vertices only at x = -100 and x = 100, so the sign of x tells the left edge
    // from the right.
    for (const UI::UIVertex& v : graphic->Mesh().Vertices())
        EXPECT_EQ(v.color, v.position.x < 0 ? Top.ToColor32() : Bottom.ToColor32());
}

// Dividing a position by an extent of zero gives no usable fraction, so the blend has to fall back
// to its start. The start differs by style: the bottom colour for vertical, the top colour for
// horizontal.
TEST_F(GradientTest, AGraphicWithNoHeightGetsTheStartColourInsteadOfNoise) {
    const struct {
        GradientStyle style;
        Vector2 size;
        Color32 expected;
    } cases[] = {
        {GradientStyle::Vertical, {100, 0}, Bottom.ToColor32()},
        {GradientStyle::Horizontal, {0, 100}, Top.ToColor32()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        UI::Graphic* graphic = nullptr;
        AddGradient<UIGradient>(graphic, c.size, c.style, 0);
        UpdateCanvases();
        // Without vertices the loop below would check nothing and the case would pass.
        ASSERT_GT(graphic->Mesh().CurrentVertCount(), 0);
        for (const UI::UIVertex& v : graphic->Mesh().Vertices()) EXPECT_EQ(v.color, c.expected);
    }
}

TEST_F(GradientTest, TextGradientColoursEveryGlyphOnItsOwn) {
    const struct {
        GradientStyle style;
        float offset;
    } cases[] = {{GradientStyle::Vertical, 0}, {GradientStyle::Horizontal, 0}, {GradientStyle::Vertical, -0.5f}};
    // The label "AB CD" has four visible glyphs; the space adds no vertices, hence 24 in total.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        GameObject* object = AddUIObject("Label", nullptr, {400, 60});
        auto* text = object->AddComponent<UI::Text>();
        text->SetText("AB CD");
        auto* gradient = object->AddComponent<UITextGradient>();
        gradient->SetGradientStyle(c.style);
        gradient->ChangeGradient(Top, Bottom, c.offset);
        UpdateCanvases();
        const auto& vertices = text->Mesh().Vertices();
        ASSERT_EQ(vertices.size(), 4u * 6u) << "four glyphs, six vertices each, drawn once";
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The six vertices of a glyph repeat the same corner table, so i % 6 finds the corner
            // whichever glyph it belongs to. The gradient therefore restarts at each glyph instead
            // of running across the whole label.
            const Vector2 corner = UITextGradient::VerticesPositions[i % 6];
            // Both styles blend from Bottom at 0 to Top at 1, unlike the horizontal UIGradient,
            // which starts from Top. With an offset of -0.5, a corner at 1 gets t = 0.5 and a
            // corner at 0 gets t = -0.5, before the start of the blend.
            const float t = (c.style == GradientStyle::Vertical ? corner.y : corner.x) + c.offset;
            EXPECT_EQ(vertices[i].color, Blend(Bottom, Top, t)) << i;
        }
    }
}

TEST_F(GradientTest, GradientRectangleDrawsOneStripEdgePerKey) {
    GameObject* object = AddUIObject("Background", nullptr, {200, 100});
    auto* background = object->AddComponent<BackgroundGradient>();
    auto gradient = std::make_shared<Gradient>(std::vector<GradientColorKey>{{Top, 0}, {Bottom, 1}},
                                               std::vector<GradientAlphaKey>{{1, 0}, {0.5f, 1}});
    background->SetGradient(gradient);
    UpdateCanvases();
    // This is a reference into the mesh and is read again after the switch to horizontal. It
    // relies on the mesh refilling the same vertex list; a copy would still show the vertical
    // positions.
    const auto& v = background->Mesh().Vertices();
    ASSERT_EQ(v.size(), 8u) << "times 0, 0, 1, 1";
    // Four times make four edges of two vertices, and the three strips between them take two
    // triangles each, so 18 indices. The strips 0-0 and 1-1 are flat but still emitted.
    EXPECT_EQ(background->Mesh().CurrentIndexCount(), 3 * 6) << "three strips, two of no height";
    EXPECT_EQ(v[0].position, (Vector3{-100, 50, 0})) << "time 0 at the top, left first";
    EXPECT_EQ(v[1].position, (Vector3{100, 50, 0}));
    EXPECT_EQ(v[7].position, (Vector3{100, -50, 0}));
    EXPECT_EQ(v[0].color, gradient->Evaluate(0).ToColor32());
    EXPECT_EQ(v[7].color, gradient->Evaluate(1).ToColor32());
    EXPECT_EQ(background->Mesh().Indices()[0], 0);
    EXPECT_EQ(background->Mesh().Indices()[5], 3);

    background->SetGradientStyle(GradientStyle::Horizontal);
    UpdateCanvases();
    EXPECT_EQ(v[0].position, (Vector3{-100, -50, 0})) << "time 0 at the left, bottom first";
    EXPECT_EQ(v[1].position, (Vector3{-100, 50, 0}));
    // Vertex pairs now run along y instead of x, and the first triangle starts from the second
    // edge, at vertex 2, rather than from vertex 0.
    EXPECT_EQ(background->Mesh().Indices()[0], 2);

    background->SetGradient(std::make_shared<Gradient>(std::vector<GradientColorKey>{{Top, 0}},
                                                       std::vector<GradientAlphaKey>{}));
    UpdateCanvases();
    EXPECT_EQ(background->Mesh().CurrentVertCount(), 0) << "a single colour key draws nothing";
    background->SetGradient(nullptr);
    UpdateCanvases();
    EXPECT_EQ(background->Mesh().CurrentVertCount(), 0);
}

TEST_F(GradientTest, BannerTakesItsGradientFromThePresets) {
    auto blue = std::make_shared<Gradient>(std::vector<GradientColorKey>{{Bottom, 0}, {Top, 1}},
                                           std::vector<GradientAlphaKey>{});
    // The banner is never given this collection directly; ApplyStyle finds the preset by type.
    // Blue is the one entry, which leaves Red as a type without a preset.
    GameObject::Create("Banners")
        ->AddComponent<BannerGradientAssetCollection>(std::vector<std::optional<BannerGradientEntry>>{
            BannerGradientEntry(BannerGradientType::Blue, blue)});
    auto* banner = AddUIObject("Banner", nullptr, {300, 80})->AddComponent<BannerGradient>();
    banner->ApplyStyle(BannerGradientType::Blue);
    // Compares shared pointers, so the banner must hold the preset's own gradient object and not
    // an equal copy.
    EXPECT_EQ(banner->GetGradient(), blue);
    EXPECT_EQ(banner->GetBannerGradientType(), BannerGradientType::Blue);
    // None means "leave as is" and keeps the blue gradient, whereas a real type with no entry,
    // such as Red below, clears it.
    banner->ApplyStyle(BannerGradientType::None);
    EXPECT_EQ(banner->GetGradient(), blue);
    banner->ApplyStyle(BannerGradientType::Red);
    EXPECT_EQ(banner->GetGradient(), nullptr) << "a type without a preset clears the gradient";
    UpdateCanvases();
    EXPECT_EQ(banner->Mesh().CurrentVertCount(), 0);
}

// The constructor creates the collections before a test body runs, so Instance() can be used
// there. Preset() dereferences the lookup without a check, so pass it types that have an entry.
class FramePresetTest : public GradientTest {
protected:
    FramePresetTest() { AddStyleCollections(); }
    static GradientSettings Preset(FrameGradientType type) {
        return *FrameGradientAssetCollection::Instance()->GetAsset(type);
    }
};

TEST_F(FramePresetTest, FrameGradientAppliesItsPreset) {
    UI::Graphic* graphic = nullptr;
    auto* frame = AddGradient<FrameGradient>(graphic, {100, 100}, GradientStyle::Vertical, 0);
    frame->ApplyStyle(FrameGradientType::RareOuter);
    const GradientSettings rare = Preset(FrameGradientType::RareOuter);
    EXPECT_EQ(frame->GetFrameGradientType(), FrameGradientType::RareOuter);
    EXPECT_EQ(frame->TopColor(), rare.TopColor());
    EXPECT_EQ(frame->BottomColor(), rare.BottomColor());
    // None is ignored entirely: the colours stay, and so does the recorded type, which remains
    // RareOuter.
    frame->ApplyStyle(FrameGradientType::None);
    EXPECT_EQ(frame->TopColor(), rare.TopColor());
    EXPECT_EQ(frame->GetFrameGradientType(), FrameGradientType::RareOuter);
}

// GetAsset is overloaded on the domain type, and each overload maps its value to a frame type.
// SurfaceType::None is a valid input that maps to AllSurfacesInner, the same preset that bad
// values fall back to, so the error log is what tells the two apart.
TEST_F(FramePresetTest, PresetsByDomainValue) {
    auto* collection = FrameGradientAssetCollection::Instance();
    const struct {
        const char* name;
        std::optional<GradientSettings> found;
        FrameGradientType expected;
        const char* error;
    } cases[] = {
        {"surface none", collection->GetAsset(SurfaceType::None), FrameGradientType::AllSurfacesInner, nullptr},
        {"sand", collection->GetAsset(SurfaceType::Sand), FrameGradientType::DesertInner, nullptr},
        {"snow", collection->GetAsset(SurfaceType::Snow), FrameGradientType::SnowInner, nullptr},
        {"cash", collection->GetAsset(CurrencyType::Cash), FrameGradientType::CashInner, nullptr},
        {"a gold currency", collection->GetAsset(Currency("Gold", 10)), FrameGradientType::GoldInner, nullptr},
        {"legendary", collection->GetAsset(BuildingRarity::Legendary), FrameGradientType::UltraRareOuter, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.found);
        EXPECT_EQ(*c.found, Preset(c.expected));
    }

    const struct {
        // Lookups are wrapped in lambdas so that they run after LogCapture exists; called while
        // the table is built, they would log too early to be captured.
        std::function<std::optional<GradientSettings>()> lookUp;
        const char* error;
    } invalid[] = {
        {[&] { return collection->GetAsset(static_cast<BuildingRarity>(5)); }, "Invalid BuildingRarity: 5"},
        {[&] { return collection->GetAsset(CurrencyType::XP); }, "Invalid CurrencyType: XP"},
        {[&] { return collection->GetAsset(static_cast<SurfaceType>(42)); }, "Invalid SurfaceType: 42"},
    };
    for (const auto& c : invalid) {
        SCOPED_TRACE(c.error);
        // A fresh capture per case keeps an earlier case's message from satisfying this one.
        LogCapture log;
        auto found = c.lookUp();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        // A bad value still yields a usable preset, so callers get a frame as well as the logged
        // error. The assert stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, Preset(FrameGradientType::AllSurfacesInner));
    }
}

TEST_F(FramePresetTest, RaysTakeThePresetsColourAndAnimate) {
    GameObject* raysObject = AddUIObject("Rays");
    std::vector<UI::Image*> images;
    for (int i = 0; i < 3; ++i)
        images.push_back(AddUIObject("Ray" + std::to_string(i), raysObject)->AddComponent<UI::Image>());
    auto* tweener = raysObject->AddComponent<Tweening::Tweener>();
    tweener->SetLoop(true);
    auto* rays = raysObject->AddComponent<Rays>();
    rays->SetRays(images);
    rays->SetTweener(tweener);

    UI::Graphic* graphic = nullptr;
    auto* frame = AddGradient<FrameGradientWithRays>(graphic, {100, 100}, GradientStyle::Vertical, 0);
    // The rays are attached before the style is applied, because applying it is the step that
    // passes the preset's rays colour on to the images.
    frame->SetRays(rays);
    frame->ApplyStyle(FrameGradientType::ChestInfoGold);
    for (UI::Image* image : images) EXPECT_EQ(image->GetColor(), Preset(FrameGradientType::ChestInfoGold).RaysColor());
    frame->StartAnimation();
    EXPECT_TRUE(tweener->IsPlaying());
    // Starting twice must leave the tween running, so StartAnimation() cannot be a toggle; one
    // StopAnimation() then ends it.
    frame->StartAnimation();
    EXPECT_TRUE(tweener->IsPlaying());
    frame->StopAnimation();
    EXPECT_FALSE(tweener->IsPlaying());

    auto* plain = AddGradient<UIGradientWithRays>(graphic, {100, 100}, GradientStyle::Vertical, 0);
    // The same rays now serve a second effect, so green must replace the gold left on the images
    // by the frame above.
    plain->SetRays(rays);
    plain->ApplyGradient(GradientSettings(Top, Bottom, 0, Color::Green(), TextStyleType::None));
    for (UI::Image* image : images) EXPECT_EQ(image->GetColor(), Color::Green());
    EXPECT_EQ(plain->TopColor(), Top);
}

}  // namespace
}  // namespace Korv
