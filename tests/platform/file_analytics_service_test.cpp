// The analytics file: one JSON line per call read back in order, escapes
// that keep typed text inside its line, the one-second flush on the device
// clock, flush on pause, rotation at the size limit, and the switch-off
// after a write failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/AnalyticsServiceDriver.h"
#include "platform/FileAnalyticsService.h"

namespace Korv {
namespace {

// Splits a file at its newlines. A missing file gives no lines, and a newline at the very end adds
// no empty one: "a\nb\n" gives "a" and "b".
std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    if (!FileSystem::Exists(path)) return lines;
    const std::string text = FileSystem::ReadFile(path);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // With no newline left, end is npos and the length is far too large; substr cuts it to
        // what remains of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;  // a line cut short by a failed write
        start = end + 1;
    }
    return lines;
}

// Gives each test its own folder, named after the process and the test so that parallel runs don't
// meet, and a device clock that moves only when the test advances it. The clock is declared before
// the scope that installs it: members are destroyed in reverse, so it is uninstalled before it
// goes away.
class FileAnalyticsServiceTest : public ::testing::Test {
protected:
    FileAnalyticsServiceTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("hf_analytics_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          clockScope_(clock) {
        // A run that was killed never reached the destructor, and its files would add lines to the
        // counts if the process number came up again.
        std::filesystem::remove_all(folder_);
    }
    ~FileAnalyticsServiceTest() override { std::filesystem::remove_all(folder_); }

    std::string Folder() const { return folder_.string(); }

    ManualDeviceClock clock;

private:
    std::filesystem::path folder_;
    ScopedDeviceClock clockScope_;
};

