// A headless device that draws a frame only when its pixels are read must
// read exactly what a device drawing every frame at once shows: the same
// sequence of frames is played on both and every read compared pixel for
// pixel, with the cases that could tell them apart - a texture changed or
// dropped after its draw, a clip that spans a texture change, a camera's
// render target drawn and shown, frames nobody reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/render/RenderTestSupport.h"

namespace Korv::Testing {
namespace {

constexpr int W = 96;
constexpr int H = 64;

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// One quad in the draw list's corner order, optionally turned (rasterised).
void Quad(GraphicsDevice& device, const Texture* texture, float x0, float y0, float x1, float y1,
          SDL_Color color = {255, 255, 255, 255}, bool turned = false) {
    SDL_Vertex v[4];
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y1, y1, y0, y0};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {xs[i] + (turned && i == 2 ? 7.0f : 0.0f), ys[i]};
        v[i].tex_coord = {us[i], vs[i]};
        v[i].color = color;
    }
    const int indices[6] = {0, 1, 3, 1, 2, 3};
    device.DrawGeometry(texture, BlendMode::Alpha, v, 4, indices, 6);
}

TexturePtr Stripes(Color a, Color b, const std::string& name) {
    auto t = Texture::Create(8, 8, Color::Clear(), name);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, (x + y) % 3 == 0 ? a : Color(b.r, b.g, b.b, 0.5f));
    t->Apply();
    return t;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b, std::string& where) {
    if (a == nullptr || b == nullptr) return false;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            for (int k = 0; k < 4; ++k)
                if (pa[k] != pb[k]) {
                    where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    return false;
                }
        }
    return true;
}

struct Pair {
    std::unique_ptr<SdlGraphicsDevice> drawn = SdlGraphicsDevice::CreateOffscreen(W, H);
    std::unique_ptr<SdlGraphicsDevice> deferred = SdlGraphicsDevice::CreateOffscreen(W, H);
    Pair() { deferred->SetDrawOnlyWhenRead(true); }

    void Both(const std::function<void(SdlGraphicsDevice&)>& step) {
        step(*drawn);
        step(*deferred);
    }
    void ExpectSameRead(const char* what) {
        SurfacePtr a(drawn->ReadPixels(), SDL_FreeSurface), b(deferred->ReadPixels(), SDL_FreeSurface);
        std::string where;
        EXPECT_TRUE(SamePixels(a.get(), b.get(), where)) << what << ": first difference at " << where;
    }
};

void BeginFrame(GraphicsDevice& d) {
    d.SetRenderTarget(nullptr);
    d.SetClip(nullptr);
    d.Clear(Color::Black());
}

