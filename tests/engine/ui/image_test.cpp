// Image meshes: simple, nine-sliced, filled and aspect-preserving, and the
// sizes an image reports to layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Builds an Image under a canvas, lets UpdateCanvases rebuild its mesh, and checks the vertices,
// texture coordinates and covered area against worked numbers. A changed setting shows in the mesh
// only after UpdateCanvases, so the tests call it before reading vertices, while the reported
// sizes and the fill amount are read directly. Mesh positions are relative to the centre of the
// box: a width of 200 runs from -100 to 100. Several tests keep changing one image, so later steps
// inherit earlier settings.
class ImageTest : public UITest {
protected:
    Image* MakeImage(Vector2 size, SpritePtr sprite) {
        // The canvas is made on the first call and reused afterwards.
        if (!canvas) canvas = MakeCanvas();
        RectTransform* rt = Box(canvas, "image", size);
        auto* image = rt->GetGameObject()->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        return image;
    }
    // A 64 x 32 sprite with 8-pixel borders (pixels per unit 100, canvas 100).
    static SpritePtr Panel() {
        // The sprite's 100 pixels per unit equal the canvas's, so an 8-pixel border measures 8
        // canvas units.
        return Sprite::Create(Texture::Create(64, 32, Color::White()), {0, 0, 64, 32}, {0.5f, 0.5f}, 100,
                              SpriteBorder{8, 8, 8, 8});
    }
    // The distinct x positions of the mesh, rounded to a thousandth.
    static std::set<float> Xs(const Image* image) {
        // The set merges vertices that share a column and sorts them, so the 36 vertices of a
        // nine-slice reduce to four values. Rounding removes float noise that would break the
        // exact comparison.
        std::set<float> xs;
        for (const UIVertex& v : image->Mesh().Vertices()) xs.insert(std::round(v.position.x * 1000) / 1000);
        return xs;
    }
    static float Area(const Image* image) {
        const auto& v = image->Mesh().Vertices();
        const auto& idx = image->Mesh().Indices();
        float area = 0;
        // Writing i + 2 on the left avoids the unsigned wrap of size() - 2 on an empty mesh, which
        // therefore has area 0.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            // Half the absolute cross product, so either winding counts as positive: (0,0),
            // (10,0), (0,10) gives 50. Overlapping triangles would be counted twice.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    GameObject* canvas = nullptr;
};

TEST_F(ImageTest, SimpleImageCoversItsRectangleWithTheSpriteRegion) {
    TexturePtr tex = Texture::Create(100, 100, Color::White());
    // The region covers x 20..60 and y 10..40 of a 100 x 100 texture.
    Image* image = MakeImage({50, 20}, Sprite::Create(tex, {20, 10, 40, 30}));
    UpdateCanvases();
    const auto& v = image->Mesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertex 0 is the bottom-left corner and vertex 2 the top-right one.
    EXPECT_EQ(v[0].position, (Vector3{-25, -10, 0}));
    EXPECT_EQ(v[2].position, (Vector3{25, 10, 0}));
    // Bottom-left of the region (texture points run down from the top-left).
    EXPECT_NEAR(v[0].uv0.x, 0.2f, 1e-5f);
    // The bottom edge of the region is at y 10 + 30 = 40, hence 0.4, and its top edge at 10, hence
    // 0.1 for vertex 2.
    EXPECT_NEAR(v[0].uv0.y, 0.4f, 1e-5f);
    EXPECT_NEAR(v[2].uv0.x, 0.6f, 1e-5f);
    EXPECT_NEAR(v[2].uv0.y, 0.1f, 1e-5f);
    EXPECT_EQ(image->MainTexture(), tex.get());
}

TEST_F(ImageTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    Image* image = MakeImage({200, 100}, Panel());
    image->SetType(Image::Type::Sliced);
    UpdateCanvases();
    // Neighbouring slices do not share vertices: nine quads of four make 36.
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 9 * 4);
    EXPECT_EQ(Xs(image), (std::set<float>{-100, -92, 92, 100}));

    image->SetFillCenter(false);
    UpdateCanvases();
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 8 * 4);

    // Borders wider than the box shrink together.
    image->GetRectTransform()->SetSizeDelta({8, 100});
    UpdateCanvases();
    // The borders need 8 + 8 = 16 units but only 8 are there, so both are halved to 4 and meet at
    // 0.
    EXPECT_EQ(Xs(image), (std::set<float>{-4, 0, 4}));

    // Sprite pixels per unit halve the border size in canvas units at 200.
    image->SetSprite(Sprite::Create(Texture::Create(64, 32, Color::White()), {0, 0, 64, 32}, {0.5f, 0.5f}, 200,
                                    SpriteBorder{8, 8, 8, 8}));
    // The step before left the box 8 wide, so the size is restored. Borders are now 8 * 100 / 200
    // = 4 units, which puts the inner columns at -96 and 96.
    image->GetRectTransform()->SetSizeDelta({200, 100});
    UpdateCanvases();
    EXPECT_EQ(Xs(image), (std::set<float>{-100, -96, 96, 100}));
}

