#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Generator.h"
#include "Png.h"
#include "support/storage/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
    return out;
}

}  // namespace

// The committed pictures are exactly what the generator paints from the
// committed balancing file: a hand-edited or stale picture fails here. To
// fix it, regenerate (cmake --build build --target art) and commit the result.
TEST(ArtGenerator, RegeneratingGivesTheCommittedFilesByteForByte) {
    const fs::path committed = fs::path(HF_DATA_DIR) / "Art";
    Korv::Testing::TempFolder out;
    ArtGen::ArtSet art = ArtGen::Generate(std::string(HF_DATA_DIR) + "/korv5.objects.properties");
    // Hand-made pictures are the artist's: the test folder lists them too.
    if (fs::exists(committed / "handmade.txt")) fs::copy_file(committed / "handmade.txt", fs::path(out.Path()) / "handmade.txt");
    ArtGen::WriteArt(art, out.Path());
    std::set<std::string> handmade;
    for (const auto& h : ArtGen::ReadHandmade(committed.string())) handmade.insert(h.name + ".png");

    std::set<std::string> fresh = FilesBelow(out.Path()), shipped = FilesBelow(committed);
    for (const std::string& f : fresh) EXPECT_TRUE(shipped.count(f)) << f << " is generated but not committed";
    for (const std::string& f : shipped)
        EXPECT_TRUE(fresh.count(f) || handmade.count(f)) << f << " is committed but no longer generated";
    int differing = 0;
    for (const std::string& f : fresh) {
        if (!shipped.count(f) || handmade.count(f)) continue;
        if (Bytes(fs::path(out.Path()) / f) != Bytes(committed / f)) {
            ADD_FAILURE() << f << " differs from what the generator paints";
            if (++differing > 10) break;
        }
    }
}

TEST(ArtGenerator, HandMadePicturesAreNeverOverwrittenAndKeepTheirPivot) {
    Korv::Testing::TempFolder out;
    fs::create_directories(fs::path(out.Path()) / "UI");
    {
        std::ofstream list(fs::path(out.Path()) / "handmade.txt");
        list << "# drawn by hand\nUI/Crane 0.25 0.75\n";
        std::ofstream(fs::path(out.Path()) / "UI/Crane.png") << "artist's file";
    }
    ArtGen::ArtSet art;
    art.AddFixed("UI", "UI/Crane", ArtGen::Canvas(4, 4));
    art.AddFixed("UI", "UI/WaitIcon", ArtGen::Canvas(4, 4));
    ArtGen::WriteArt(art, out.Path());
    std::ifstream kept(fs::path(out.Path()) / "UI/Crane.png");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "artist's file");
    EXPECT_TRUE(fs::exists(fs::path(out.Path()) / "UI/WaitIcon.png"));
    std::ifstream manifest(fs::path(out.Path()) / "sprites.json");
    std::string m((std::istreambuf_iterator<char>(manifest)), std::istreambuf_iterator<char>());
    EXPECT_NE(m.find("\"UI/Crane\": {\"pivot\": [0.2500, 0.7500]}"), std::string::npos) << m;
}

TEST(ArtGenerator, PaletteAndTrueColourPicturesEncodeTheSamePixelsEveryTime) {
    // Few colours: a palette picture; many: RGBA. Both encode reproducibly.
    ArtGen::Canvas flat(16, 8), rich(64, 64);
    flat.FillRect(0, 0, 8, 8, ArtGen::Rgba::Hex(0xff0000));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) rich.Set(x, y, {x / 63.0f, y / 63.0f, 0.5f, 1});
    auto a = ArtGen::EncodePng(flat.ToRgba8(), 16, 8), b = ArtGen::EncodePng(rich.ToRgba8(), 64, 64);
    ASSERT_GT(a.size(), 33u);
    EXPECT_EQ(a[25], 3) << "colour type: palette";
    EXPECT_EQ(b[25], 6) << "colour type: RGBA";
    EXPECT_EQ(a, ArtGen::EncodePng(flat.ToRgba8(), 16, 8));
    EXPECT_EQ(b, ArtGen::EncodePng(rich.ToRgba8(), 64, 64));
}

TEST(ArtGenerator, PolygonEdgesAreAntiAliasedAndInteriorsSolid) {
    ArtGen::Canvas c(10, 10);
    // A square from x 2.5 to 7.5: edge columns half covered, inside full.
    c.FillPolygon({{2.5f, 2}, {7.5f, 2}, {7.5f, 8}, {2.5f, 8}}, ArtGen::Rgba(1, 1, 1, 1));
    EXPECT_NEAR(c.At(2, 5).a, 0.5f, 0.01f);
    EXPECT_NEAR(c.At(5, 5).a, 1.0f, 1e-6f);
    EXPECT_NEAR(c.At(7, 5).a, 0.5f, 0.01f);
    EXPECT_EQ(c.At(0, 5).a, 0.0f);
    EXPECT_EQ(c.At(5, 9).a, 0.0f);
}
