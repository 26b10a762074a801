// The headless clock's file: written aside and renamed, read back as the
// start of the next run (a scripted run keeps it even when it is earlier
// than the wall clock).
#include <gtest/gtest.h>

#include "core/FileSystem.h"
#include "game/VirtualClock.h"
#include "support/storage/TempFolder.h"

using namespace Korv;

namespace {

TEST(VirtualClockFile, AStoredStopStartsTheNextRunAndNoTemporaryFileIsLeft) {
    Testing::TempFolder folder;
    const DateTime wall(2026, 12, 28, 12, 0, 0, DateTimeKind::Utc);
    const DateTime earlier = wall - TimeSpan::FromDays(3);
    const DateTime later = wall + TimeSpan::FromDays(3);
    EXPECT_EQ(VirtualClock::StartTime(folder.Path(), wall), wall) << "nothing stored";

    VirtualClock::Store(folder.Path(), later);
    EXPECT_EQ(VirtualClock::StartTime(folder.Path(), wall), later);
    VirtualClock::Store(folder.Path(), earlier);
    EXPECT_EQ(VirtualClock::StartTime(folder.Path(), wall), wall) << "a run goes on from now";
    EXPECT_EQ(VirtualClock::StartTime(folder.Path(), wall, true), earlier) << "a script goes on from its stop";
    EXPECT_FALSE(FileSystem::Exists(folder / (std::string(VirtualClock::FileName) + ".tmp")));

    for (const char* damaged : {"", "soon\n", "-5\n", "999999999999999999999\n"}) {
        FileSystem::WriteFile(folder / VirtualClock::FileName, damaged);
        EXPECT_EQ(VirtualClock::StartTime(folder.Path(), wall, true), wall) << damaged;
    }
}

}  // namespace
