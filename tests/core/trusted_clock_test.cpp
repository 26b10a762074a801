/*
 * Checks a clock that starts from a confirmation, counts play time on top of it and lets a later
 * confirmation replace the result. The first UtcNow() call confirms from storage and the device,
 * then starts a request to the time server, which the tests drive to its end by pumping frames.
 * Regaining focus confirms again and starts another request while the per-run limit allows it. The
 * clock's state is static, so stored data, device values and the server's mode have to be in place
 * before that first call. A separate table covers the parser for HTTP date text.
 */
#include <gtest/gtest.h>

#include "core/services/AntiCheatDateTime.h"
#include "core/HttpDate.h"
#include "core/Log.h"
#include "support/engine/TrustedClockTestSupport.h"

using namespace Korv;
using Korv::Testing::TimeServer;
using Korv::Testing::TrustedClockTest;

namespace {

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

// The confirmation an earlier run left: trusted 10:00 while the device showed
// 11:00 with the given uptime. The device now shows 12:00 plus wallShift.
const DateTime kStoredTrusted = Utc(2021, 6, 1, 10, 0);
// One hour ahead of the trusted time on purpose. A device-based guess adds the wall-clock
// difference to the trusted time, 10:00 + (12:00 - 11:00) = 11:00, so it can be told apart from
// the raw device reading of 12:00.
const DateTime kStoredSystem = Utc(2021, 6, 1, 11, 0);
const DateTime kDeviceNow = Utc(2021, 6, 1, 12, 0);

// One start-up situation and its outcome; the rows fill the fields by position, so a new field
// must go in the same place in each row.
struct StartCase {
    const char* name;
    bool stored;
    // In seconds: 10800 is three hours, which against an uptime of four hours now leaves one hour
    // elapsed.
    std::int64_t storedUptime;
    TimeSpan uptimeNow;
    TimeSpan wallShift;
    bool pluginSupported;
    // Makes the support check itself fail, whereas rebootQueryThrows lets that check pass and
    // fails only the later question about a restart.
    bool pluginThrows;
    bool rebootQueryThrows;
    bool pluginReboot;
    TimestampSource source;
    DateTime expected;
    // nullptr is a claim too: the row then requires that nothing at all is logged.
    const char* loggedError;
};

}  // namespace

