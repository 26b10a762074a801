/*
 * Takes downloaded archives through their whole life on a real disk: unpacking into the cache,
 * loading back as texts and sprites, saving the record, replacing a language and deleting. Extract
 * writes the files the manifest names and returns a language record holding their hashes; Load
 * later checks the files against those hashes before it hands out an asset. The failure tests
 * damage one stage at a time and check the error text or the logged warnings. The fixture gives
 * each test its own data folder with a sentinel file beside the cache, which shows whether hostile
 * names, paths or links reached past the cache folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "content/assets/AssetArchive.h"
#include "content/assets/AssetCacheFiles.h"
#include "content/assets/DownloadedAsset.h"
#include "content/assets/DownloadedAssetLanguage.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAssets.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "support/assets/AssetFixtures.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Packed as red, green, blue, alpha from the highest byte down, so Red has 0xFF in the top byte
// and full alpha in the lowest.
constexpr std::uint32_t Red = 0xFF0000FF, Green = 0x00FF00FF, Blue = 0x0000FFFF, White = 0xFFFFFFFF;

// 512 x 256, cut 4 x 2: the top row red, green, blue, white from the left;
// the bottom row the same colours at half alpha.
std::string SheetPng() {
    return BuildPng(512, 256, [](int x, int y) {
        const std::uint32_t colours[] = {Red, Green, Blue, White};
        // Columns are 128 pixels wide, so x from 0 to 511 gives an index from 0 to 3. A wider
        // picture would read past the four colours.
        std::uint32_t c = colours[x / 128];
        // Clears the alpha byte and sets it to 0x80, so Red 0xFF0000FF becomes 0xFF000080. Here y
        // counts down from the top of the picture.
        return y < 128 ? c : ((c & 0xFFFFFF00u) | 0x80u);
    });
}

// Several tests lean on these details: the word "Summer" is the one that gets altered, and "Sheet"
// stands first, so it is the image named when a hash is missing.
const std::string kManifest = ManifestJson(
    {{"Title", R"({"Text":"Summer Fair","TextStyleType":"WhiteHeaderSh"})"}},
    {{"Sheet", R"({"ImagePath":"sheet.png","SpriteSheet":{"Rows":2,"Columns":4}})"},
     {"Panel", R"({"ImagePath":"panel.png","Sliced":{"Left":1,"Right":2,"Top":3,"Bottom":4}})"}});

// The fourth entry is deliberately absent from the manifest, to show that unpacking follows the
// manifest and not the archive's own list.
std::vector<ArchiveEntry> GoodEntries() {
    return {{"manifest.json", kManifest}, {"sheet.png", SheetPng()}, {"panel.png", SolidPng(16, 16)},
            {"unused.txt", "not listed by the manifest"}};
}

// Redirects the persistent data folder to a temporary one for each test and captures the log.
// Tests read the reason of a failed extraction from error.
class DownloadedAssetStore : public ::testing::Test {
protected:
    // The data folder must be redirected before anything asks for a cache path. The file planted
    // outside the cache is the sentinel that ExpectNothingOutsideTheCacheTouched reads back.
    DownloadedAssetStore() {
        Paths::SetPersistentDataDir(data.Path());
        FileSystem::CreateDirectories(data / "outside");
        FileSystem::WriteFile(data / "outside/keep.txt", "precious");
    }

    std::shared_ptr<DownloadedAssetLanguage> Extract(const std::string& zip, const std::string& key = "Event1",
                                                     const std::string& language = "en") {
        std::shared_ptr<DownloadedAssetLanguage> result;
        // Without this, a message left by an earlier call could satisfy a check in the next case
        // of a loop.
        error.clear();
        // The returned pointer alone signals the outcome: it stays null when nothing was
        // extracted, and error then holds the reason.
        DownloadedAssetLanguage::TryExtractZip(zip, key, language, result, error);
        return result;
    }

    std::string Folder(const std::string& key = "Event1", const std::string& language = "en") const {
        return DownloadedAssetLanguage::GetAssetPath(key, language);
    }

    // The data folder holds only the cache and the untouched "outside" folder.
    void ExpectNothingOutsideTheCacheTouched() const {
        EXPECT_EQ(FileSystem::ReadFile(data / "outside/keep.txt"), "precious");
        EXPECT_EQ(FileSystem::ListFiles(data / "outside"), std::vector<std::string>{"keep.txt"});
        // No loose file may lie directly in the data folder; a path that climbed too few levels
        // would leave one here.
        EXPECT_TRUE(FileSystem::ListFiles(data.Path()).empty());
        for (const auto& name : FileSystem::ListDirectories(data.Path()))
            EXPECT_TRUE(name == "outside" || name == RequestableAssets::StorageFolderKey) << name;
    }

    // Declared first, so it is ready when the constructor body asks for its path, and it is
    // destroyed after the other members.
    TempFolder data;
    LogCapture log;
    std::string error;
};

}  // namespace

TEST_F(DownloadedAssetStore, AnArchiveUnpacksAndLoadsBackAsSprites) {
    auto language = Extract(BuildZip(GoodEntries()));
    ASSERT_TRUE(language) << error;
    EXPECT_EQ(language->Key, "Event1");
    EXPECT_EQ(language->LanguageISOCode, "en");
    // The expected list is in name order, although the archive holds sheet.png before panel.png.
    EXPECT_EQ(FileSystem::ListFiles(Folder()), (std::vector<std::string>{"manifest.json", "panel.png", "sheet.png"}))
        << "entries the manifest does not name are not unpacked";
    EXPECT_EQ(language->ImageHashes().size(), 2u);

    auto asset = language->Load();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->IsValid());
    TextStyleType style;
    EXPECT_EQ(asset->GetText("Title", style)->Translate(), "Summer Fair");
    EXPECT_EQ(style, TextStyleType::WhiteHeaderSh);

    std::vector<SpritePtr> sheet;
    SpriteSheetDimensions grid;
    ASSERT_TRUE(asset->TryGetSpriteSheet("Sheet", sheet, grid));
    // The manifest says Rows 2 and Columns 4. The 512 x 256 picture therefore splits into 512 / 4
    // = 128 by 256 / 2 = 128 pixels per cell, eight cells in all.
    EXPECT_EQ(grid, (SpriteSheetDimensions{4, 2}));
    ASSERT_EQ(sheet.size(), 8u);
    for (const auto& sprite : sheet) {
        EXPECT_EQ(sprite->Rect().width, 128);
        EXPECT_EQ(sprite->Rect().height, 128);
        EXPECT_EQ(sprite->GetTexture(), sheet[0]->GetTexture()) << "every cell shares the one picture";
        EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
        EXPECT_EQ(sprite->Pivot().x, 0.5f);
        EXPECT_EQ(sprite->Pivot().y, 0.5f);
    }
    // Index 0 is the bottom-left cell, index 4 the left cell of the top row.
    auto colourOf = [](const SpritePtr& s) {
        // Samples five pixels in from the cell's corner, away from the edge to its neighbours. For
        // sheet[6], third cell of the top row, that is x = 256 + 5 and y = 128 + 5, counted from
        // the bottom.
        Color32 c = s->GetTexture()->GetPixel(static_cast<int>(s->Rect().x) + 5, static_cast<int>(s->Rect().y) + 5);
        // Packs the bytes in the order of the colour constants. Each channel is widened to an
        // unsigned 32-bit value first, since 0xFF shifted left by 24 does not fit a signed int.
        return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
    };
    EXPECT_EQ(colourOf(sheet[0]), (Red & 0xFFFFFF00u) | 0x80u);
    EXPECT_EQ(colourOf(sheet[3]), (White & 0xFFFFFF00u) | 0x80u);
    EXPECT_EQ(colourOf(sheet[4]), Red);
    EXPECT_EQ(colourOf(sheet[6]), Blue);

    SpritePtr panel = asset->GetImage("Panel");
    ASSERT_TRUE(panel);
    // The four borders are all different, so a mix-up between the manifest's member order and the
    // engine's would show.
    EXPECT_EQ(panel->Border().left, 1);
    EXPECT_EQ(panel->Border().right, 2);
    EXPECT_EQ(panel->Border().top, 3);
    EXPECT_EQ(panel->Border().bottom, 4);
    EXPECT_EQ(panel->Rect().width, 16) << "an image without a grid is one sprite of the whole picture";
}

TEST_F(DownloadedAssetStore, JpegPicturesLoadToo) {
    const std::string manifest = ManifestJson({}, {{"Photo", R"({"ImagePath":"photo.jpg"})"}});
    // Width and height differ, so swapped dimensions would be noticed. The manifest has no texts,
    // which is allowed as long as the section is there.
    auto language = Extract(BuildZip({{"manifest.json", manifest}, {"photo.jpg", SolidJpeg(40, 30)}}));
    ASSERT_TRUE(language) << error;
    auto asset = language->Load();
    ASSERT_TRUE(asset);
    SpritePtr photo = asset->GetImage("Photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetTexture()->Width(), 40);
    EXPECT_EQ(photo->GetTexture()->Height(), 30);
}

TEST_F(DownloadedAssetStore, AFailedExtractionLeavesNoFolderAndDescribesTheFault) {
    const std::string withImage = ManifestJson({}, {{"Art", R"({"ImagePath":"missing.png"})"}});
    // Puts the path into the JSON without escaping, so it must not contain quotes or backslashes.
    auto manifestNaming = [](const std::string& path) {
        return ManifestJson({}, {{"Art", "{\"ImagePath\":\"" + path + "\"}"}});
    };
    struct Case {
        const char* name;
        std::string zip;
        std::string error;
    };
    const std::string png = SolidPng(4, 4);
    // In the climbing and rooted cases the archive really contains an entry under the dangerous
    // name. The refusal therefore comes from the path itself and not from a missing entry. The
    // size case goes one byte over MaxEntryBytes, the smallest entry that must fail.
    const std::vector<Case> cases = {
        {"manifest only in a sub-folder", BuildZip({{"sub/manifest.json", kManifest}}),
         "InvalidDataError: No 'manifest.json' was found for 'Event1'"},
        {"image not in the archive", BuildZip({{"manifest.json", withImage}}),
         "InvalidDataError: Cannot find image 'missing.png'"},
        {"image path climbing out", BuildZip({{"manifest.json", manifestNaming("../../../outside/keep.txt")},
                                              {"../../../outside/keep.txt", "overwritten"}}),
         "InvalidDataError: Cannot find image '../../../outside/keep.txt'"},
        {"rooted image path", BuildZip({{"manifest.json", manifestNaming("/tmp/x.png")}, {"/tmp/x.png", png}}),
         "InvalidDataError: Cannot find image '/tmp/x.png'"},
        {"image path with a folder", BuildZip({{"manifest.json", manifestNaming("art/x.png")}, {"art/x.png", png}}),
         "FileError: Could not find a part of the path"},
        {"image entry that is a link", BuildZip({{"manifest.json", manifestNaming("x.png")},
                                                 {"x.png", "../../../outside/keep.txt", true}}),
         "InvalidDataError: Entry 'x.png' is a symbolic link"},
        {"manifest entry that is a link", BuildZip({{"manifest.json", "/etc/passwd", true}}),
         "InvalidDataError: Entry 'manifest.json' is a symbolic link"},
        {"not a zip archive", "PK\x03\x04 but nothing more", "InvalidDataError: Cannot open the archive"},
        {"unparsable manifest", BuildZip({{"manifest.json", R"({"Texts":{}})"}}),
         "InvalidDataError: Cannot find 'Images' in AssetManifest json"},
        {"entry unpacking beyond the size limit",
         BuildZip({{"manifest.json", manifestNaming("big.png")},
                   {"big.png", std::string(AssetArchive::MaxEntryBytes + 1, '\0')}}),
         "InvalidDataError: Entry 'big.png'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Extract(c.zip));
        // rfind with position 0 can only match at the start, so this is a prefix test. The rest of
        // the message is free to carry further detail.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // The cases share one key and language, so a folder left behind by one of them would also
        // disturb the next.
        EXPECT_FALSE(FileSystem::Exists(Folder()));
        ExpectNothingOutsideTheCacheTouched();
    }
}

TEST_F(DownloadedAssetStore, NamesThatCannotBeCacheFoldersAreRefusedBeforeTouchingTheDisk) {
    const std::string zip = BuildZip(GoodEntries());
    // Covers parent steps, separators, empty names, a space, a character outside ASCII and 65
    // characters, one more than the longest accepted name. The bad part is sometimes the key and
    // sometimes the language, because both become folder names.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"../outside", "en"}, {"..", "en"}, {"a/b", "en"}, {"", "en"}, {std::string(65, 'k'), "en"},
        {"Event1", "../../outside"}, {"Event1", "e n"}, {"Event1", ""}, {"Ev\xc3\xa9nt", "en"}};
    for (const auto& [key, language] : names) {
        SCOPED_TRACE(key + " / " + language);
        EXPECT_FALSE(Extract(zip, key, language));
        EXPECT_NE(error.find("cannot name a cache folder"), std::string::npos) << error;
        // Deleting takes the same names, so it has to refuse them as well; "../outside" must not
        // remove the sentinel folder.
        DownloadedAssetLanguage::Delete(key, language);
    }
    // Not even the storage folder exists, which shows that the names are checked before the first
    // directory is created.
    EXPECT_FALSE(FileSystem::Exists(RequestableAssets::StorageFolder()));
    ExpectNothingOutsideTheCacheTouched();
    EXPECT_TRUE(Extract(zip, std::string(64, 'k'), "pt-BR_x")) << "64 characters of the allowed set are fine";
}

TEST_F(DownloadedAssetStore, AKeyFolderThatIsALinkIsNeitherWrittenThroughNorFollowedWhenDeleted) {
    FileSystem::CreateDirectories(RequestableAssets::StorageFolder());
    // The link takes the place of the key folder, so the path for Event1 and "en" really leads to
    // outside/en. If it cannot be made, the rest of the test would prove nothing, hence ASSERT.
    ASSERT_EQ(::symlink((data / "outside").c_str(), (RequestableAssets::StorageFolder() + "/Event1").c_str()), 0);
    // What the failed extraction's clean-up would reach through the link.
    FileSystem::CreateDirectories(data / "outside/en");
    FileSystem::WriteFile(data / "outside/en/other.txt", "also precious");
    EXPECT_FALSE(Extract(BuildZip(GoodEntries())));
    EXPECT_NE(error.find("Not a folder inside the cache"), std::string::npos) << error;
    // An explicit delete must stop at the link too, not only the clean-up after a failed
    // extraction.
    DownloadedAssetLanguage::Delete("Event1", "en");
    EXPECT_EQ(FileSystem::ReadFile(data / "outside/en/other.txt"), "also precious");
    // Takes the planted folder away before the helper compares the contents of "outside" with
    // keep.txt alone.
    AssetCacheFiles::DeleteTree(data / "outside/en");
    ExpectNothingOutsideTheCacheTouched();

    // A link inside a language folder goes, its target stays.
    ASSERT_TRUE(Extract(BuildZip(GoodEntries()), "Event2"));
    ASSERT_EQ(::symlink((data / "outside").c_str(), (Folder("Event2") + "/link").c_str()), 0);
    DownloadedAssetLanguage::Delete("Event2", "en");
    EXPECT_FALSE(FileSystem::Exists(Folder("Event2")));
    ExpectNothingOutsideTheCacheTouched();

    // This time the path handed to DeleteTree is itself a link. Whatever happens to the link, the
    // sentinel behind it must survive.
    AssetCacheFiles::DeleteTree(RequestableAssets::StorageFolder() + "/Event1");
    ExpectNothingOutsideTheCacheTouched();
}

TEST_F(DownloadedAssetStore, ChangedMissingOrUnreadableFilesFailTheLoad) {
    struct Case {
        const char* name;
        // Runs after the extraction, because it edits the unpacked files.
        std::function<void()> damage;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"one character of the manifest changed",
         [&] {
             std::string text = FileSystem::ReadFile(Folder() + "/manifest.json");
             // The manifest stays valid JSON and reads "Wummer Fair", so only the stored hash can
             // reveal the change.
             text[text.find("Summer")] = 'W';
             FileSystem::WriteFile(Folder() + "/manifest.json", text);
         },
         {"Manifest manifest hashcode does not match: ", "Failed to load manifest for LoadedAsset"}},
        {"manifest deleted", [&] { FileSystem::DeleteFile(Folder() + "/manifest.json"); },
         {"Manifest path does not exist: ", "Failed to load manifest for LoadedAsset"}},
        {"image changed",
         [&] { FileSystem::WriteFile(Folder() + "/panel.png", SolidPng(16, 16, Green)); },
         {"Image hashcode does not match: ", "Failed to load images for LoadedAsset"}},
        {"image deleted", [&] { FileSystem::DeleteFile(Folder() + "/sheet.png"); },
         {"Image path does not exist: ", "Failed to load images for LoadedAsset"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unpacks again over the folder the previous case damaged, so each case starts from
        // complete files and a fresh record.
        auto language = Extract(BuildZip(GoodEntries()));
        ASSERT_TRUE(language) << error;
        c.damage();
        // Cleared after the damage and just before Load, so the warnings checked below come from
        // this load alone.
        log.Clear();
        EXPECT_FALSE(language->Load());
        for (const auto& w : c.warnings) EXPECT_TRUE(log.Contains(LogLevel::Warning, w)) << w;
    }
}

TEST_F(DownloadedAssetStore, PicturesThatCannotBeHeldFailTheLoadWithTheExceptionWarning) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // The last case rewrites 8 bytes at offset 16 of a PNG, where the header keeps width and
    // height as big-endian numbers: 0x2000 is 8192 and 0x1000 is 4096. The string is built with an
    // explicit length because it contains zero bytes, which would otherwise end it early.
    const std::vector<Case> cases = {
        {"not a picture", "plain text", "neither a PNG nor a JPEG"},
        {"wider than allowed", SolidPng(9000, 1), "9000 x 1 pixels"},
        // Refused from the header, before the decoder allocates anything.
        {"a header claiming too many pixels",
         SolidPng(4, 4).replace(16, 8, std::string("\x00\x00\x20\x00\x00\x00\x10\x00", 8)), "8192 x 4096 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first picture is fine and only the second is bad, so one bad picture is enough to
        // fail the whole load.
        const std::string manifest = ManifestJson({}, {{"First", R"({"ImagePath":"first.png"})"},
                                                       {"Second", R"({"ImagePath":"second.png"})"}});
        auto language = Extract(
            BuildZip({{"manifest.json", manifest}, {"first.png", SolidPng(8, 8)}, {"second.png", c.bytes}}));
        ASSERT_TRUE(language) << "the store does not decode while unpacking: " << error;
        log.Clear();
        EXPECT_FALSE(language->Load());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "An exception was thrown while loading images: "));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to load images for LoadedAsset"));
    }
    // A grid of more cells than allowed is refused the same way.
    const std::string manifest =
        ManifestJson({}, {{"Sheet", R"({"ImagePath":"s.png","SpriteSheet":{"Rows":100000,"Columns":100000}})"}});
    // 100000 x 100000 is 10,000,000,000 cells, more than a 32-bit integer can hold, so the count
    // needs a wider type before it is compared with the limit.
    auto language = Extract(BuildZip({{"manifest.json", manifest}, {"s.png", SolidPng(8, 8)}}));
    ASSERT_TRUE(language);
    EXPECT_FALSE(language->Load());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cells, more than allowed"));
}

TEST_F(DownloadedAssetStore, ALanguageRecordWithoutItsImageHashIsRefused) {
    auto extracted = Extract(BuildZip(GoodEntries()));
    ASSERT_TRUE(extracted);
    StorageDictionary record = extracted->Serialize();
    // Only the record loses its hashes; the files on disk stay intact. The refusal therefore comes
    // from the missing hash and not from damage.
    record.Set(DownloadedAssetLanguage::ImageHashesKey, OrderedMap<std::string, std::int32_t>{});
    DownloadedAssetLanguage restored(record);
    EXPECT_FALSE(restored.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find cached image hash for image: Sheet"));

    // A record with nothing but a name must still construct, with a default for what is absent.
    StorageDictionary bare;
    bare.Set(DownloadedAssetLanguage::NameKey, std::string("Event1"));
    EXPECT_EQ(DownloadedAssetLanguage(bare).ManifestHash(), -1) << "no stored hash reads as -1";
}

TEST_F(DownloadedAssetStore, RecordsSurviveTheSaveAndLoadInThePreferredLanguageFirst) {
    auto english = Extract(BuildZip(GoodEntries()), "Event1", "en");
    const std::string germanManifest = ManifestJson({{"Title", R"({"Text":"Sommerfest"})"}}, {});
    auto german = Extract(BuildZip({{"manifest.json", germanManifest}}), "Event1", "de");
    ASSERT_TRUE(english && german);
    const DateTime expiry(2030, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    DownloadedAsset asset(english, expiry);
    asset.AddLanguage(german);
    // One day earlier than the stored date, so the call must change nothing.
    asset.ExtendExpirationDate(expiry.AddDays(-1));
    EXPECT_EQ(asset.ExpirationDateTime, expiry) << "only a later expiration wins";

    // Goes through Serialize and back, so the checks below see only what the record keeps: key,
    // expiration, both languages and their hashes.
    DownloadedAsset restored(asset.Serialize());
    EXPECT_EQ(restored.Key, "Event1");
    EXPECT_EQ(restored.ExpirationDateTime, expiry);
    EXPECT_TRUE(restored.HasLanguage("en"));
    EXPECT_TRUE(restored.HasLanguage("de"));
    EXPECT_EQ(restored.Languages().At("en")->ManifestHash(), english->ManifestHash());

    TextStyleType style;
    EXPECT_EQ(restored.Load(std::string("de"))->GetText("Title", style)->Translate(), "Sommerfest");
    // "en" was given to the constructor and "de" added later, so "en" is first after the round
    // trip as well. The order of languages has to survive saving for this fallback to hold.
    EXPECT_EQ(restored.Load(std::string("fr"))->GetText("Title", style)->Translate(), "Summer Fair")
        << "an unstored preference falls back to the first stored language";

    restored.Delete();
    EXPECT_FALSE(FileSystem::Exists(Folder("Event1", "en")));
    EXPECT_FALSE(FileSystem::Exists(Folder("Event1", "de")));
    EXPECT_TRUE(FileSystem::IsDirectory(RequestableAssets::StorageFolder() + "/Event1"))
        << "the emptied key folder waits for the owner's sweep";
}

TEST_F(DownloadedAssetStore, ReplacingALanguageKeepsTheFilesJustUnpacked) {
    auto first = Extract(BuildZip(GoodEntries()));
    ASSERT_TRUE(first);
    DownloadedAsset asset(first, DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    const std::string updated = ManifestJson({{"Title", R"({"Text":"Autumn Fair"})"}}, {});
    // Same key and language as the first extraction, so it unpacks into the same folder while the
    // first record is still in use.
    auto second = Extract(BuildZip({{"manifest.json", updated}}));
    ASSERT_TRUE(second);
    // Replaces the "en" entry. The old record must be dropped without deleting its folder, which
    // now holds the new files. The old record could not stay either, because its manifest hash no
    // longer fits the file.
    asset.AddLanguage(second);
    auto loaded = asset.Load(std::string("en"));
    ASSERT_TRUE(loaded) << "the replaced entry shared the folder; it must not be deleted";
    TextStyleType style;
    EXPECT_EQ(loaded->GetText("Title", style)->Translate(), "Autumn Fair");
}
