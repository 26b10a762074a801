// harborfell-artgen: paints the game's placeholder art.
//
//   harborfell-artgen [--data DIR] [--out DIR] [--sheet FILE] [--prune]
//
// It also paints the islands' background pictures that the layouts in
// DIR/IslandSetups list, next to them.
//
// --data names the folder holding "korv5.objects.properties" (default: the
// source tree's data/), --out the art folder (default: DIR/Art), --sheet the
// contact sheet (none unless asked for: the `art` target writes one into the
// build folder, never into the source tree).
// --prune deletes generated-looking files in the art folder that the current
// set no longer has (pictures, and background JPEGs no layout lists).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "Backgrounds.h"
#include "ContactSheet.h"
#include "Generator.h"
#include "Painters.h"
#include "Png.h"

#ifndef HF_SOURCE_DIR
#define HF_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string dataDir = std::string(HF_SOURCE_DIR) + "/data";
    std::string outDir, sheet;
    bool prune = false;
    std::string group;  // --group PREFIX: a sheet of those groups only (a look at one family)
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "harborfell-artgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--data") dataDir = next();
        else if (a == "--out") outDir = next();
        else if (a == "--sheet") sheet = next();
        else if (a == "--prune") prune = true;
        else if (a == "--group") group = next();
        else {
            std::fprintf(stderr, "usage: harborfell-artgen [--data DIR] [--out DIR] [--sheet FILE] [--group PREFIX] [--prune]\n");
            return 2;
        }
    }
    if (outDir.empty()) outDir = dataDir + "/Art";
    auto start = std::chrono::steady_clock::now();
    try {
        ArtGen::ArtSet art = ArtGen::Generate(dataDir + "/korv5.objects.properties");
        auto written = ArtGen::WriteArt(art, outDir);
        if (prune) {
            std::set<std::string> keep(written.begin(), written.end());
            for (const auto& entry : fs::recursive_directory_iterator(outDir)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
                std::string rel = fs::relative(entry.path(), outDir).generic_string();
                if (!keep.count(rel)) {
                    std::printf("removed %s\n", rel.c_str());
                    fs::remove(entry.path());
                }
            }
        }
        // The avatars are no game art: the backend stand-in serves them.
        const std::string avatars = dataDir + "/Backend/Downloadables/avatarsAndroid";
        if (fs::is_directory(fs::path(avatars).parent_path()) && ArtGen::WriteFileIfChanged(avatars, ArtGen::AvatarBundle()))
            std::printf("wrote %s\n", avatars.c_str());
        const std::string layouts = dataDir + "/IslandSetups";
        std::size_t backgrounds = 0;
        if (fs::is_directory(layouts)) {
            const unsigned cores = std::thread::hardware_concurrency();
            const auto painted = ArtGen::WriteBackgrounds(layouts, layouts, static_cast<int>(cores ? std::min(cores, 4u) : 1u));
            backgrounds = painted.size();
            if (prune) {
                std::set<std::string> keep(painted.begin(), painted.end());
                for (const auto& entry : fs::directory_iterator(layouts)) {
                    if (!entry.is_regular_file() || entry.path().extension() != ".jpg") continue;
                    if (!keep.count(entry.path().filename().string())) {
                        std::printf("removed %s\n", entry.path().filename().string().c_str());
                        fs::remove(entry.path());
                    }
                }
            }
        }
        if (!sheet.empty()) {
            ArtGen::Canvas picture =
                ArtGen::BuildContactSheet(art, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", group);
            if (picture.Empty()) {
                std::fprintf(stderr, "harborfell-artgen: no font for the contact sheet\n");
            } else {
                fs::create_directories(fs::path(sheet).parent_path());
                ArtGen::WriteFileIfChanged(sheet,
                                           ArtGen::EncodePng(picture.ToRgba8(), picture.Width(), picture.Height()));
            }
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("harborfell-artgen: %zu pictures in %s, %zu backgrounds (%.1f s)\n", written.size() - 1,
                    outDir.c_str(), backgrounds, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "harborfell-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