TEST(UnreadFrames, ReadsShowTheLastFrameAsItWasDrawn) {
    Pair p;
    auto red = Stripes(Color::Red(), Color::Blue(), "red");
    auto green = Stripes(Color::Green(), Color::White(), "green");
    const PixelRect clip{10, 8, 50, 40};

    // Frames nobody reads, then one that is read.
    for (int frame = 0; frame < 3; ++frame)
        p.Both([&](SdlGraphicsDevice& d) {
            BeginFrame(d);
            Quad(d, red.get(), 4.0f + frame * 9.0f, 4, 40.0f + frame * 9.0f, 30);
            d.Present();
        });
    p.ExpectSameRead("after unread frames");
    EXPECT_EQ(p.deferred->FramesSkipped(), 2u) << "the first two frames were never drawn";

    // A texture changed after its draw: the frame shows it as it was drawn.
    p.Both([&](SdlGraphicsDevice& d) {
        BeginFrame(d);
        Quad(d, green.get(), 0, 0, 60, 50, {200, 120, 255, 200});
        Quad(d, green.get(), 30, 20, 90, 60);
        d.Present();
    });
    green->Fill(Color32{255, 255, 0, 255});
    green->Apply();
    p.ExpectSameRead("a texture changed after the frame");

    // Within one frame and one clip: drawn before and after a change.
    p.Both([&](SdlGraphicsDevice& d) {
        BeginFrame(d);
        d.SetClip(&clip);
        Quad(d, red.get(), 0, 0, 70, 50, {255, 255, 255, 255}, true);
        Quad(d, green.get(), 5, 5, 45, 35);
    });
    green->SetPixel(3, 3, Color32{0, 0, 255, 255});
    green->Apply();
    p.Both([&](SdlGraphicsDevice& d) {
        Quad(d, green.get(), 40, 20, 90, 62);
        d.Present();
    });
    green->Fill(Color32{255, 0, 255, 255});
    green->Apply();
    p.ExpectSameRead("a texture changed within a clipped frame");

    // A texture dropped by its owner right after the frame.
    {
        auto transient = Stripes(Color::Blue(), Color::Red(), "transient");
        p.Both([&](SdlGraphicsDevice& d) {
            BeginFrame(d);
            Quad(d, transient.get(), 12, 6, 80, 58, {255, 255, 255, 160});
            d.Present();
        });
    }
    p.ExpectSameRead("a texture dropped after the frame");

    // A camera's render target drawn into, then shown on the back buffer.
    auto target = Texture::CreateRenderTarget(32, 32, "camera target");
    for (int frame = 0; frame < 2; ++frame)
        p.Both([&](SdlGraphicsDevice& d) {
            BeginFrame(d);
            Quad(d, red.get(), 0, 0, 50, 40);
            d.SetRenderTarget(target);
            d.Clear(frame == 0 ? Color::Green() : Color::Blue());
            Quad(d, red.get(), 4, 4, 20, 28);
            d.SetRenderTarget(nullptr);
            d.SetClip(&clip);
            Quad(d, target.get(), 20, 10, 84, 58);
            d.Present();
        });
    p.ExpectSameRead("a render target shown");
}

