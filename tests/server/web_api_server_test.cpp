// The web API stand-in in-process on a free loopback port: devices and
// their users, answer lines and gifts, codes and the gift-code page, the
// actions, error reports, the push channel, the form limit and the store's
// durability across restarts and a kill.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "server/OperatorCommands.h"
#include "server/SqliteServerStore.h"
#include "server/WebApiServer.h"
#include "support/storage/TempFolder.h"

namespace Korv::Server {
namespace {

// Splits each line at its first '=', so a value may itself contain one: "gift.1=G50" gives the key
// gift.1 and the value G50. Lines without '=' are dropped, and of two lines with the same key the
// later one wins.
std::map<std::string, std::string> ParseAnswer(const std::string& text) {
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq != std::string::npos) lines[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return lines;
}

constexpr std::int64_t Sept15 = 1600128000;  // 2020-09-15T00:00:00Z

// Each test talks to a real server over loopback and looks into its store directly where an answer
// would not show enough. Calling StopServer and then StartServer is a restart on the same folder,
// so the database carries over while the port may change.
class WebApiServerTest : public ::testing::Test {
protected:
    void SetUp() override { StartServer(); }
    void TearDown() override { StopServer(); }

    // The clock reads the now field on each call, so a test moves the server's time by assigning
    // to it, without a restart. The client is made last because the port is known only after
    // Bind(0) has picked a free one.
    void StartServer() {
        store = std::make_unique<SqliteServerStore>(folder / "server.db");
        ServerSettings settings;
        settings.pricePointsFile = folder / "pricepoints.txt";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the service is given its name.
        std::ofstream(settings.pricePointsFile) << "com.harborfell.gold1=0.99\n";
        // Redeeming another player's key brings G5, and each key can be redeemed by two players.
        // The code cases below count on both values.
        settings.friendCode = {"G5", 2};
        Clock clock = [this] { return now; };
        http = std::make_unique<HttpServer>(clock);
        service = std::make_unique<WebApiService>(*store, settings, clock);
        http->AddRoutes([this](httplib::Server& s) { service->Register(s); });
        ASSERT_TRUE(http->Bind(0));
        http->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", http->Port());
    }
    // The client goes first, then the server stops, and only then are the service and store its
    // handlers use released. The null check lets TearDown run this again after a test has stopped
    // the server itself.
    void StopServer() {
        client.reset();
        if (http) http->Stop();
        http.reset();
        service.reset();
        store.reset();
    }

    httplib::Result Post(const std::string& path, const httplib::Params& form) { return client->Post(path, form); }
    // Adds the uid to the form and returns the answer's lines. Without a response the test is
    // marked failed and the map is empty, so callers may index it either way.
    std::map<std::string, std::string> Sync(const std::string& uid, httplib::Params extra = {}) {
        extra.emplace("uid", uid);
        auto res = Post("/v2/korv5/userprops.php", extra);
        EXPECT_TRUE(res && res->status == 200);
        return res ? ParseAnswer(res->body) : std::map<std::string, std::string>{};
    }
    // Returns the body whatever the status, since refusals are told apart by their text. "no
    // answer" stands for a failed connection and matches none of the expected texts.
    std::string Redeem(const std::string& uid, const std::string& code) {
        auto res = Post("/v2/korv5/api.php", {{"uid", uid}, {"action", "redeemcode_extended"}, {"code", code}});
        return res ? res->body : "no answer";
    }
    // Runs on the store the live server is using, so the next request sees the effect. The command
    // must return 0, and its output is handed back for tests that check it.
    std::string Operator(std::vector<std::string> words) {
        std::ostringstream out;
        EXPECT_EQ(RunOperatorCommand(*store, words, out), 0) << out.str();
        return out.str();
    }

