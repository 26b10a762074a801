// Packaged pictures are size-checked from their header before decoding, as
// downloaded ones are: a header may claim any size; they are decoded when
// first used.
#include <gtest/gtest.h>

#include "content/assets/ArtLibrary.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "support/storage/TempFolder.h"
#include "support/assets/AssetFixtures.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

TEST(ArtLibraryPictures, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    TempFolder art;
    FileSystem::WriteFile(art / "Small.png", SolidPng(4, 4));
    // The IHDR width and height of a 4 x 4 PNG, made to claim 60000 x 60000.
    FileSystem::WriteFile(art / "Huge.png",
                          SolidPng(4, 4).replace(16, 8, std::string("\x00\x00\xEA\x60\x00\x00\xEA\x60", 8)));
    FileSystem::WriteFile(art / "Text.png", "not a picture");
    ArtLibrary library(art.Path());
    LogCapture log;
    ASSERT_TRUE(library.Get("Small"));
    EXPECT_EQ(library.Get("Small")->GetTexture()->Width(), 4);
    EXPECT_FALSE(library.Get("Huge"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is 60000 x 60000 pixels, more than allowed"));
    EXPECT_FALSE(library.Get("Text"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "neither a PNG nor a JPEG"));
}

// A picture is decoded when its pixels are first used, so one whose pixels
// are cut off after a sound header is reported then, and shows nothing.
TEST(ArtLibraryPictures, APictureIsDecodedWhenItsPixelsAreFirstUsed) {
    TempFolder art;
    FileSystem::WriteFile(art / "Small.png", SolidPng(4, 4));
    FileSystem::WriteFile(art / "Cut.png", SolidPng(6, 5).substr(0, 33));
    ArtLibrary library(art.Path());
    LogCapture log;
    const SpritePtr small = library.Get("Small"), cut = library.Get("Cut");
    ASSERT_TRUE(small && cut);
    EXPECT_EQ(cut->GetTexture()->Width(), 6);
    EXPECT_EQ(cut->GetTexture()->Height(), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(small->GetTexture()->GetPixel(3, 3).a, 255);
    EXPECT_EQ(cut->GetTexture()->GetPixel(3, 3).a, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load texture Cut"));
}

}  // namespace