// Device is expected only when a confirmation is stored, the plugin is supported and nothing
// points to a restart; the elapsed time then comes from uptime, 4 h - 3 h = 1 h, and a wall clock
// moved by a day has no effect. Otherwise the wall clock decides and the source is Guess. With an
// uptime drop from 3 h to 1 h and a shift of one day, the result is 10:00 + 25 h. In the
// two-minute row uptime would give 100 - 50 = 50 s, but the expected hour comes from the wall
// clock.
TEST_F(TrustedClockTest, StartUpConfirmationTable) {
    const TimeSpan day = TimeSpan::FromDays(1);
    // Columns: stored?, stored uptime, uptime now, wall-clock shift, plugin
    // supported, plugin failing, restart query failing, plugin says restarted.
    const StartCase cases[] = {
        {"fresh install without the plugin", false, 0, TimeSpan::FromHours(5), {}, false, false, false, false,
         TimestampSource::Guess, kDeviceNow, nullptr},
        {"fresh install, plugin failing", false, 0, TimeSpan::FromHours(5), {}, true, true, false, false,
         TimestampSource::Guess, kDeviceNow,
         "[AndroidDeviceTime] Failed to check if device support restart check. Reason: plugin missing"},
        // Never confirmed: the device guess, not "minimum + uptime" near year 1.
        {"fresh install with reboot check, long uptime", false, 0, TimeSpan::FromHours(5), {}, true, false, false,
         false, TimestampSource::Guess, kDeviceNow, nullptr},
        {"no restart, device clock moved a day", true, 10800, TimeSpan::FromHours(4), day, true, false, false, false,
         TimestampSource::Device, kStoredTrusted + TimeSpan::FromHours(1), nullptr},
        {"restart told by the plugin", true, 10800, TimeSpan::FromHours(4), {}, true, false, false, true,
         TimestampSource::Guess, kStoredTrusted + TimeSpan::FromHours(1), nullptr},
        {"restart told by an uptime drop, clock set forward while off", true, 10800, TimeSpan::FromHours(1), day, true,
         false, false, false, TimestampSource::Guess, kStoredTrusted + TimeSpan::FromHours(1) + day, nullptr},
        {"booted less than two minutes ago", true, 50, TimeSpan::FromSeconds(100), {}, true, false, false, false,
         TimestampSource::Guess, kStoredTrusted + TimeSpan::FromHours(1), nullptr},
        {"stored confirmation, no plugin", true, 10800, TimeSpan::FromHours(4), {}, false, false, false, false,
         TimestampSource::Guess, kStoredTrusted + TimeSpan::FromHours(1), nullptr},
        {"restart query failing: the uptime rule decides", true, 10800, TimeSpan::FromHours(4), {}, true, false, true,
         false, TimestampSource::Device, kStoredTrusted + TimeSpan::FromHours(1),
         "[AndroidDeviceTime] Failed to check if device has restarted since last check. Reason: plugin missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one static clock, so its state and the storage are both cleared before
        // the row's own values go in; otherwise the previous row's confirmation would leak into
        // this one.
        AntiCheatDateTime::Reset();
        forever = StorageDictionary();
        if (c.stored) StoreConfirmation(kStoredTrusted, kStoredSystem, c.storedUptime);
        device.SetUtcNow(kDeviceNow + c.wallShift);
        device.SetUptime(c.uptimeNow);
        plugin->supported = c.pluginSupported;
        plugin->throws = c.pluginThrows;
        plugin->rebootThrows = c.rebootQueryThrows;
        plugin->rebooted = c.pluginReboot;
        // With an answering server the source would become Server and hide the start-up decision
        // under test.
        timeServer.SetMode(TimeServer::Mode::Error);

        // Opened before the first UtcNow(), because that call runs the plugin checks whose errors
        // are looked for.
        LogCapture log;
        EXPECT_EQ(AntiCheatDateTime::UtcNow(), c.expected) << AntiCheatDateTime::UtcNow().ToString();
        EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), c.source);
        if (c.loggedError) { EXPECT_TRUE(log.Contains(LogLevel::Error, c.loggedError)); }

        // A failing server changes nothing and logs nothing.
        ASSERT_TRUE(SettleServerRequest());
        EXPECT_EQ(AntiCheatDateTime::UtcNow(), c.expected);
        EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), c.source);
        if (!c.loggedError) { EXPECT_EQ(log.Entries().size(), 0u); }

        // The confirmation was stored, the play time as a float as before.
        auto stored = forever.GetStorageDict(AntiCheatDateTime::StorageKey);
        // The fallback differs from the expected values, so a missing entry fails here instead of
        // passing unnoticed; -1 does the same for the play time, where 0 is the right answer.
        EXPECT_EQ(stored.GetDateTime(AntiCheatDateTime::LastConfirmedDateTimeKey, DateTime::MinValue), c.expected);
        EXPECT_EQ(stored.Get<float>(AntiCheatDateTime::LastConfirmedPlayTimeKey, -1.0f), 0.0f);
    }
}

// The server outranks the device guess even if the clock has to step back, here from 12:00 to
// 11:59.
TEST_F(TrustedClockTest, AServerAnswerReplacesTheTimeEvenWhenEarlier) {
    std::vector<TimestampSource> events;
    // Subscribed before the first UtcNow(), or the Guess event of the start-up confirmation would
    // be missed.
    AntiCheatDateTime::LastConfirmedTimestampUpdateEvent().Add([&](TimestampSource s) { events.push_back(s); });
    timeServer.Answer("Tue, 01 Jun 2021 11:59:00 GMT");  // a minute behind the device
    // The call does not wait for the server: it returns the guess at once, and the answer takes
    // effect only while the request is being settled.
    EXPECT_EQ(AntiCheatDateTime::UtcNow(), kDeviceNow);
    ASSERT_TRUE(SettleServerRequest());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Server);
    EXPECT_EQ(AntiCheatDateTime::UtcNow(), Utc(2021, 6, 1, 11, 59));
    EXPECT_EQ(events, (std::vector<TimestampSource>{TimestampSource::Guess, TimestampSource::Server}));
    // The repeated UtcNow() calls above must not start requests of their own.
    EXPECT_EQ(timeServer.Hits(), 1);
}