// A picture lives once: the devices draw from the texture's own pixels, and
// a write to pixels they hold copies them first, so what they show changes
// only on Apply - also on a device that replays a recorded frame later.
TEST(UnreadFrames, APictureIsHeldOnceAndAWriteLeavesTheShownPixelsAlone) {
    Pair p;
    auto picture = Stripes(Color::Red(), Color::Blue(), "picture");
    // Nobody holds it yet: a write goes into the pixels in place.
    const void* own = picture->Surface()->pixels;
    picture->SetPixel(0, 0, Color::Red());
    EXPECT_EQ(picture->Surface()->pixels, own);
    EXPECT_EQ(picture->GetPixel(0, 0), Color::Red().ToColor32());

    auto frame = [&](SdlGraphicsDevice& d) {
        BeginFrame(d);
        Quad(d, picture.get(), 8, 6, 72, 54);
        d.Present();
    };
    p.Both(frame);
    // Both devices hold the texture's own pixels, with no copy of their own.
    EXPECT_EQ(picture->Surface()->pixels, own);
    EXPECT_EQ(picture->HeldPixels().use_count(), 1 + 2 + 1) << "the texture, two devices, this call";
    SurfacePtr shown(p.drawn->ReadPixels(), SDL_FreeSurface);
    ASSERT_TRUE(shown);
    // A read is RGBA bytes; (40, 20) lies inside the quad.
    auto middle = [](SDL_Surface* s) {
        const auto* q = static_cast<const Uint8*>(s->pixels) + 20 * s->pitch + 40 * 4;
        return Color32{q[0], q[1], q[2], q[3]};
    };
    const Color32 before = middle(shown.get());
    const Color32 yellow{255, 255, 0, 255};
    ASSERT_NE(before, yellow);

    // Written without Apply: the texture reads the new pixels at once, the
    // deferred device's recorded frame and a new frame on both still show the old.
    picture->Fill(yellow);
    picture->SetPixel(1, 1, Color32{0, 255, 0, 255});
    EXPECT_NE(picture->Surface()->pixels, own) << "the shown pixels were written";
    EXPECT_EQ(picture->GetPixel(1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture->GetPixel(2, 1), yellow);
    p.ExpectSameRead("a recorded frame read after a write");
    p.Both(frame);
    p.ExpectSameRead("a frame drawn after a write before Apply");
    shown.reset(p.deferred->ReadPixels());
    EXPECT_EQ(middle(shown.get()), before);

    // Applied: both show the new picture, and the old pixels are let go.
    picture->Apply();
    p.Both(frame);
    p.ExpectSameRead("a frame after Apply");
    shown.reset(p.deferred->ReadPixels());
    EXPECT_EQ(middle(shown.get()), yellow);
    EXPECT_EQ(picture->HeldPixels().use_count(), 1 + 2 + 1);
}

// The PNG bytes of a picture, through a file in the test's temporary folder.
std::string PngBytes(const Texture& picture, const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / (name + ".png")).string();
    EXPECT_TRUE(SaveSurfacePng(picture.Surface(), path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture decoded when first used draws as one decoded at once; bytes that
// do not give the header's size say so when first used, not before, and
// show transparent pixels of that size.
TEST(UnreadFrames, APictureDecodedWhenUsedDrawsAsOneDecodedAtOnce) {
    const std::string bytes = PngBytes(*Stripes(Color::Green(), Color::Red(), "stripes"), "hf_stripes");
    auto eager = Texture::LoadFromMemory(bytes, "eager");
    ASSERT_TRUE(eager);
    auto lazy = Texture::DecodeWhenUsed(bytes, 8, 8, "lazy");
    ASSERT_TRUE(lazy);
    EXPECT_EQ(lazy->Width(), 8);
    EXPECT_EQ(lazy->Height(), 8);
    SurfacePtr shown[2] = {{nullptr, SDL_FreeSurface}, {nullptr, SDL_FreeSurface}};
    for (int i = 0; i < 2; ++i) {
        auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
        BeginFrame(*device);
        Quad(*device, (i == 0 ? eager : lazy).get(), 8, 6, 72, 54, {255, 255, 255, 255}, true);
        device->Present();
        shown[i].reset(device->ReadPixels());
    }
    std::string where;
    EXPECT_TRUE(SamePixels(shown[0].get(), shown[1].get(), where)) << "first difference at " << where;

    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    // The signature and the header, without the pixels.
    const std::string cut = bytes.substr(0, 33);
    for (const Case& c : {Case{"no pixels after the header", cut, 8, 8}, Case{"another size", bytes, 9, 8},
                          Case{"not a picture", "not a picture", 3, 2}}) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        auto picture = Texture::DecodeWhenUsed(c.bytes, c.width, c.height, "hf_bad");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), c.width);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "Cannot load texture hf_bad")) << "reported before use";
        EXPECT_EQ(picture->GetPixel(0, 0), (Color32{0, 0, 0, 0}));
        EXPECT_EQ(picture->GetPixel(c.width - 1, c.height - 1), (Color32{0, 0, 0, 0}));
        ASSERT_TRUE(picture->Surface());
        EXPECT_EQ(picture->Surface()->w, c.width);
        EXPECT_EQ(picture->Surface()->h, c.height);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load texture hf_bad"));
    }
    EXPECT_FALSE(Texture::DecodeWhenUsed(bytes, 0, 8, "no size"));
}

// The headless display draws only the frames that are read; with
// drawEveryFrame it draws each at once.
TEST(UnreadFrames, TheHeadlessDisplayDrawsOnlyWhatIsRead) {
    auto lazy = Display::Create(DisplayOptions{});
    DisplayOptions every;
    every.drawEveryFrame = true;
    auto eager = Display::Create(every);
    ASSERT_TRUE(lazy && eager);
    auto& lazyDevice = static_cast<SdlGraphicsDevice&>(lazy->Device());
    auto& eagerDevice = static_cast<SdlGraphicsDevice&>(eager->Device());
    EXPECT_TRUE(lazyDevice.DrawsOnlyWhenRead());
    EXPECT_FALSE(eagerDevice.DrawsOnlyWhenRead());
}

// A headless run asks its display whether a frame is read: the frames nobody
// reads record nothing, yet keep the layout current (clicks hit what it
// places), and the frame a screenshot reads shows the scene as it is then,
// pixel for pixel what a display drawing every frame shows.
class UndrawnFrames : public RenderTest {};