    Testing::TempFolder folder;
    std::int64_t now = Sept15;
    std::unique_ptr<SqliteServerStore> store;
    std::unique_ptr<HttpServer> http;
    std::unique_ptr<WebApiService> service;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(WebApiServerTest, ANewDeviceGetsAUserKnownByItsUidNotByItsKey) {
    auto first = Sync("device-a");
    EXPECT_EQ(first["userId"], "1");
    EXPECT_EQ(first["userKey"].size(), 8u);
    EXPECT_EQ(first["abgroup"], "a");
    EXPECT_EQ(first["time"], std::to_string(Sept15));

    auto again = Sync("device-a");
    EXPECT_EQ(again["userId"], "1");
    EXPECT_EQ(again["userKey"], first["userKey"]);

    // Another device naming the first one's public key is still a new player.
    auto other = Sync("device-b", {{"userKey", first["userKey"]}, {"userId", "1"}});
    EXPECT_EQ(other["userId"], "2");
    EXPECT_NE(other["userKey"], first["userKey"]);
    EXPECT_EQ(other["abgroup"], "b");

    // The key alone, without a uid, is refused: it is shown to other players as a friend code and
    // must not identify a device.
    auto res = Post("/v2/korv5/userprops.php", {{"userKey", first["userKey"]}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

TEST_F(WebApiServerTest, TheTimePageDatesItsAnswerWithTheServersClock) {
    // One hour and 61 seconds after midnight is 01:01:01. The odd amount makes hour, minute and
    // second all show in the Date header.
    now = Sept15 + 3600 + 61;
    auto res = client->Head("/time.html");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Date"), "Tue, 15 Sep 2020 01:01:01 GMT");
}

TEST_F(WebApiServerTest, IdsAndKeysSurviveARestartOfTheServer) {
    auto first = Sync("device-a");
    StopServer();
    StartServer();
    auto again = Sync("device-a");
    EXPECT_EQ(again["userId"], first["userId"]);
    EXPECT_EQ(again["userKey"], first["userKey"]);
    // A device first seen after the restart gets 2, so the numbering goes on from the stored users
    // and does not begin again at 1.
    EXPECT_EQ(Sync("device-b")["userId"], "2");
}

// The port of a running server is refused to a second one (which would
// otherwise take half its calls), and a server started after it stops gets
// that port back although its last connection has only just closed.
TEST_F(WebApiServerTest, ARunningServersPortIsItsOwnAndComesBackAfterItStops) {
    const int port = http->Port();
    HttpServer second([] { return Sept15; });
    // Bind reports the taken port by returning false. The request that follows proves the first
    // server still answers, and leaves a connection that has only just closed when the port is
    // bound again.
    EXPECT_FALSE(second.Bind(port));
    ASSERT_TRUE(client->Head("/time.html"));
    StopServer();
    HttpServer restarted([] { return Sept15; });
    EXPECT_TRUE(restarted.Bind(port));
    EXPECT_EQ(restarted.Port(), port);
}

TEST_F(WebApiServerTest, OperatorLinesAndGiftsReachTheirUsersWithinTheirWindows) {
    Sync("device-a");
    Sync("device-b");
    Operator({"line", "property.currenciesTrader.refreshIntervalSecondsMax", "3600"});
    Operator({"line", "xpMultiplier", "1.5"});
    EXPECT_EQ(Operator({"gift", "1", "G50", "--start", "2020-09-15", "--end", "2020-09-16"}), "gift.1=G50\n");
    // Gifts are numbered in the order they are made: this one for everybody is gift.2, and the
    // next, for user 2 alone, is gift.3. The checks below rely on these numbers.
    Operator({"gift", "all", "C100"});
    Operator({"gift", "2", "XP20"});

    auto a = Sync("device-a");
    EXPECT_EQ(a["property.currenciesTrader.refreshIntervalSecondsMax"], "3600");
    EXPECT_EQ(a["xpMultiplier"], "1.5");
    EXPECT_EQ(a["gift.1"], "G50");
    EXPECT_EQ(a["gift.2"], "C100");
    EXPECT_EQ(a.count("gift.3"), 0u);
    // The numbers belong to the gifts and not to the player, so device-b's answer has no gift.1
    // instead of closing the gap.
    EXPECT_EQ(Sync("device-b").count("gift.1"), 0u);

    // The whole end day counts; after it the gift leaves the answer for good.
    now = Sept15 + 2 * 86400 - 1;
    EXPECT_EQ(Sync("device-a")["gift.1"], "G50");
    // The end date is 16 September, so the window closes at midnight on the 17th, two days after
    // Sept15: 1600300800. One second earlier the gift was still there.
    now = Sept15 + 2 * 86400;
    EXPECT_EQ(Sync("device-a").count("gift.1"), 0u);

    Operator({"unline", "xpMultiplier"});
    EXPECT_EQ(Sync("device-a").count("xpMultiplier"), 0u);
}

TEST_F(WebApiServerTest, TheExtendedFiguresAreKeptPerUser) {
    Sync("device-a", {{"game_version", "3.6.0 (Build 45974)"}, {"level", "12"}, {"gold", "40"}});
    Sync("device-a", {{"level", "13"}});
    // The second sync sent only a level. It replaced 12 with 13 and left the gold at 40. The uid
    // and game_version are not among the figures.
    EXPECT_EQ(store->FiguresOf(1), (Lines{{"gold", "40"}, {"level", "13"}}));
}

TEST_F(WebApiServerTest, RedeemingCodesAnswersAsTheWebApiDoes) {
    auto a = Sync("device-a");
    auto b = Sync("device-b");
    Sync("device-c");
    Sync("device-d");
    Operator({"code", "SORRYGOLD1234", "G50", "--start", "2020-09-14", "--end", "2020-09-21"});
    // The clock stands at 15 September 2020, before this window opens. A code that is not yet
    // valid gets the same GIFTCODE_EXPIRED as one that is used up.
    Operator({"code", "LATER1234", "G10", "--start", "2021-01-24", "--end", "2021-02-01"});
    Operator({"code", "ONCE", "C5", "--limit", "1"});

    struct Case {
        std::string uid, code, answer;
    };
    // The order matters, since the cases run one after another on the same store. Device-a takes
    // the only use of ONCE, which leaves device-b without. On b's key, device-a's refused second
    // try does not count: device-c still gets the second of the two uses, and device-d meets the
    // limit.
    const Case cases[] = {
        {"device-a", "SORRYGOLD1234", "G50"},
        {"device-a", "SORRYGOLD1234", "GIFTCODE_ALREADY_USED"},
        {"device-a", "LATER1234", "GIFTCODE_EXPIRED"},
        {"device-a", "ONCE", "C5"},
        {"device-b", "ONCE", "GIFTCODE_EXPIRED"},
        {"device-a", "NOSUCHCODE", "UNKNOWN_CODE"},
        {"unknown-device", "SORRYGOLD1234", "DB_IP == empty"},
        // Another player's key, once per redeemer; one's own key is no code.
        {"device-a", a["userKey"], "UNKNOWN_CODE"},
        {"device-a", b["userKey"], "G5"},
        {"device-a", b["userKey"], "FRIENDCODE_ALREADY_USED"},
        {"device-c", b["userKey"], "G5"},
        {"device-d", b["userKey"], "FRIENDCODE_LIMIT_REACHED"},
    };
    for (const Case& c : cases) EXPECT_EQ(Redeem(c.uid, c.code), c.answer) << c.uid << " " << c.code;
}

TEST_F(WebApiServerTest, TheGiftCodePageTurnsACodeAndAKnownKeyIntoOneGift) {
    auto a = Sync("device-a");
    Operator({"code", "SORRYGOLD1234", "G50", "--start", "2020-09-14", "--end", "2020-09-21"});
    // A failed request gives an empty string, in which no text is found, so the checks below fail
    // instead of reading a missing response.
    auto page = [&](const std::string& query) {
        auto res = client->Get("/giftcode?" + query);
        return res ? res->body : std::string();
    };
    // Without a player nothing is redeemed: the same code still brings its G50 two requests later.
    EXPECT_NE(page("giftcode=SORRYGOLD1234&friendcode=").find("data-answer=\"UNKNOWN_PLAYER\""), std::string::npos);
    // The query decodes to <b>. The page repeats the typed code, so it has to come back escaped
    // and not as markup.
    EXPECT_NE(page("giftcode=%3Cb%3E&friendcode=" + a["userKey"]).find("&lt;b&gt;"), std::string::npos);
    EXPECT_NE(page("giftcode=SORRYGOLD1234&friendcode=" + a["userKey"]).find("data-answer=\"G50\""),
              std::string::npos);
    EXPECT_NE(page("giftcode=SORRYGOLD1234&friendcode=" + a["userKey"]).find("GIFTCODE_ALREADY_USED"),
              std::string::npos);
    auto answer = Sync("device-a");
    int gifts = 0;
    for (const auto& [key, value] : answer)
        if (key.rfind("gift.", 0) == 0) {
            ++gifts;
            EXPECT_EQ(value, "G50");
        }
    EXPECT_EQ(gifts, 1);
}

TEST_F(WebApiServerTest, TheOtherActionsAndErrorReports) {
    Sync("device-a");
    auto prices = Post("/v2/korv5/api.php", {{"uid", "device-a"}, {"action", "getallpricepoints"}});
    ASSERT_TRUE(prices);
    // The price file comes back byte for byte, with its closing newline.
    EXPECT_EQ(prices->body, "com.harborfell.gold1=0.99\n");
    auto reg = Post("/v2/korv5/api.php", {{"uid", "device-a"}, {"action", "register"}, {"email", "p@example.test"}});
    EXPECT_EQ(reg->body, "SUCCESS");
    auto intent = Post("/v2/korv5/api.php", {{"uid", "device-a"}, {"action", "purchase_intent"}, {"item", "gold1"}});
    EXPECT_EQ(intent->status, 200);
    auto unknown = Post("/v2/korv5/api.php", {{"uid", "device-a"}, {"action", "drop"}});
    EXPECT_EQ(unknown->status, 400);
    auto error = Post("/v2/korv5/error.php", {{"message", "NullReference"}, {"user_id", "1"}});
    EXPECT_EQ(error->status, 200);
    EXPECT_EQ(store->ErrorReports(), (std::vector<Lines>{{{"message", "NullReference"}, {"user_id", "1"}}}));
}

TEST_F(WebApiServerTest, AFormOverSixtyFourKilobytesIsRefused) {
    // The value alone fills the limit, and "uid=device-a&big=" adds 17 bytes, so the form is just
    // too long.
    auto res = Post("/v2/korv5/userprops.php", {{"uid", "device-a"}, {"big", std::string(MaxFormBytes, 'x')}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    // The refused form carried a valid uid, yet no user was created: the size is checked before
    // the form has any effect.
    EXPECT_TRUE(store->Users().empty());
    // The largest extended form is far above the HTTP library's own 8 KB.
    auto fits = Post("/v2/korv5/userprops.php", {{"uid", "device-a"}, {"big", std::string(MaxFormBytes - 100, 'x')}});
    EXPECT_EQ(fits->status, 200);
}

TEST_F(WebApiServerTest, PushMessagesReachOnlyTheTokenOfTheirUserAndOnce) {
    Sync("device-a");
    Sync("device-b");
    auto token = Post("/push/register", {{"uid", "device-a"}})->body;
    auto tokenB = Post("/push/register", {{"uid", "device-b"}})->body;
    EXPECT_EQ(token.size(), 32u);
    EXPECT_NE(token, tokenB);
    Operator({"push", "1", "type=gift", "GoldGift=100"});
    Operator({"push", "2", "type=gift", "note=a b&c"});

    EXPECT_EQ(Post("/push/poll", {{"token", "guessed"}})->status, 403);
    // Each message is one line of key=value pairs. Values are percent-encoded, so the space and
    // the '&' inside the note cannot be taken for separators.
    EXPECT_EQ(Post("/push/poll", {{"token", tokenB}})->body, "type=gift&note=a%20b%26c\n");
    // The pairs keep the operator's order, with type before GoldGift, and are not sorted by key.
    EXPECT_EQ(Post("/push/poll", {{"token", token}})->body, "type=gift&GoldGift=100\n");
    // A delivered message is gone from the queue. The token remains good, and the empty body only
    // says that nothing is waiting.
    EXPECT_EQ(Post("/push/poll", {{"token", token}})->body, "");

    // A new registration replaces the device's old token.
    auto renewed = Post("/push/register", {{"uid", "device-a"}})->body;
    EXPECT_EQ(Post("/push/poll", {{"token", token}})->status, 403);
    EXPECT_EQ(Post("/push/poll", {{"token", renewed}})->status, 200);
}

TEST_F(WebApiServerTest, TheOperatorCommandsRefuseWhatTheyCannotRead) {
    struct Case {
        std::vector<std::string> words;
    };
    // In turn: no command, a user that is no number, an unreadable date, a pair without '=', a
    // limit that is no number, and an unknown command. All return 2, where a command that worked
    // returns 0.
    const Case cases[] = {
        {{}}, {{"gift", "one", "G5"}}, {{"gift", "1", "G5", "--end", "tomorrow"}},
        {{"push", "1", "noequals"}}, {{"code", "X", "G5", "--limit", "many"}}, {{"launch"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(RunOperatorCommand(*store, c.words, out), 2);
    }
    // Six days after Sept15: 1600128000 + 6 * 86400. A bare date means midnight UTC, and an
    // impossible month gives no value instead of rolling over into the next year.
    EXPECT_EQ(ParseUtcTime("2020-09-21"), 1600646400);
    EXPECT_EQ(ParseUtcTime("2020-09-21T00:00:01Z"), 1600646401);
    EXPECT_EQ(ParseUtcTime("2020-13-01"), std::nullopt);
}

TEST(SqliteServerStoreTest, ADatabaseOfANewerSchemaIsRefused) {
    Testing::TempFolder folder;
    { SqliteServerStore store(folder / "s.db"); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "s.db").c_str(), &db), SQLITE_OK);
    // SQLite keeps this number in the database file for the application's own use. The store
    // compares it with the schema it knows and throws when the file is ahead.
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_THROW(SqliteServerStore(folder / "s.db"), std::runtime_error);
}

// A server process killed while it answers loses none of the writes it
// answered: every device that got an id keeps it.
TEST(SqliteServerStoreTest, AKillDuringWritesLosesNoAnsweredWrite) {
    Testing::TempFolder folder;
    std::string path = folder / "kill.db";
    // The child binds a free port that only it knows and sends the number through this pipe.
    int ports[2];
    ASSERT_EQ(pipe(ports), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A parent that aborts takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        SqliteServerStore store(path);
        HttpServer http([] { return Sept15; });
        WebApiService service(store, ServerSettings{}, [] { return Sept15; });
        http.AddRoutes([&](httplib::Server& s) { service.Register(s); });
        http.Bind(0);
        int port = http.Port();
        // Sent only after Bind, and the parent's read blocks until it arrives, so the parent does
        // not connect to a port that is not yet taken.
        if (write(ports[1], &port, sizeof port) != sizeof port) _exit(1);
        http.Listen();
        // The child leaves with _exit and must not return from the test body, or a second copy of
        // the test runner would carry on in it.
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before sending its port makes the read
    // return 0. Otherwise the read would wait forever.
    close(ports[1]);
    int port = 0;
    ASSERT_EQ(read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    close(ports[0]);
    // The child goes on any way out of the test, or it keeps serving and
    // holds the test's output open.
    struct KillAtExit {
        pid_t pid;
        ~KillAtExit() {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } guard{child};
    httplib::Client client("127.0.0.1", port);
    // Every answer waits on a synced commit; a busy disk can take longer
    // than the library's five seconds.
    client.set_read_timeout(60, 0);
    std::map<std::string, std::string> answered;
    // Each request is answered before the next is sent, so at the kill all 40 devices have been
    // given an id and none may be missing.
    for (int i = 0; i < 40; ++i) {
        std::string uid = "device-" + std::to_string(i);
        auto res = client.Post("/v2/korv5/userprops.php", httplib::Params{{"uid", uid}, {"level", "3"}});
        ASSERT_TRUE(res);
        answered[uid] = ParseAnswer(res->body)["userId"];
    }
    // SIGKILL cannot be caught, so the child closes nothing in order and the database must be
    // readable as it was left.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone before its file is opened again. Then the guard is
    // disarmed, since the system may give the number of a reaped process to another one.
    waitpid(child, &status, 0);
    guard.pid = 0;
    // Confirms that a signal ended the child. Had it left by itself, the test would not have shown
    // a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteServerStore reopened(path);
    auto users = reopened.Users();
    ASSERT_EQ(users.size(), answered.size());
    // A uid that was never answered would look up an empty string here, which equals no id.
    // Together with the equal counts, this matches the users and the answers one to one.
    for (const auto& user : users) EXPECT_EQ(answered[user.uid], std::to_string(user.id));
    EXPECT_EQ(reopened.FiguresOf(1), (Lines{{"level", "3"}}));
}

}  // namespace
}  // namespace Korv::Server