TEST_F(TrustedClockTest, AnUnparsableDateIsLoggedAndConfirmsNothing) {
    timeServer.Answer("yesterday at noon");
    LogCapture log;
    // Called for its side effect of confirming the time and starting the request; the returned
    // value is not needed.
    AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(SettleServerRequest());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not parse 'yesterday at noon' to a 'DateTime'."));
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Guess);
    EXPECT_EQ(AntiCheatDateTime::UtcNow(), kDeviceNow);
}

// Once the limit is reached, a return to focus still confirms from the device but no longer
// contacts the server.
TEST_F(TrustedClockTest, AtMostOneHundredRequestsPerRun) {
    timeServer.Answer("Tue, 01 Jun 2021 12:00:00 GMT");
    AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(SettleServerRequest());
    // Starts at 1 because the UtcNow() above already used the first request: 1 + 99 = 100.
    for (int i = 1; i < AntiCheatDateTime::MaxRequestsPerSession; ++i) {
        engine->SetFocus(false);
        engine->SetFocus(true);
        // Each request has to finish before the next focus loss, which would abandon it and could
        // leave the server's hit count short of the requests started.
        ASSERT_TRUE(SettleServerRequest());
    }
    EXPECT_EQ(timeServer.Hits(), 100);
    EXPECT_EQ(AntiCheatDateTime::RequestsThisSession(), 100);

    std::vector<TimestampSource> events;
    AntiCheatDateTime::LastConfirmedTimestampUpdateEvent().Add([&](TimestampSource s) { events.push_back(s); });
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_FALSE(AntiCheatDateTime::IsServerRequestRunning());
    EXPECT_EQ(events, (std::vector<TimestampSource>{TimestampSource::Device})) << "the device still confirms";
    // Gives a request started by mistake some frames in which to reach the server before the hits
    // are counted again.
    Frames(3, 0.0);
    EXPECT_EQ(timeServer.Hits(), 100);
}

TEST_F(TrustedClockTest, LosingFocusAbandonsTheRequestAndRegainingItStartsANewOne) {
    timeServer.SetMode(TimeServer::Mode::Silent);
    AntiCheatDateTime::UtcNow();
    // Waits until the request has reached the server, with zero-length frames so that the engine's
    // clock does not move towards the timeout.
    ASSERT_TRUE(PumpUntil([&] { return timeServer.Hits() == 1; }, 0.0));
    EXPECT_TRUE(AntiCheatDateTime::IsServerRequestRunning());

    engine->SetFocus(false);
    EXPECT_FALSE(AntiCheatDateTime::IsServerRequestRunning());
    EXPECT_EQ(engine->Web().ActiveCount(), 0u) << "the transfer is aborted with its routine";

    // Set before focus returns, because SetFocus(true) starts the new request immediately.
    timeServer.Answer("Tue, 01 Jun 2021 13:00:00 GMT");
    engine->SetFocus(true);
    // The abandoned request counts as well, so the per-run limit is on requests started, not on
    // answers received.
    EXPECT_EQ(AntiCheatDateTime::RequestsThisSession(), 2);
    ASSERT_TRUE(SettleServerRequest());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Server);
    EXPECT_EQ(AntiCheatDateTime::UtcNow(), Utc(2021, 6, 1, 13, 0));
}

TEST_F(TrustedClockTest, ASilentServerTimesOutAndFreesTheNextRefresh) {
    timeServer.SetMode(TimeServer::Mode::Silent);
    AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(PumpUntil([&] { return timeServer.Hits() == 1; }, 0.0));
    // 9.5 s on the engine's clock: still waiting.
    for (int i = 0; i < 19; ++i) Frames(1, 0.5);
    EXPECT_TRUE(AntiCheatDateTime::IsServerRequestRunning());
    // Two more half-second frames bring the total to 21 x 0.5 = 10.5 s, so the timeout has to fall
    // between 9.5 s and 10.5 s of engine time.
    Frames(2, 0.5);
    EXPECT_FALSE(AntiCheatDateTime::IsServerRequestRunning());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Guess);

    timeServer.Answer("Tue, 01 Jun 2021 12:30:00 GMT");
    // A focus round trip is what triggers the next request; it would not start if the timed-out
    // one still counted as running.
    engine->SetFocus(false);
    engine->SetFocus(true);
    ASSERT_TRUE(SettleServerRequest());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Server);
}

