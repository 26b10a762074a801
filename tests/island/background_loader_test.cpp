// Island backgrounds: the device facts that choose the decoding size, the
// scaled and full-size decodes, the fallback, and how the pictures are laid out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/render/JpegDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "island/BackgroundLoader.h"
#include "island/IslandSetupLoader.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGridView.h"
#include "island/JPEGLoader.h"
#include "support/engine/EngineTestSupport.h"

namespace Korv {
namespace {

// A picture with a colour that changes over it, so scaled pixels can be checked.
std::string GradientJpeg(int width, int height) {
    // Three bytes a pixel. The cast comes first so that the product is worked out in size_t and
    // not in int.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            // Red runs from 0 at the left edge to 255 at the right, and green likewise from top to
            // bottom. The divisors make 2 the smallest width and height allowed.
            p[0] = static_cast<std::uint8_t>(255 * x / (width - 1));
            p[1] = static_cast<std::uint8_t>(255 * y / (height - 1));
            p[2] = 128;
        }
    }
    return JpegDecoder::EncodeJPEG(width, height, rgb.data(), 90);
}

// Gives the loader a made-up device, where -1 means that a value is unknown. The loader remembers
// what it has asked, so without the last line the new figures would have no effect.
void UseDevice(int graphicsMegabytes, int systemMegabytes, int maxTexture) {
    SystemInfo::SetGraphicsMemorySize(graphicsMegabytes);
    SystemInfo::SetSystemMemorySize(systemMegabytes);
    SystemInfo::SetMaxTextureSize(maxTexture);
    JPEGLoader::ForgetDeviceValues();
}

class BackgroundTest : public Testing::EngineTest {
protected:
    // Puts the real device facts back and then drops the loader's remembered ones, so that no
    // later test works with the made-up device.
    ~BackgroundTest() override {
        SystemInfo::Reset();
        JPEGLoader::ForgetDeviceValues();
    }
};