TEST_F(UndrawnFrames, AScreenshotAfterUndrawnFramesShowsTheScene) {
    DisplayOptions options;
    options.width = Width;
    options.height = Height;
    options.drawEveryFrame = true;
    auto every = Display::Create(options);
    auto lazy = Display::Create(options);
    ASSERT_TRUE(every && lazy);
    bool read = false;
    lazy->DrawFramesWhen([&] { return read; });
    every->Attach(*engine);
    lazy->Attach(*engine);

    SpriteRenderer* boat = AddSprite("boat", SolidTexture(40, 30, Color::Red()), {-0.8f, 0, 0});
    // A camera drawing into a picture that a sprite shows.
    auto target = Texture::CreateRenderTarget(32, 32, "minimap");
    GameObject* mapCamera = GameObject::Create("MapCamera");
    mapCamera->SetLocalPosition({0, 0, -10});
    auto* mapView = mapCamera->AddComponent<Camera>();
    mapView->SetOrthographicSize(1.2f);
    mapView->SetTargetTexture(target);
    AddSprite("map", target, {0.9f, 0.6f, 0}, 5);

    GameObject* canvas = GameObject::Create("Canvas");
    UI::RectTransform::Of(canvas);
    canvas->AddComponent<UI::Canvas>();
    GameObject* row = GameObject::Create("Row", canvas);
    UI::RectTransform::Of(row)->SetSizeDelta({200, 40});
    auto* group = row->AddComponent<UI::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    auto addButton = [&](const std::string& name, Color color) {
        GameObject* button = GameObject::Create(name, row);
        UI::RectTransform::Of(button)->SetSizeDelta({10, 10});
        button->AddComponent<UI::Image>()->SetColor(color);
        auto* element = button->AddComponent<UI::LayoutElement>();
        element->SetPreferredWidth(50);
        element->SetPreferredHeight(40);
        return UI::RectTransform::Of(button);
    };
    addButton("first", Color::Green());
    engine->Advance(1.0 / 60.0);
    // What the minimap's camera draws: the boat and the minimap itself.
    const int mapCalls = 2;

    // Frames nobody reads: the boat sails, a button joins the row.
    UI::RectTransform* second = nullptr;
    for (int frame = 0; frame < 4; ++frame) {
        boat->GetGameObject()->SetLocalPosition({-0.8f + 0.3f * static_cast<float>(frame + 1), 0.5f, 0});
        if (frame == 1) second = addButton("second", Color::Blue());
        engine->Advance(1.0 / 60.0);
        // Only the minimap's camera drew.
        EXPECT_EQ(lazy->Device().Stats().drawCalls, mapCalls) << "frame " << frame << " was recorded";
        EXPECT_GT(every->Device().Stats().drawCalls, mapCalls);
    }
    // Laid out on an undrawn frame: right of the first, after the spacing.
    const RectF placed = second->WorldRect();
    EXPECT_NEAR(placed.width, 50, 1e-3f);
    EXPECT_NEAR(placed.x - (Width / 2.0f - 100), 60, 1e-3f);

    // The frame before the screenshot is drawn.
    read = true;
    engine->Advance(1.0 / 60.0);
    auto& everyDevice = static_cast<SdlGraphicsDevice&>(every->Device());
    auto& lazyDevice = static_cast<SdlGraphicsDevice&>(lazy->Device());
    SurfacePtr a(everyDevice.ReadPixels(), SDL_FreeSurface), b(lazyDevice.ReadPixels(), SDL_FreeSurface);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    bool same = true;
    for (int y = 0; y < a->h && same; ++y)
        same = std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                           static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) == 0;
    EXPECT_TRUE(same) << "the read frame differs from the one drawn every frame";
    // And it is the scene as it is now: the boat where it sailed to, the new button.
    const Vector3 boatOnScreen = ScreenOf(boat->GetGameObject()->LocalPosition());
    EXPECT_TRUE(Near(PixelAt(b.get(), static_cast<int>(boatOnScreen.x), static_cast<int>(boatOnScreen.y)),
                     Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(b.get(), static_cast<int>(placed.x + 25), static_cast<int>(placed.y + 20)),
                     Color32{0, 0, 255, 255}));
    lazy->Detach();
    every->Detach();
}

}  // namespace
}  // namespace Korv::Testing