// Turns the insecure-host allowance off and expects the local server's answer to be accepted all
// the same.
TEST_F(TrustedClockTest, OnlyHttpsOrTheLocalServerIsTrustedOutsideTests) {
    // Plain http to this machine's own server stays trusted.
    DeploymentSettings::Set(AntiCheatDateTime::AllowInsecureSetting, "false");
    AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(SettleServerRequest());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Server);
}

// The host is refused before any request starts, so the clock stays on its device guess.
TEST_F(TrustedClockTest, PlainHttpToAnotherHostIsNotTrusted) {
    DeploymentSettings::Set(AntiCheatDateTime::AllowInsecureSetting, "false");
    DeploymentSettings::Set(AntiCheatDateTime::HostSetting, "http://time.example.test");
    AntiCheatDateTime::UtcNow();
    Frames(5, 0.0);
    EXPECT_EQ(timeServer.Hits(), 0) << "a plain-http Date header could be forged";
    EXPECT_FALSE(AntiCheatDateTime::IsServerRequestRunning());
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Guess);
}

// Follows one clock through counted frames, a moved device clock and an absence, checking that
// each stretch of time is added exactly once.
TEST_F(TrustedClockTest, PlayTimeAdvancesTheClockExceptTheFrameAfterComingBack) {
    timeServer.SetMode(TimeServer::Mode::Error);
    const DateTime start = AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(SettleServerRequest());
    Frames(2, 0.5);
    const DateTime counted = AntiCheatDateTime::UtcNow();
    EXPECT_EQ(counted - start, TimeSpan::FromSeconds(1.0));

    // Moving the device clock does nothing between confirmations.
    device.ShiftWallClock(TimeSpan::FromHours(3));
    Frames(2, 0.5);
    EXPECT_EQ(AntiCheatDateTime::UtcNow() - counted, TimeSpan::FromSeconds(1.0));

    // Away for ten minutes: the uptime confirms them and the first frame back
    // adds nothing. (The device ran through those 2 s of frames too.)
    device.Advance(TimeSpan::FromSeconds(2));
    engine->SetFocus(false);
    device.Advance(TimeSpan::FromMinutes(10));
    engine->AdvanceRealTime(600);
    // Read while still out of focus, so it holds the time from before the absence and serves as
    // the base for the ten minutes.
    const DateTime before = AntiCheatDateTime::UtcNow();
    engine->SetFocus(true);
    EXPECT_EQ(AntiCheatDateTime::LastConfirmedTimestampSource(), TimestampSource::Device);
    const DateTime back = AntiCheatDateTime::UtcNow();
    // Uptime since the last confirmation is 2 s + 10 min, and the 2 s were already counted as
    // frames. Had the device not been advanced by them, the difference here would be only 9 min 58
    // s.
    EXPECT_EQ(back - before, TimeSpan::FromMinutes(10));
    // The time away is already in the new confirmation, so counting this frame as well would add
    // time twice.
    Frames(1, 0.5);
    EXPECT_EQ(AntiCheatDateTime::UtcNow(), back);
    ASSERT_TRUE(SettleServerRequest());
}

// The absence must also be noticed through the pause alone, without the focus change that the
// previous test relies on.
TEST_F(TrustedClockTest, TheClockKeepsAdvancingAcrossAPause) {
    timeServer.SetMode(TimeServer::Mode::Error);
    const DateTime start = AntiCheatDateTime::UtcNow();
    ASSERT_TRUE(SettleServerRequest());
    // A pause with no focus event: the session restarter asks for the time
    // after pause(false) and must see the five hours away.
    engine->SetPaused(true);
    device.Advance(TimeSpan::FromHours(5));
    // The engine's real-time clock and the device move by the same five hours, so the two agree on
    // the length of the pause.
    engine->AdvanceRealTime(5 * 3600.0);
    engine->SetPaused(false);
    EXPECT_EQ(AntiCheatDateTime::UtcNow() - start, TimeSpan::FromHours(5));
    Frames(1, 0.5);
    EXPECT_EQ(AntiCheatDateTime::UtcNow() - start, TimeSpan::FromHours(5)) << "the first frame back adds nothing";
}

