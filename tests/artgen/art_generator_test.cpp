#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Backgrounds.h"
#include "Painters.h"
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
    // The avatar bundle the backend stand-in serves, likewise.
    EXPECT_TRUE(ArtGen::AvatarBundle() == Bytes(fs::path(HF_DATA_DIR) / "Backend/Downloadables/avatarsAndroid"))
        << "Backend/Downloadables/avatarsAndroid differs from what the generator paints";
}

// The islands' background pictures, likewise, and no picture that no layout
// lists. Under the sanitizers the painting is slow, so there only the first
// island's pictures are painted again.
TEST(ArtGenerator, RegeneratingGivesTheCommittedBackgroundsByteForByte) {
    const fs::path committed = fs::path(HF_DATA_DIR) / "IslandSetups";
    Korv::Testing::TempFolder layouts, out;
    for (const auto& e : fs::directory_iterator(committed)) {
        if (e.path().extension() != ".json") continue;
#if defined(__SANITIZE_ADDRESS__)
        if (e.path().filename() != "Island01.json") continue;
#endif
        fs::copy_file(e.path(), fs::path(layouts.Path()) / e.path().filename());
    }
    const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    const std::vector<std::string> painted = ArtGen::WriteBackgrounds(layouts.Path(), out.Path(), static_cast<int>(cores));
    ASSERT_FALSE(painted.empty());
    for (const std::string& name : painted) {
        ASSERT_TRUE(fs::exists(committed / name)) << name << " is listed by its layout but not committed";
        EXPECT_TRUE(Bytes(fs::path(out.Path()) / name) == Bytes(committed / name))
            << name << " differs from what the generator paints";
    }
#if !defined(__SANITIZE_ADDRESS__)
    const std::set<std::string> listed(painted.begin(), painted.end());
    for (const auto& e : fs::directory_iterator(committed))
        if (e.path().extension() == ".jpg") {
            EXPECT_TRUE(listed.count(e.path().filename().string())) << e.path().filename() << " is listed by no layout"; }
#endif
}

// Each cell is painted in its own ground where the island view lays the
// picture: the cell's centre in its ground's colour, the sea beyond.
TEST(ArtGenerator, ABackgroundPaintsEachCellInItsGroundUnderTheCell) {
    const ArtGen::IslandLayout layout = ArtGen::ParseLayout(
        "Tiny.json", R"({"size": {"u": 2, "v": 2}, "cells": ["GW", "SN"], "xBackgroundImages": 1,
                         "backgroundImages": ["Tiny_Background_00.jpg"]})");
    const std::vector<std::uint8_t> rgb = ArtGen::PaintBackground(layout, 0);
    ASSERT_EQ(rgb.size(), 1024u * 1024u * 3u);
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * 1024 + x) * 3];
        return ArtGen::Rgba(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    // The picture's top-left lies 50 x (2 + 12) left of and 300 above the
    // grid's origin, the top corner of cell (0, 0); a cell's centre is 25
    // below its top corner, which moves 50 right and 25 down per u.
    struct Case {
        int u, v;
        const char* ground;
    };
    for (const Case& c : {Case{0, 0, "Grass"}, Case{1, 0, "Water"}, Case{0, 1, "Sand"}, Case{1, 1, "Snow"}}) {
        SCOPED_TRACE(c.ground);
        const int x = 700 + 50 * (c.u - c.v), y = 300 + 25 * (c.u + c.v) + 25;
        const ArtGen::Rgba painted = at(x, y), base = ArtGen::GroundLook(c.ground).base;
        EXPECT_NEAR(painted.r, base.r, 0.14f);
        EXPECT_NEAR(painted.g, base.g, 0.14f);
        EXPECT_NEAR(painted.b, base.b, 0.14f);
    }
    const ArtGen::Rgba sea = at(40, 40);
    EXPECT_GT(sea.b, sea.r + 0.3f) << "the open sea, deep blue";
    EXPECT_THROW(ArtGen::ParseLayout("Bad.json", R"({"xBackgroundImages": 0})"), std::runtime_error);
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