TEST_F(FileAnalyticsServiceTest, EveryKindIsOneLineInOrder) {
    {
        FileAnalyticsService service(Folder());
        const AnalyticsParameter params[] = {{"level", std::int64_t{14}}, {"island_name", "Island01"}};
        service.LogEvent("level_up", params);
        // A tick is 100 ns, so 15,000 of them are 1.5 ms. The later lines carry .001, which shows
        // that the stamp drops the fraction instead of rounding it up to .002.
        clock.Advance(TimeSpan::FromTicks(15'000));  // 1.5 ms
        service.SetUserProperty("abgroup_device", "_3B_");
        service.SetUserId("player-1");
        service.SetAnalyticsCollectionEnabled(true);
        service.SetCurrentScreen("shop", "ShopPopup");
        const AnalyticsParameter appParams[] = {{"fb_content_id", "Gold"}};
        service.LogAppEvent("fb_mobile_spent_credits", 25.0f, appParams);
        service.Flush();
        EXPECT_EQ(service.FilePath(), Folder() + "/Analytics/analytics.jsonl");
    }
    EXPECT_EQ(FileLines(Folder() + "/Analytics/analytics.jsonl"),
              (std::vector<std::string>{
                  R"({"t":"2021-06-01T12:00:00.000Z","kind":"event","name":"level_up","params":{"level":14,"island_name":"Island01"}})",
                  R"({"t":"2021-06-01T12:00:00.001Z","kind":"user_property","name":"abgroup_device","value":"_3B_"})",
                  R"({"t":"2021-06-01T12:00:00.001Z","kind":"user_id","value":"player-1"})",
                  R"({"t":"2021-06-01T12:00:00.001Z","kind":"collection","enabled":true})",
                  R"({"t":"2021-06-01T12:00:00.001Z","kind":"screen","name":"shop","class":"ShopPopup"})",
                  R"({"t":"2021-06-01T12:00:00.001Z","kind":"app_event","name":"fb_mobile_spent_credits","value_to_sum":25.0,"params":{"fb_content_id":"Gold"}})"}));
}

TEST_F(FileAnalyticsServiceTest, TypedTextCannotBreakOrForgeALine) {
    // Holds a quote, a backslash, line breaks, a tab, a control byte and DEL, then the beginning
    // of a second record that would stand on a line of its own if the newline got through raw. The
    // letter g and the brace end the two hex escapes, as neither is a hex digit.
    const std::string hostile = "a\"b\\c\nd\re\tf\x01g\x7f}\n{\"kind\":\"user_id\"";
    {
        // There is no Flush in this block: the service is destroyed at its end, and both lines
        // must have reached the file by then.
        FileAnalyticsService service(Folder());
        // The text is used as a value and as a key, and below as the event's name, since each of
        // them is written into the line.
        const AnalyticsParameter params[] = {{"email", hostile}, {hostile, std::int64_t{1}}};
        service.LogEvent(hostile, params);
        service.SetUserProperty(hostile, hostile);
    }
    const auto lines = FileLines(Folder() + "/Analytics/analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        // Only printable ASCII passes. Where char is signed, bytes from 0x80 up are negative and
        // fail the first comparison; where it is unsigned they fail the second.
        for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << static_cast<int>(c);
    }
    // Reading the line back shows that the escapes lose nothing. The object pointer refers into
    // this value, so the value has to stay alive for the checks.
    JsonValue event = Json::Deserialize(lines[0]);
    const JsonObject* object = event.Get<JsonObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(*object->Find("kind"), JsonValue("event"));
    EXPECT_EQ(*object->Find("name"), JsonValue(hostile));
    EXPECT_EQ(*object->Find("params")->Get<JsonObject>()->Find("email"), JsonValue(hostile));
    EXPECT_EQ(*Json::Deserialize(lines[1]).Get<JsonObject>()->Find("value"), JsonValue(hostile));
}

TEST_F(FileAnalyticsServiceTest, LinesReachTheFileOnceTheOldestIsASecondOld) {
    // The age of the oldest waiting line decides. At 999 ms Update hands over nothing; at 1000 ms
    // it hands over both lines, though "b" is only 400 ms old.
    FileAnalyticsService service(Folder());
    service.SetUserId("a");
    clock.Advance(TimeSpan::FromMilliseconds(600));
    service.SetUserId("b");
    clock.Advance(TimeSpan::FromMilliseconds(399));
    service.Update();
    // Nothing handed over yet: the file does not even exist.
    EXPECT_FALSE(FileSystem::Exists(service.FilePath()));
    clock.Advance(TimeSpan::FromMilliseconds(1));
    service.Update();
    service.Flush();  // waits for the writer only; the buffer was handed over already
    EXPECT_EQ(FileLines(service.FilePath()).size(), 2u);
}

TEST_F(FileAnalyticsServiceTest, PauseAndQuitFlushThroughTheDriver) {
    FileAnalyticsService service(Folder());
    // The installed service is process-wide and this one is a local, so the previous one is kept
    // here and put back at the end.
    LocalAnalyticsService* previous = LocalAnalyticsServices::Install(&service);
    {
        Engine engine;
        AnalyticsServiceDriver::Create();
        engine.Advance(1.0 / 60);
        service.SetUserId("before-pause");
        // The test never calls Flush itself, and its two frames come to only 1/30 s, so the
        // one-second rule can't be what writes the line. It has to be the pause.
        engine.SetPaused(true);
        EXPECT_EQ(FileLines(service.FilePath()).size(), 1u);
        engine.SetPaused(false);
        service.SetUserId("before-quit");
        engine.Quit();
        engine.Advance(1.0 / 60);
        EXPECT_EQ(FileLines(service.FilePath()).size(), 2u);
    }
    LocalAnalyticsServices::Install(previous);
}

TEST_F(FileAnalyticsServiceTest, AFullFileMovesAsideKeepingOneOlder) {
    FileAnalyticsService service(Folder(), 300);
    const auto write = [&](int from, int to) {
        for (int i = from; i < to; ++i) service.SetUserId("user-" + std::to_string(i));
        service.Flush();
    };
    // Each line is 67 bytes: four fit in 300.
    write(0, 6);
    // Four lines take 268 bytes and a fifth would make 335, over the limit. So user-0 to user-3
    // move aside, and user-4 and user-5 begin the new file.
    EXPECT_EQ(FileLines(service.OlderFilePath()).size(), 4u);
    EXPECT_EQ(FileLines(service.FilePath()).size(), 2u);
    // user-6 and user-7 fill the current file up to four lines. user-8 moves it aside, replacing
    // the older file with user-0 to user-3, and user-8 and user-9 remain in the current one.
    write(6, 10);
    const auto older = FileLines(service.OlderFilePath());
    const auto current = FileLines(service.FilePath());
    ASSERT_EQ(older.size(), 4u);
    EXPECT_NE(older[0].find("user-4\""), std::string::npos);
    ASSERT_EQ(current.size(), 2u);
    EXPECT_NE(current[1].find("user-9\""), std::string::npos);
    EXPECT_LE(FileSystem::FileSize(service.FilePath()), 300);
}

TEST_F(FileAnalyticsServiceTest, AWriteFailureWarnsOnceAndSwitchesTheFileOff) {
    FileAnalyticsService service(Folder());
    LogCapture log;
    {
        // The hook returns the error number for an operation, with 0 letting it go ahead. Only
        // writes fail here, as on a full disk, and only until the end of this block.
        FileSystem::ScopedFailureHook full([](FileOp op, const std::string&) { return op == FileOp::Write ? ENOSPC : 0; });
        service.SetUserId("a");
        service.Flush();
        service.SetUserId("b");
        service.Flush();
    }
    EXPECT_FALSE(service.IsWriting());
    // Writes would work again from here on, so the missing "c" shows that the service stays off
    // and doesn't merely fail again.
    service.SetUserId("c");
    service.Flush();
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Analytics are no longer written"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The file may be missing or hold a piece of an earlier line; either is accepted as long as
    // "c" is not in it.
    for (const std::string& line : FileLines(service.FilePath())) EXPECT_EQ(line.find("\"c\""), std::string::npos);
}

TEST(FileAnalyticsStamp, MillisecondsInUtc) {
    // Fields are padded with zeros to a fixed width: 7 ms becomes 007, and in the next case the
    // year 999 becomes 0999.
    EXPECT_EQ(FileAnalyticsService::FormatStamp(DateTime(2021, 6, 1, 12, 0, 0, 7, DateTimeKind::Utc)),
              "2021-06-01T12:00:00.007Z");
    EXPECT_EQ(FileAnalyticsService::FormatStamp(DateTime(999, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc)),
              "0999-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace Korv