// Adds 5,184,000 small steps. A plain float sum would drift: above 65536 its values lie 1/128 s
// apart, so adding 1/60 s would really add only 2/128 = 0.015625 s. Rounding 1/60 to float costs
// at most about 0.005 s over the day, which fits the 0.01 s tolerance.
TEST_F(TrustedClockTest, ADayOfFramesDoesNotDrift) {
    timeServer.SetMode(TimeServer::Mode::Error);
    const DateTime start = AntiCheatDateTime::UtcNow();
    // A day at 60 frames per second, as the host would add it.
    for (int i = 0; i < 86400 * 60; ++i) AntiCheatDateTime::AddPlayTime(static_cast<float>(1.0 / 60.0));
    const double elapsed = (AntiCheatDateTime::UtcNow() - start).TotalSeconds();
    EXPECT_NEAR(elapsed, 86400.0, 0.01);
}

TEST_F(TrustedClockTest, LocalMidnightAndDeviceClockConversion) {
    timeServer.SetMode(TimeServer::Mode::Error);
    // Offset and time are set before the first clock call, since that call takes its guess from
    // them.
    device.SetFixedOffset(TimeSpan::FromHours(2));
    device.SetUtcNow(Utc(2021, 6, 1, 21, 30));  // 23:30 local
    ASSERT_EQ(AntiCheatDateTime::Now().Hour(), 23);
    // Local midnight is 00:00 on 2 June at +2 h, which is 22:00 UTC on 1 June, half an hour after
    // the current time.
    EXPECT_EQ(AntiCheatDateTime::TimeTillMidnightInUtc(), Utc(2021, 6, 1, 22, 0));
    EXPECT_EQ(AntiCheatDateTime::TimeTillMidnightInUtc().Kind(), DateTimeKind::Utc);

    // The player moves the device clock back a day: notifications still fire an hour from now.
    device.ShiftWallClock(TimeSpan::FromDays(-1));
    const DateTime inAnHour = AntiCheatDateTime::UtcNow() + TimeSpan::FromHours(1);
    // The trusted target is 22:30 on 1 June, but the device now shows 21:30 on 31 May, so the
    // converted value has to be 22:30 on 31 May.
    EXPECT_EQ(AntiCheatDateTime::ConvertToSystemDateTime(inAnHour, DateTimeKind::Utc),
              device.UtcNow() + TimeSpan::FromHours(1));
}

// Accepted forms all name the same instant: a two-digit year 94 means 1994, 10:49:37 +0200 is
// 08:49:37 UTC, and letter case does not matter. The asctime form may omit the zone, the comma
// form may not. Fields are checked against the calendar, so 31 November and hour 24 are refused.
TEST(HttpDate, AcceptsTheHttpFormsAndRefusesTheRest) {
    const DateTime expected(1994, 11, 6, 8, 49, 37, DateTimeKind::Utc);
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", expected},
        {"Sunday, 06-Nov-94 08:49:37 GMT", expected},
        {"Sun Nov  6 08:49:37 1994", expected},
        {"Sun, 06 Nov 1994 10:49:37 +0200", expected},
        {"sun, 06 nov 1994 08:49:37 utc", expected},
        {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // wrong weekday
        {"Sun, 31 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        {"", std::nullopt},
        {"1994-11-06T08:49:37Z", std::nullopt},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        auto got = HttpDate::Parse(text);
        // An assertion rather than an expectation, because *got below must not be reached when
        // parsing gave no value.
        ASSERT_EQ(got.has_value(), want.has_value());
        if (want) {
            EXPECT_EQ(*got, *want);
            EXPECT_EQ(got->Kind(), DateTimeKind::Utc);
        }
    }
}
