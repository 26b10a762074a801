// Sprites drawn into the offscreen target: placement and orientation, draw
// order, materials, flips, nine-slice panels, texture scrolling and render
// targets, checked on the pixels.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "support/render/RenderTestSupport.h"

namespace Korv::Testing {
namespace {

const Color32 Red{255, 0, 0, 255};
const Color32 Green{0, 255, 0, 255};
const Color32 Blue{0, 0, 255, 255};
const Color32 Yellow{255, 255, 0, 255};
const Color32 Black{0, 0, 0, 255};
const Color32 White{255, 255, 255, 255};

#define EXPECT_PIXEL(x, y, expected) \
    EXPECT_TRUE(Near(Pixel(x, y), expected)) << "at (" << (x) << ", " << (y) << ") got " << Describe(Pixel(x, y))

class SpriteRenderTest : public RenderTest {};

TEST_F(SpriteRenderTest, SpriteSitsAtItsPivotWithYUp) {
    // 100 x 100 pixels at 100 pixels per unit: one unit square around the
    // origin, which is the centre of the 320 x 240 screen.
    AddSprite("quad", QuadrantTexture(100, Color::Red(), Color::Green(), Color::Blue(), Color(1, 1, 0)), {0, 0, 0});
    RenderFrame();
    EXPECT_PIXEL(135, 145, Red);     // top-left quadrant
    EXPECT_PIXEL(185, 145, Green);   // top-right
    EXPECT_PIXEL(135, 95, Blue);     // bottom-left
    EXPECT_PIXEL(185, 95, Yellow);   // bottom-right
    EXPECT_PIXEL(105, 120, Black);   // outside the sprite
    EXPECT_PIXEL(160, 175, Black);

    // A pivot at the bottom-left puts the sprite up and to the right.
    auto* r = AddSprite("cornered", SolidTexture(50, 50, Color::White()), {-1.0f, -1.0f, 0});
    r->SetSprite(Sprite::Create(r->GetSprite()->GetTexture(), Vector2{0, 0}));
    RenderFrame();
    EXPECT_PIXEL(62, 22, White);   // world (-0.98, -0.98)
    EXPECT_PIXEL(58, 22, Black);   // left of the pivot
}

TEST_F(SpriteRenderTest, DrawOrderFollowsLayerThenOrderThenDepth) {
    struct Case {
        const char* what;
        const char* layerA; int orderA; float zA;
        const char* layerB; int orderB; float zB;
        bool aInFront;
    };
    const Case cases[] = {
        {"higher order in front", "Default", 5, 0, "Default", 2, 0, true},
        {"lower order behind", "Default", -1, 0, "Default", 0, 0, false},
        {"later layer beats any order", "Foreground", -100, 0, "Default", 100, 0, true},
        {"earlier layer behind", "Background", 100, 0, "Default", 0, 0, false},
        {"equal order: nearer z in front", "Default", 0, -1, "Default", 0, 1, true},
        {"unknown layer draws as Default", "NoSuchLayer", 3, 0, "Default", 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = AddSprite("a", SolidTexture(40, 40, Color::Red()), {0, 0, c.zA}, c.orderA, c.layerA);
        auto* b = AddSprite("b", SolidTexture(40, 40, Color::Blue()), {0, 0, c.zB}, c.orderB, c.layerB);
        RenderFrame();
        EXPECT_PIXEL(160, 120, c.aInFront ? Red : Blue);
        // Swapping the enable order must not change the answer.
        a->SetEnabled(false);
        a->SetEnabled(true);
        RenderFrame();
        EXPECT_PIXEL(160, 120, c.aInFront ? Red : Blue);
        GameObject::Destroy(a->GetGameObject());
        GameObject::Destroy(b->GetGameObject());
        engine->Advance(0.0);
    }
    // Equal keys: the renderer enabled later draws in front.
    AddSprite("first", SolidTexture(40, 40, Color::Red()), {0, 0, 0});
    auto* second = AddSprite("second", SolidTexture(40, 40, Color::Green()), {0, 0, 0});
    RenderFrame();
    EXPECT_PIXEL(160, 120, Green);
    // Layers defined after a renderer chose its layer by name still count.
    second->SetSortingLayerName("Underlay");
    SortingLayers::Define({"Underlay", "Default"});
    RenderFrame();
    EXPECT_PIXEL(160, 120, Red);
}

// The last layer looked up is remembered: a new list of layers forgets it.
TEST_F(SpriteRenderTest, ALayerIsFoundAtItsPlaceAfterTheLayersAreRedefined) {
    SortingLayers::Define({"Back", "Front"});
    EXPECT_EQ(SortingLayers::ValueOf("Front"), 2);
    EXPECT_EQ(SortingLayers::ValueOf("Front"), 2);
    SortingLayers::Define({"Front", "Back"});
    EXPECT_EQ(SortingLayers::ValueOf("Front"), 1);
    EXPECT_EQ(SortingLayers::ValueOf("Gone"), SortingLayers::ValueOf(SortingLayers::DefaultName));
}

TEST_F(SpriteRenderTest, HiddenRenderersDrawNothing) {
    auto* disabled = AddSprite("disabled", SolidTexture(40, 40, Color::Red()), {-0.8f, 0, 0});
    auto* inactive = AddSprite("inactive", SolidTexture(40, 40, Color::Red()), {0.8f, 0, 0});
    auto* masked = AddSprite("masked", SolidTexture(40, 40, Color::Red()), {0, 0, 0});
    disabled->SetEnabled(false);
    inactive->GetGameObject()->SetActive(false);
    Layers::Define(8, "Hidden");
    masked->SetLayer(8);
    camera->SetCullingMask(~(1u << 8));
    RenderFrame();
    EXPECT_PIXEL(80, 120, Black);
    EXPECT_PIXEL(240, 120, Black);
    EXPECT_PIXEL(160, 120, Black);

    disabled->SetEnabled(true);
    inactive->GetGameObject()->SetActive(true);
    camera->SetCullingMask(0xFFFFFFFFu);
    RenderFrame();
    EXPECT_PIXEL(80, 120, Red);
    EXPECT_PIXEL(240, 120, Red);
    EXPECT_PIXEL(160, 120, Red);
}

TEST_F(SpriteRenderTest, MaterialsShadeTheSprite) {
    const Color base(0.8f, 0.4f, 0.2f, 1);
    struct Case {
        const char* what;
        Shading shading;
        Color rendererColor;
        Color materialColor;
        Color32 expected;
    };
    const Case cases[] = {
        {"normal", Shading::Sprite, Color::White(), Color::White(), Color(0.8f, 0.4f, 0.2f).ToColor32()},
        {"tint multiplies", Shading::Sprite, Color(0.5f, 1, 1), Color::White(), Color(0.4f, 0.4f, 0.2f).ToColor32()},
        {"material colour multiplies", Shading::Sprite, Color::White(), Color(1, 0.5f, 1),
         Color(0.8f, 0.2f, 0.2f).ToColor32()},
        {"greyscale is the luminance", Shading::Greyscale, Color::White(), Color::White(),
         Color(0.499f, 0.499f, 0.499f).ToColor32()},
        // A frame painted by its colour on a white sprite greys as well.
        {"greyscale greys the renderer colour", Shading::Greyscale, Color(0.5f, 1, 1), Color::White(),
         Color(0.424f, 0.424f, 0.424f).ToColor32()},
        {"greyscale tint keeps the renderer colour", Shading::GreyscaleTint, Color(0.5f, 1, 1), Color::White(),
         Color(0.25f, 0.499f, 0.499f).ToColor32()},
        {"add-colour adds the renderer colour", Shading::AddColor, Color(0.2f, 0.4f, 0.6f, 1), Color::White(),
         Color(1.0f, 0.8f, 0.8f).ToColor32()},
        // The pulses add colours of alpha 0: their red, green and blue count.
        {"add-colour adds a colour of alpha 0 too", Shading::AddColor, Color(0.2f, 0.4f, 0.6f, 0), Color::White(),
         Color(1.0f, 0.8f, 0.8f).ToColor32()},
        {"add-colour with black leaves the sprite", Shading::AddColor, Color(0, 0, 0, 0), Color::White(),
         Color(0.8f, 0.4f, 0.2f).ToColor32()},
        {"silhouette is flat colour", Shading::Silhouette, Color(0, 1, 0), Color::White(), Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = AddSprite("s", SolidTexture(40, 40, base), {0, 0, 0});
        auto material = std::make_shared<Material>("m", c.shading);
        material->SetColor(c.materialColor);
        r->SetSharedMaterial(material);
        r->SetColor(c.rendererColor);
        RenderFrame();
        EXPECT_TRUE(Near(Pixel(160, 120), c.expected, 4)) << Describe(Pixel(160, 120));
        GameObject::Destroy(r->GetGameObject());
        engine->Advance(0.0);
    }
}

TEST_F(SpriteRenderTest, AdditiveAndAlphaBlendWithWhatIsBehind) {
    AddSprite("back", SolidTexture(60, 60, Color(0.2f, 0.2f, 0.2f)), {0, 0, 0}, 0);
    auto* glow = AddSprite("glow", SolidTexture(20, 20, Color(0.5f, 0, 0)), {-0.2f, 0, 0}, 1);
    glow->SetSharedMaterial(std::make_shared<Material>("add", Shading::Additive));
    auto* ghost = AddSprite("ghost", SolidTexture(20, 20, Color(0, 0, 1)), {0.2f, 0, 0}, 1);
    ghost->SetColor(Color(1, 1, 1, 0.5f));
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(140, 120), Color(0.7f, 0.2f, 0.2f).ToColor32(), 4)) << Describe(Pixel(140, 120));
    EXPECT_TRUE(Near(Pixel(180, 120), Color(0.1f, 0.1f, 0.6f).ToColor32(), 4)) << Describe(Pixel(180, 120));
}

TEST_F(SpriteRenderTest, NegativeScaleAndFlipsMirror) {
    auto texture = QuadrantTexture(100, Color::Red(), Color::Green(), Color::Blue(), Color(1, 1, 0));
    auto* r = AddSprite("flip", texture, {0, 0, 0});
    r->GetGameObject()->SetLocalScale({-1, 1, 1});
    RenderFrame();
    EXPECT_PIXEL(135, 145, Green);
    EXPECT_PIXEL(185, 145, Red);
    r->GetGameObject()->SetLocalScale({1, 1, 1});
    r->SetFlipY(true);
    RenderFrame();
    EXPECT_PIXEL(135, 145, Blue);
    EXPECT_PIXEL(135, 95, Red);
}

TEST_F(SpriteRenderTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    // 30 x 30: 10-pixel red corners, green edges, blue middle.
    auto texture = Texture::Create(30, 30, Color::Clear(), "panel");
    texture->SetFilter(FilterMode::Point);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            texture->SetPixel(x, y, edgeX && edgeY ? Color::Red() : (edgeX || edgeY ? Color::Green() : Color::Blue()));
        }
    }
    texture->Apply();
    auto* r = AddSprite("panel", texture, {0, 0, 0});
    r->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}, "panel"));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({2.0f, 1.0f});  // 200 x 100 pixels
    RenderFrame();
    // Panel spans x 60..260, y 70..170 on screen.
    EXPECT_PIXEL(65, 75, Red);      // bottom-left corner, still 10 pixels
    EXPECT_PIXEL(75, 75, Green);    // bottom edge right after the corner
    EXPECT_PIXEL(255, 165, Red);    // top-right corner
    EXPECT_PIXEL(160, 165, Green);  // top edge
    EXPECT_PIXEL(65, 120, Green);   // left edge
    EXPECT_PIXEL(160, 120, Blue);   // stretched middle
    EXPECT_PIXEL(75, 85, Blue);
    EXPECT_PIXEL(55, 120, Black);
    RectF bounds;
    ASSERT_TRUE(r->GetWorldBounds(bounds));
    EXPECT_FLOAT_EQ(bounds.width, 2.0f);
    EXPECT_FLOAT_EQ(bounds.height, 1.0f);

    // At a fractional position the nine pieces still meet without a gap.
    for (float x : {0.0013f, -0.0047f, 0.00499f}) {
        r->GetGameObject()->SetLocalPosition({x, 0.0071f, 0});
        RenderFrame();
        int gaps = 0;
        for (int px = 63; px < 257; ++px) gaps += Near(Pixel(px, 120), Black) + Near(Pixel(px, 73), Black);
        for (int py = 73; py < 167; ++py) gaps += Near(Pixel(64, py), Black) + Near(Pixel(160, py), Black);
        EXPECT_EQ(gaps, 0) << "at x " << x;
    }
    r->GetGameObject()->SetLocalPosition({0, 0, 0});

    // Smaller than its borders: the corners shrink to meet.
    r->SetSize({0.1f, 0.1f});
    RenderFrame();
    EXPECT_PIXEL(157, 117, Red);
    EXPECT_PIXEL(162, 122, Red);
}