TEST_F(BackgroundTest, TheDeviceChoosesTheScalingFactor) {
    struct Case {
        int graphics, system, maxTexture, factor;
        const char* what;
    };
    // Graphics and system memory are added up, as in 24 + 1000 = 1024. Memory and texture limit
    // can each raise the factor: 3072 MB alone would give 1, but a limit of 2048 pixels makes it
    // 4. Unknown values, and a limit of 0, do not count as small.
    const Case cases[] = {
        {1024, 2048, 4096, 1, "3 GB and 4096 pixels"},
        {-1, 1400, 4096, 2, "1400 MB"},
        {-1, 1500, 8192, 2, "1500 MB is still little"},
        {-1, 1501, 8192, 1, "above 1500 MB"},
        {-1, 900, 4096, 4, "900 MB"},
        {24, 1000, 4096, 2, "graphics memory counts: 1024 MB in all"},
        {-1, 3072, 2048, 4, "a 2048-pixel limit"},
        {-1, 3072, 0, 1, "a renderer without a limit"},
        {-1, -1, -1, 1, "nothing known"},
        {256, -1, 8192, 1, "unknown system memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDevice(c.graphics, c.system, c.maxTexture);
        EXPECT_EQ(JPEGLoader::TextureScalingFactor(), c.factor);
    }
    // Asked once: a later change of the device facts is not seen until forgotten.
    UseDevice(-1, 900, 4096);
    EXPECT_EQ(JPEGLoader::TextureScalingFactor(), 4);
    // Set directly and not through UseDevice, so nothing is forgotten and the loader still answers
    // with the 900 it read before.
    SystemInfo::SetSystemMemorySize(4096);
    EXPECT_EQ(JPEGLoader::MemorySize(), 900);
}

TEST_F(BackgroundTest, EveryFactorCoversTheSameWorldArea) {
    const std::string bytes = GradientJpeg(256, 256);
    for (int factor : {1, 2, 4}) {
        SCOPED_TRACE(factor);
        // Picks a memory size that leads to the wanted factor: 4096 MB for 1, 1400 for 2 and 900
        // for 4.
        UseDevice(-1, factor == 1 ? 4096 : factor == 2 ? 1400 : 900, 8192);
        LogCapture log;
        const JPEGLoader::Picture picture = JPEGLoader::LoadTexture(bytes);
        ASSERT_TRUE(picture.sprite);
        EXPECT_EQ(picture.texture->Width(), 256 / factor);
        EXPECT_EQ(picture.texture->Height(), 256 / factor);
        // The size in world units stays at 256 while the pixels shrink: at factor 4 the texture is
        // 64 pixels wide and each pixel covers 4 units.
        EXPECT_FLOAT_EQ(picture.sprite->Size().x, 256.0f);
        EXPECT_FLOAT_EQ(picture.sprite->Size().y, 256.0f);
        EXPECT_EQ(picture.sprite->Pivot(), Vector2(0.0f, 1.0f)) << "anchored at the top-left corner";
        EXPECT_EQ(picture.texture->Wrap(), WrapMode::Clamp);
        // The far corner keeps its colour (red right, green down) at every size.
        const Color32 corner = picture.texture->GetPixel(256 / factor - 1, 256 / factor - 1);
        // The gradient reaches 255 in this corner; the lower bound leaves room for JPEG loss and
        // for the averaging of neighbouring pixels.
        EXPECT_GT(corner.r, 220);
        EXPECT_GT(corner.g, 220);
        EXPECT_EQ(corner.a, 255);
        // The fallback logs an error, so a clean log shows that the scaled decoder did the work.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(BackgroundTest, BytesTheScaledDecoderCannotReadFallBackToTheFullDecode) {
    // This device asks for factor 4, so the scaled decoder is tried first, and a scaled picture
    // would be 8 pixels wide instead of 32.
    UseDevice(-1, 900, 4096);
    // A PNG: the engine's own decoder reads it, the JPEG decoder does not.
    auto png = Texture::Create(32, 16, Color(0.2f, 0.4f, 0.6f, 1.0f));
    // The memory stream cannot grow, so the buffer is made larger than the small PNG needs and cut
    // to length afterwards.
    std::string pngBytes(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(pngBytes.data(), static_cast<int>(pngBytes.size()));
    // The final 0 leaves the stream open, because its position is read next to learn how many
    // bytes were written.
    ASSERT_EQ(IMG_SavePNG_RW(png->Surface(), out, 0), 0);
    pngBytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    LogCapture log;
    JPEGLoader::Picture picture = JPEGLoader::LoadTexture(pngBytes);
    ASSERT_TRUE(picture.sprite);
    EXPECT_EQ(picture.texture->Width(), 32) << "full size";
    // The full decode gets one pixel per unit, so the picture keeps its world size although the
    // device asked for a smaller texture.
    EXPECT_FLOAT_EQ(picture.sprite->PixelsPerUnit(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to downscale textures from JPEG because "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(JpegDecodeError)"));

    // Bytes that are no picture are refused before either decoder runs.
    log.Clear();
    picture = JPEGLoader::LoadTexture(std::string("not a picture at all"));
    EXPECT_FALSE(picture.sprite);
    // Exactly one error: had the scaled decoder been tried as well, its failure would have added
    // another.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "neither a PNG nor a JPEG"));
    // A JPEG cut short is refused by the scaled decoder too.
    const std::string jpeg = GradientJpeg(64, 64);
    EXPECT_THROW(JpegDecoder::DecodeJPEG(jpeg.substr(0, 20), 64, 64, 2), JpegDecodeError);
    EXPECT_THROW(JpegDecoder::DecodeJPEG(jpeg, 128, 64, 2), JpegDecodeError) << "a size that is not the picture's";
    // 3 is not a factor the decoder accepts.
    EXPECT_THROW(JpegDecoder::DecodeJPEG(jpeg, 64, 64, 3), JpegDecodeError);
    EXPECT_EQ(JpegDecoder::GetDimensions(jpeg), (std::array<int, 2>{64, 64}));
    // 30 / 4 is 7 and 18 / 4 is 4, so 28 pixels come back.
    EXPECT_EQ(JpegDecoder::DecodeJPEG(GradientJpeg(30, 18), 30, 18, 4).size(), 7u * 4u) << "sizes rounded down";
}

// A header that claims 60000 x 60000 pixels would have either decoder
// allocate gigabytes; it is refused from the header, at every scaling factor.
TEST_F(BackgroundTest, AnOversizedPictureHeaderIsRefusedBeforeDecoding) {
    std::string jpeg = GradientJpeg(16, 16);
    // The frame header: FF C0, length, precision, height, width.
    const std::size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // The marker and the length take two bytes each and the precision one, so the height starts at
    // offset 5 and the width at offset 7.
    for (std::size_t at : {sof + 5, sof + 7}) {
        // JPEG stores these numbers with the high byte first: 60000 is 0xEA60, written as EA and
        // then 60.
        jpeg[at] = static_cast<char>(60000 >> 8);
        jpeg[at + 1] = static_cast<char>(60000 & 0xFF);
    }
    // These sizes give the factors 4, 2 and 1, so both the scaled and the full path meet the
    // header.
    for (int memory : {900, 1400, 4000}) {
        SCOPED_TRACE(memory);
        UseDevice(-1, memory, 8192);
        LogCapture log;
        const JPEGLoader::Picture picture = JPEGLoader::LoadTexture(jpeg);
        EXPECT_FALSE(picture.sprite);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is 60000 x 60000 pixels, more than allowed"));
    }
}

TEST_F(BackgroundTest, PicturesFillRowsOfTheGivenWidth) {
    UseDevice(-1, 4096, 8192);
    const std::string bytes = GradientJpeg(16, 16);
    GameObject* root = GameObject::Create("Backgrounds");
    auto* loader = root->AddComponent<BackgroundLoader>();
    loader->Initialize(std::vector<std::string>(5, bytes), 2);
    ASSERT_EQ(root->ChildCount(), 5u);
    // Picture i goes to column i % 2 and row i / 2, with rows running downward: picture 4 lands at
    // (0, -2048). The step is 1024 units even though these pictures are 16 pixels wide.
    const Vector3 expected[] = {{0, 0, 0}, {1024, 0, 0}, {0, -1024, 0}, {1024, -1024, 0}, {0, -2048, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(root->Child(i)->LocalPosition(), expected[i]) << i;
        auto* renderer = root->Child(i)->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->GetSprite());
    }

    GameObject* empty = GameObject::Create("None");
    empty->AddComponent<BackgroundLoader>()->Initialize({}, 1);
    EXPECT_EQ(empty->ChildCount(), 0u);

    LogCapture log;
    GameObject* zero = GameObject::Create("Zero");
    // A width of 0 is logged as an error and laid out as a single column, so the second picture
    // goes below the first.
    zero->AddComponent<BackgroundLoader>()->Initialize({bytes, bytes}, 0);
    EXPECT_EQ(zero->Child(1)->LocalPosition(), Vector3(0, -1024, 0)) << "no division by zero";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(BackgroundTest, ALoaderDropsItsPictureWhenItGoes) {
    UseDevice(-1, 4096, 8192);
    GameObject* root = GameObject::Create("Backgrounds");
    root->AddComponent<BackgroundLoader>()->Initialize({GradientJpeg(16, 16)}, 1);
    // A weak pointer, because a shared one held by the test would itself keep the texture alive.
    std::weak_ptr<Texture> texture = root->Child(0)->GetComponent<JPEGLoader>()->GetTexture();
    ASSERT_FALSE(texture.expired());
    GameObject::Destroy(root);
    // The destruction is carried out with this frame, and the texture is released with its loader.
    Frames(1);
    EXPECT_TRUE(texture.expired());
}

// The shipped layouts carry as many pictures as the island view needs to
// cover its grid and sea margin, and where the view lays them each cell's
// centre shows its own ground: green grass, blue water, pale beach.
TEST_F(BackgroundTest, TheShippedPicturesLieUnderTheirCells) {
    UseDevice(-1, 8192, 8192);
    const auto layouts = IslandSetupLoader::LoadFolder(std::string(HF_DATA_DIR) + "/" + IslandSetupLoader::FolderName);
    ASSERT_EQ(layouts.setups.size(), 9u);
    for (const IslandSetupPtr& setup : layouts.setups) {
        const auto area = IslandViewTemplates::BackgroundAreaOf(setup->Size());
        EXPECT_EQ(setup->XBackgroundImages(), area.columns);
        EXPECT_EQ(setup->BackgroundImageCount(), static_cast<std::size_t>(area.columns * area.rows));
    }
    const IslandSetup& first = *layouts.setups.front();
    const auto area = IslandViewTemplates::BackgroundAreaOf(first.Size());
    const std::vector<std::string> bytes = first.BackgroundImageBytes();
    // Filled on demand by the lambda below, so each picture is decoded at most once, and not at
    // all if no checked cell lies on it.
    std::vector<JPEGLoader::Picture> pictures(bytes.size());
    auto shown = [&](int u, int v) {
        // The cell's centre, a quarter cell below its top corner.
        const Vector3 top = IsometricGridView::GridIndexToLocalPosition(u, v) + Vector3{0, 50, 0};
        const float x = top.x, y = top.y - 25;
        // Checks the test's own arithmetic first: the point about to be looked up must belong to
        // the cell that was asked for.
        EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex(x, y), GridIndex(u, v));
        // World y grows upward and picture rows grow downward, so y is subtracted from the top
        // edge.
        const int px = static_cast<int>(x - area.topLeft.x), py = static_cast<int>(area.topLeft.y - y);
        // Row times columns plus column. With 3 columns, px = 1500 and py = 2100 give picture 2 *
        // 3 + 1 = 7 and in it the pixel (476, 52).
        const std::size_t i = static_cast<std::size_t>((py / 1024) * area.columns + px / 1024);
        if (!pictures.at(i).texture) pictures[i] = JPEGLoader::LoadTexture(bytes[i]);
        return pictures[i].texture->GetPixel(px % 1024, py % 1024);
    };
    struct Kind {
        SurfaceType surface;
        // A plain function pointer, so the rules in the table must be lambdas without captures.
        bool (*looks)(Color32);
    };
    const Kind kinds[] = {
        {SurfaceType::Grass, [](Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }},
        {SurfaceType::Water, [](Color32 c) { return c.b > c.r + 60; }},
        {SurfaceType::Beach, [](Color32 c) { return c.r > 200 && c.g > 180 && c.b < c.r - 30; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind.surface));
        int checked = 0;
        // Cells whose neighbours share their ground, so no edge spills over the centre.
        for (int v = 1; v + 1 < first.Size().y && checked < 20; v += 3)
            for (int u = 1; u + 1 < first.Size().x && checked < 20; u += 3) {
                // The loops start at 1 and stop one short of the edge, so all four neighbours
                // exist. Steps of 3 spread the samples, and at most 20 cells are checked for each
                // kind.
                if (first(u, v) != kind.surface || first(u - 1, v) != kind.surface || first(u + 1, v) != kind.surface ||
                    first(u, v - 1) != kind.surface || first(u, v + 1) != kind.surface)
                    continue;
                const Color32 c = shown(u, v);
                EXPECT_TRUE(kind.looks(c)) << "cell " << u << ", " << v << ": " << int(c.r) << " " << int(c.g) << " "
                                           << int(c.b);
                ++checked;
            }
        // Without this a kind of ground that has no suitable cell would pass unchecked.
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
}  // namespace Korv