TEST_F(ImageTest, HorizontalAndVerticalFillsCutTheQuad) {
    Image* image = MakeImage({200, 50}, Panel());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.3f);
    UpdateCanvases();
    // 0.3 of 200 is 60, so the quad runs from -100 to -40.
    EXPECT_EQ(Xs(image), (std::set<float>{-100, -40}));
    // The texture coordinate is cut at the same share, so the sprite is cropped and not squeezed
    // into the smaller quad.
    EXPECT_NEAR(image->Mesh().Vertices()[2].uv0.x, 0.3f, 1e-5f);

    image->SetFillOrigin(Image::OriginRight);
    UpdateCanvases();
    // The same 60 units are now measured from the right edge: 100 - 60 = 40.
    EXPECT_EQ(Xs(image), (std::set<float>{40, 100}));

    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillAmount(0.5f);
    UpdateCanvases();
    float top = -1e9f;
    for (const UIVertex& v : image->Mesh().Vertices()) top = std::max(top, v.position.y);
    // The box spans y -25..25. A highest point of 0 means the lower half is filled; a fill from
    // the top would reach 25.
    EXPECT_NEAR(top, 0, 1e-4f);

    image->SetFillAmount(0);
    UpdateCanvases();
    // An empty fill adds no vertices at all, not a quad of zero width.
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 0);
    image->SetFillAmount(7);  // clamped to 1
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTest, RadialFillsCoverTheirShareOfTheArea) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    // The amount is a share of the method's own sweep: 0.5 of Radial90 is 45 degrees from a
    // corner, which cuts the square along its diagonal into 5000 of 10000. Between eighths of a
    // turn, angle and area no longer match on a square, so an amount such as 0.1 would not fit the
    // check below.
    const Case cases[] = {
        {Image::FillMethod::Radial360, 0, true, 0.25f}, {Image::FillMethod::Radial360, 2, false, 0.625f},
        {Image::FillMethod::Radial180, 0, true, 0.5f},  {Image::FillMethod::Radial90, 1, true, 0.5f},
        {Image::FillMethod::Radial90, 3, false, 1.0f},
    };
    Image* image = MakeImage({100, 100}, Panel());
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        // Sweeps in whole eighths of a turn cover that share of a square.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin);
        // All four settings are written for each case, because the image is shared and would
        // otherwise keep the previous case's values.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        UpdateCanvases();
        EXPECT_NEAR(Area(image), 10000 * c.amount, 1.0f);
    }
}

TEST_F(ImageTest, PreserveAspectShrinksToTheSpriteShape) {
    Image* image = MakeImage({200, 200}, Panel());  // sprite 2:1
    image->SetPreserveAspect(true);
    UpdateCanvases();
    EXPECT_EQ(Xs(image), (std::set<float>{-100, 100}));
    // The start values lie far outside the box, so the first vertex replaces both, and an empty
    // mesh would fail the checks.
    float y0 = 1e9f, y1 = -1e9f;
    for (const UIVertex& v : image->Mesh().Vertices()) {
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // The full width of 200 is used, and at 2:1 the height becomes 100, centred on 0.
    EXPECT_NEAR(y0, -50, 1e-4f);
    EXPECT_NEAR(y1, 50, 1e-4f);
}

TEST_F(ImageTest, ReportsSpriteSizeToLayoutAndSetsNativeSize) {
    Image* image = MakeImage({10, 10}, Panel());
    // The size comes from the sprite, 64 x 32 pixels at matching pixels per unit, and not from the
    // 10 x 10 box.
    EXPECT_EQ(image->PreferredWidth(), 64);
    EXPECT_EQ(image->PreferredHeight(), 32);
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(image->PreferredWidth(), 16);  // the borders
    image->SetNativeSize();
    // Native size is that of the whole sprite, even though a sliced image prefers only 16.
    EXPECT_EQ(image->GetRectTransform()->Size(), (Vector2{64, 32}));
    image->SetSprite(nullptr);
    EXPECT_EQ(image->PreferredWidth(), 0);
    UpdateCanvases();
    // The type is still Sliced, but with no sprite there are no borders to cut, so a single quad
    // remains.
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 4);  // a plain coloured quad
    EXPECT_EQ(image->MainTexture(), Texture::White().get());
}

}  // namespace
}  // namespace Korv::UI