TEST_F(SpriteRenderTest, TextureOffsetScrollsAndWraps) {
    // Left half red, right half blue; an offset of half the width on a
    // repeating texture shows blue on the left and red on the right.
    auto texture = Texture::Create(100, 100, Color::Clear(), "strip");
    texture->SetFilter(FilterMode::Point);
    texture->SetWrap(WrapMode::Repeat);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, x < 50 ? Color::Red() : Color::Blue());
    texture->Apply();
    auto* r = AddSprite("scroll", texture, {0, 0, 0});
    r->MaterialInstance()->SetMainTextureOffset({0.5f, 0});
    RenderFrame();
    EXPECT_PIXEL(120, 120, Blue);
    EXPECT_PIXEL(200, 120, Red);
    // The shared default material is untouched.
    EXPECT_EQ(Material::Default()->MainTextureOffset(), Vector2(0, 0));
    // 1.25: the same picture as 0.25.
    r->MaterialInstance()->SetMainTextureOffset({1.25f, 0});
    RenderFrame();
    EXPECT_PIXEL(115, 120, Red);
    EXPECT_PIXEL(140, 120, Blue);
    EXPECT_PIXEL(180, 120, Blue);
    EXPECT_PIXEL(205, 120, Red);
}

TEST_F(SpriteRenderTest, CameraRendersIntoATextureOthersCanShow) {
    auto target = Texture::CreateRenderTarget(64, 64, "minimap");
    GameObject* rtObject = GameObject::Create("RT camera");
    rtObject->SetLocalPosition({100, 100, -10});
    auto* rtCamera = rtObject->AddComponent<Camera>();
    rtCamera->SetOrthographicSize(0.32f);
    rtCamera->SetTargetTexture(target);
    rtCamera->SetBackgroundColor(Color::Green());
    AddSprite("far away", SolidTexture(32, 32, Color::Red()), {100, 100, 0});
    AddSprite("screen", target, {0, 0, 0});
    RenderFrame();
    EXPECT_PIXEL(160, 120, Red);    // centre of the target shows the red sprite
    EXPECT_PIXEL(135, 100, Green);  // its background around it
    SDL_Surface* pixels = device->ReadPixels(target);
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 32), Red));
    EXPECT_TRUE(Near(PixelAt(pixels, 2, 2), Green));
    SDL_FreeSurface(pixels);
}

TEST_F(SpriteRenderTest, MeshUsesTheMaterialTextureWithPointSampling) {
    // A 2 x 2 colour texture on a quad: one texel per quarter, no blending
    // between them (the grid overlay's per-cell colours).
    auto colours = Texture::Create(2, 2, Color::Clear(), "cells");
    colours->SetFilter(FilterMode::Point);
    colours->SetPixel(0, 0, Color::Red());
    colours->SetPixel(1, 0, Color::Green());
    colours->SetPixel(0, 1, Color::Blue());
    colours->SetPixel(1, 1, Color(1, 1, 1, 0));
    colours->Apply();
    GameObject* object = GameObject::Create("overlay");
    auto* mesh = object->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("overlay");
    material->SetSampledTexture("_ColorsTex");
    material->SetTexture("_ColorsTex", colours);
    mesh->SetSharedMaterial(material);
    Mesh m;
    m.vertices = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 1, 2, 2, 3, 0};
    mesh->SetMesh(m);
    RenderFrame();
    EXPECT_PIXEL(100, 180, Red);
    EXPECT_PIXEL(158, 122, Red);
    EXPECT_PIXEL(162, 122, Green);
    EXPECT_PIXEL(100, 60, Blue);
    EXPECT_PIXEL(220, 60, Black);  // transparent texel shows what is behind
    // A changed texel shows after Apply.
    colours->SetPixel(1, 1, Color::White());
    colours->Apply();
    RenderFrame();
    EXPECT_PIXEL(220, 60, White);
}

}  // namespace
}  // namespace Korv::Testing

namespace Korv::Testing {
namespace {

// Large offscreen targets may be drawn in parallel bands. Every quad must
// reach exactly the bands it covers, at the right rows: sprites (scaled,
// rotated, mirrored, translucent) lying within bands, and uncoloured sprites
// cut by band edges (scaled, mirrored), come out identical to one thread's
// picture, with either filter. (A tinted scaled sprite cut by a band edge is
// resampled from its clipped part, as at a screen edge, so it may differ by
// a texel.) A frame with too few pixels to share out is drawn on the calling
// thread, and looks the same. Draws that reach a band by a row or two are
// drawn there too, with bands of equal rows and with a shorter last band;
// so are sprites cut by the target's edges.
TEST(ParallelBands, DrawTheSamePictureAsOneThread) {
    struct Case {
        FilterMode filter;
        bool busy;  // a full-screen picture and rows of sprites: enough pixels to split
        int bands;  // 6: 80 rows each; 7: 69 rows, the last 66
    };
    for (const Case& k : {Case{FilterMode::Bilinear, true, 6}, Case{FilterMode::Point, true, 6},
                          Case{FilterMode::Point, false, 6}, Case{FilterMode::Point, true, 7}}) {
        SCOPED_TRACE(k.filter == FilterMode::Point ? "point" : "bilinear");
        SCOPED_TRACE(k.bands);
        const int bandRows = (480 + k.bands - 1) / k.bands;
        auto engine = std::make_unique<Engine>();
        Screen::SetSize(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(2.4f);  // 100 pixels per unit
        auto texture = QuadrantTexture(50, Color::Red(), Color::Green(), Color::Blue(), Color(1, 1, 0, 0.5f));
        texture->SetFilter(k.filter);
        if (k.busy) {
            auto ground = QuadrantTexture(64, Color(0.2f, 0.3f, 0.4f), Color(0.5f, 0.1f, 0.1f),
                                          Color(0.1f, 0.5f, 0.1f), Color(0.3f, 0.3f, 0.3f));
            ground->SetFilter(k.filter);
            GameObject* object = GameObject::Create("ground");
            object->SetLocalScale({10.0f, 7.5f, 1});  // 640 x 480 pixels
            auto* r = object->AddComponent<SpriteRenderer>();
            r->SetSprite(Sprite::Create(ground));
            r->SetSortingOrder(-1);
        }
        // Six bands of 80 rows; one row of sprites in the middle of each.
        for (int band = 0; band < (k.busy ? 6 : 0); ++band) {
            for (int i = 0; i < 8; ++i) {
                GameObject* object = GameObject::Create("s");
                object->SetLocalPosition({-2.8f + 0.7f * i + 0.05f * band, 2.4f - 0.4f - 0.8f * band, 0});
                object->SetLocalScale({i % 3 == 0 ? -1.3f : 1.1f, 0.9f, 1});
                object->SetLocalRotation(i % 4 == 1 ? 30.0f : 0.0f);
                auto* r = object->AddComponent<SpriteRenderer>();
                r->SetSprite(Sprite::Create(texture));
                r->SetSortingOrder(i);
                r->SetColor(Color(1, 1, 1, i % 2 ? 1.0f : 0.6f));
            }
        }
        // Uncoloured sprites across the band edges, scaled by odd amounts,
        // every third one mirrored.
        for (int edge = 1; edge < k.bands; ++edge) {
            for (int i = 0; i < (k.busy ? 6 : 2); ++i) {
                GameObject* object = GameObject::Create("across");
                object->SetLocalPosition(
                    {-2.5f + 0.9f * i, 2.4f - static_cast<float>(bandRows * edge) / 100.0f + 0.03f * i, 0});
                object->SetLocalScale({(i % 3 == 0 ? -1.0f : 1.0f) * (1.37f + 0.1f * i), 1.21f + 0.07f * i, 1});
                auto* r = object->AddComponent<SpriteRenderer>();
                r->SetSprite(Sprite::Create(texture));
                r->SetSortingOrder(10 + i);
            }
        }
        // Small sprites, each a draw of its own (the pictures alternate),
        // ending or starting a row or two from each band edge: a band must
        // not pass over a draw that reaches its rows by so little.
        if (k.busy) {
            auto other = QuadrantTexture(50, Color::Blue(), Color::Red(), Color::Green(), Color::White());
            other->SetFilter(k.filter);
            int n = 0;
            for (int edge = 1; edge < k.bands; ++edge) {
                for (int half = -8; half <= 8; ++half, ++n) {
                    GameObject* object = GameObject::Create("edge");
                    const float row =
                        static_cast<float>(bandRows * edge) + 0.5f * static_cast<float>(half);
                    object->SetLocalPosition({-3.0f + 0.3f * static_cast<float>(n % 20), 2.4f - row / 100.0f, 0});
                    object->SetLocalScale({0.1f, 0.1f, 1});  // 5 x 5 pixels
                    auto* r = object->AddComponent<SpriteRenderer>();
                    r->SetSprite(Sprite::Create(n % 2 != 0 ? other : texture));
                    r->SetSortingOrder(100 + n);
                }
            }
            // Cut by the target's top, bottom, left and right edges, and
            // one wholly off its side, each a draw of its own.
            const Vector3 cut[] = {{0.3f, 2.42f, 0}, {-1.1f, -2.41f, 0}, {-3.21f, 0.05f, 0}, {3.19f, -0.6f, 0},
                                   {3.5f, 1.1f, 0}};
            for (const Vector3& at : cut) {
                GameObject* object = GameObject::Create("cut");
                object->SetLocalPosition(at);
                object->SetLocalScale({0.13f, 0.11f, 1});
                auto* r = object->AddComponent<SpriteRenderer>();
                r->SetSprite(Sprite::Create(n % 2 != 0 ? other : texture));
                r->SetSortingOrder(100 + n++);
            }
        }
        std::uint64_t splitFrames = 0, unsplitFrames = 0;
        auto render = [&](int bands) {
            auto device = SdlGraphicsDevice::CreateOffscreen(640, 480);
            device->SetParallelBands(bands);
            EXPECT_EQ(device->ParallelBands(), bands);
            device->Clear(Color::Black());
            RenderSystem::RenderAll(*device);
            device->Present();
            splitFrames = device->FramesSplit();
            unsplitFrames = device->FramesNotSplit();
            return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(device->ReadPixels(), SDL_FreeSurface);
        };
        auto one = render(1);
        auto six = render(k.bands);
        EXPECT_EQ(splitFrames, k.busy ? 1u : 0u);
        EXPECT_EQ(unsplitFrames, k.busy ? 0u : 1u);
        ASSERT_TRUE(one && six);
        int differing = 0, lit = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                differing += !(PixelAt(one.get(), x, y) == PixelAt(six.get(), x, y));
                lit += !(PixelAt(one.get(), x, y) == Color32{0, 0, 0, 255});
            }
        }
        EXPECT_GT(lit, k.busy ? 640 * 480 - 100 : 5 * 2 * 4000);
        EXPECT_EQ(differing, 0);
        engine.reset();
        Screen::SetSize(1280, 720);
    }
}

}  // namespace
}  // namespace Korv::Testing
