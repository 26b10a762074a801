/*
 * Drives a BackendClient through a scripted transport, a clock moved by hand and a queue in place
 * of the main thread. A test chooses how the transport answers, sends requests and steps through
 * frames; each frame updates the client and then runs the callbacks it handed over, which record
 * replies, pushed messages and changes of availability. Becoming available takes two frames, one
 * to send the ping and one to take its answer, so most tests begin with that pair. The tests cover
 * signing, timeouts, retries, the session token, the long poll and shutdown.
 */
#include "platform/BackendClient.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/RequestSignature.h"
#include "support/platform/ScriptedBackendTransport.h"

namespace Korv::Backend {
namespace {

using Testing::ScriptedBackendTransport;

class BackendClientTest : public ::testing::Test {
protected:
    BackendClientTest() {
        auto transport = std::make_unique<ScriptedBackendTransport>();
        // The client takes ownership of the transport, so this raw pointer is valid only as long
        // as the client lives.
        _transport = transport.get();
        ClientConfig config{"key123456789", "secretsecretsecretsecretsecret12"};
        // The first clock is in seconds and drives timeouts and ping intervals; the second is a
        // fixed Unix time that ends up in the timestamp header. Callbacks are only queued here and
        // run when Frame() gets to them.
        _client = std::make_unique<BackendClient>(
            std::move(transport), config, [this] { return _now; }, [] { return std::int64_t{1700000000}; },
            [this](std::function<void()> action) { _queued.push_back(std::move(action)); });
        _client->OnAvailable = [this](bool available) { _availability.push_back(available); };
        _client->OnMessage = [this](const JsonObject& message) { _messages.push_back(message); };
    }

    // One frame: the client advances, then the main-thread pump runs what it handed over.
    void Frame() {
        _client->Update();
        // The queue is moved out before it runs, so an action that queues another one doesn't
        // disturb the loop; the new one waits for the next frame. The clear gives the moved-from
        // vector a defined empty state.
        auto queued = std::move(_queued);
        _queued.clear();
        for (auto& action : queued) action();
    }

    // The responder reads the members at each request, so a test can change _up or _replyBody
    // later without installing it again.
    void AnswerPings(bool up) {
        _up = up;
        _transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                     -> std::optional<TransportReply> {
            if (!_up) return ScriptedBackendTransport::Refused();
            if (request.path == PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path == RequestPath && _replyBody) return ScriptedBackendTransport::Ok(*_replyBody);
            // Leaves the request open. Long polls end up here and stay held, as do requests while
            // no reply body is set, which is how the timeout test gets its silence.
            return std::nullopt;
        });
    }

    // The service available, then a sign-in whose reply holds the session.
    void SignIn() {
        AnswerPings(true);
        Frame();
        Frame();
        // The reply body stays set after the sign-in, and the recorded reply counts: tests that
        // call SignIn() start with one request sent and one reply received.
        _replyBody = R"({"authToken":"tok","userId":"u1"})";
        SendRecording();
        Frame();
    }

    void SendRecording(JsonObject request = {}) {
        _client->Send(std::move(request), [this](const JsonObject& reply) { _replies.push_back(reply); });
    }

    // Dereferences the result without a check, so the text has to be a JSON object.
    static JsonObject Parse(const std::string& text) { return *Json::Deserialize(text).Get<JsonObject>(); }

    ScriptedBackendTransport* _transport = nullptr;
    std::unique_ptr<BackendClient> _client;
    std::vector<std::function<void()>> _queued;
    std::vector<bool> _availability;
    std::vector<JsonObject> _messages;
    std::vector<JsonObject> _replies;
    // While this is empty, requests get no answer at all, which differs from the empty object
    // "{}".
    std::optional<std::string> _replyBody;
    double _now = 100.0;
    bool _up = true;
};

TEST_F(BackendClientTest, SignsEveryRequestAndAnswersThroughTheMainThreadPump) {
    AnswerPings(true);
    Frame();  // ping out
    Frame();  // ping answered: available
    ASSERT_EQ(_availability, std::vector<bool>{true});

    _replyBody = R"({"scriptData":{"Code":"ABCD"}})";
    JsonObject request;
    request.Set("eventKey", "RequestLinkCode");
    SendRecording(request);
    // Read without another frame in between: while the service is available, Send passes the
    // request to the transport at once.
    auto sent = _transport->To(RequestPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"eventKey":"RequestLinkCode"})");
    namespace Sig = RequestSignature;
    EXPECT_EQ(sent[0].Header(Sig::KeyHeader), "key123456789");
    EXPECT_EQ(sent[0].Header(Sig::TimestampHeader), "1700000000");
    // The nonce is taken from the header that was sent, since the test can't know it beforehand;
    // the signature is then computed again over the same parts and has to match.
    EXPECT_EQ(sent[0].Header(Sig::SignatureHeader),
              Sig::Sign("secretsecretsecretsecretsecret12", "POST", RequestPath, "1700000000",
                        sent[0].Header(Sig::NonceHeader), sent[0].body));
    // No reply has brought a token yet, so the request carries no authorization.
    EXPECT_EQ(sent[0].Header("Authorization"), "");

    _client->Update();  // answered, but handed to the pump only
    EXPECT_TRUE(_replies.empty());
    Frame();
    ASSERT_EQ(_replies.size(), 1u);
    EXPECT_EQ(_replies[0], Parse(R"({"scriptData":{"Code":"ABCD"}})"));
}

TEST_F(BackendClientTest, ARequestTimesOutAfterThirtySecondsAndALateAnswerIsDropped) {
    AnswerPings(true);
    Frame();
    Frame();
    SendRecording();
    // No reply body is set, so the request stays open. At 29.5 s nothing has happened yet, and the
    // next half second reaches exactly 30 s, which already counts as a timeout.
    _now += 29.5;
    Frame();
    EXPECT_TRUE(_replies.empty());
    _now += 0.5;
    Frame();
    ASSERT_EQ(_replies.size(), 1u);
    EXPECT_EQ(_replies[0], Parse(R"({"error":{"error":"timeout"}})"));
    EXPECT_TRUE(_transport->To(RequestPath)[0].cancelled);

    // From here on the transport would answer, but the request was cancelled, so its callback must
    // not run a second time.
    _replyBody = "{}";
    _now += 1;
    Frame();
    EXPECT_EQ(_replies.size(), 1u);
}

TEST_F(BackendClientTest, WaitsWhileUnavailableLooksAgainEveryFiveSecondsAndThenSends) {
    AnswerPings(false);
    Frame();
    Frame();
    // The service was never reported available, so the first failed ping is no change and brings
    // no event.
    EXPECT_TRUE(_availability.empty());
    EXPECT_EQ(_transport->To(PingPath).size(), 1u);
    SendRecording();
    EXPECT_TRUE(_transport->To(RequestPath).empty());

    // The two steps add up to exactly 5 s after the failed ping: none goes out at 4.5 s, the next
    // one at 5.
    _now += 4.5;
    Frame();
    EXPECT_EQ(_transport->To(PingPath).size(), 1u);
    _now += 0.5;
    Frame();
    EXPECT_EQ(_transport->To(PingPath).size(), 2u);

    _up = true;
    _replyBody = R"({"scriptData":{}})";
    _now += 5;
    Frame();  // the second ping is answered: available, and the waiting request goes out
    EXPECT_EQ(_availability, std::vector<bool>{true});
    ASSERT_EQ(_transport->To(RequestPath).size(), 1u);
    Frame();
    EXPECT_EQ(_replies.size(), 1u);
}

TEST_F(BackendClientTest, AConnectionFailureMakesTheServiceUnavailableAndTheRequestIsSentAgain) {
    AnswerPings(true);
    Frame();
    Frame();
    // Changed before the send while the client still believes the service is up, so the request
    // goes out and is refused instead of waiting.
    _up = false;
    SendRecording();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false}));
    // The caller isn't told of the refusal; the request is kept for another try.
    EXPECT_TRUE(_replies.empty());

    _up = true;
    _replyBody = "{}";
    // Once the 5 s have passed, the three frames send the ping, take its answer and send the
    // request again, and deliver the reply.
    _now += 5;
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(_transport->To(RequestPath).size(), 2u);
    EXPECT_EQ(_replies.size(), 1u);
}

TEST_F(BackendClientTest, TheTokenNeverLeavesTheClientAndRidesOnLaterRequestsAndTheLongPoll) {
    AnswerPings(true);
    Frame();
    Frame();
    _replyBody = R"({"authToken":"tok-secret","userId":"u1","displayName":"Ann"})";
    SendRecording();
    Frame();
    ASSERT_EQ(_replies.size(), 1u);
    // The token is cut out of the reply before the caller gets it, while the other fields pass
    // through.
    EXPECT_EQ(_replies[0], Parse(R"({"userId":"u1","displayName":"Ann"})"));
    EXPECT_EQ(_client->UserId(), "u1");

    Frame();  // the long poll starts once there is a session
    auto polls = _transport->To(PollPath);
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].Header("Authorization"), "Bearer tok-secret");
    _replyBody = "{}";
    SendRecording();
    EXPECT_EQ(_transport->To(RequestPath).back().Header("Authorization"), "Bearer tok-secret");

    // Pushed messages come from the poll, which starts again.
    _transport->SetResponder([](const ScriptedBackendTransport::Request& request) -> std::optional<TransportReply> {
        if (request.path == PollPath) return ScriptedBackendTransport::Ok(R"({"messages":[{"@class":"FriendMessage"}]})");
        return std::nullopt;
    });
    Frame();
    ASSERT_EQ(_messages.size(), 1u);
    EXPECT_EQ(_messages[0], Parse(R"({"@class":"FriendMessage"})"));
    // A lower bound, because this responder answers each poll at once and the number started
    // within a frame isn't what matters.
    EXPECT_GE(_transport->To(PollPath).size(), 2u);
}

TEST_F(BackendClientTest, ALongPollEndingUnansweredPingsAtOnceAndOnlyAFailedPingReportsTheServiceDown) {
    SignIn();
    Frame();  // the long poll is held open
    ASSERT_EQ(_transport->To(PollPath).size(), 1u);
    ASSERT_EQ(_availability, std::vector<bool>{true});

    // The poll dies without an answer (a held connection timed out): the
    // service is asked at once, on the same clock reading, and answers.
    bool pingsAnswer = true;
    // Limits the refusal to one poll, so the one that follows stays open. Both variables are
    // captured by reference and set again for the second half of the test.
    int pollsToEnd = 1;
    _transport->SetResponder([&](const ScriptedBackendTransport::Request& request) -> std::optional<TransportReply> {
        if (request.path == PingPath)
            return pingsAnswer ? ScriptedBackendTransport::Ok("{}") : ScriptedBackendTransport::Refused();
        if (request.path == PollPath && pollsToEnd > 0) {
            --pollsToEnd;
            return ScriptedBackendTransport::Refused();
        }
        if (request.path == RequestPath) return ScriptedBackendTransport::Ok("{}");
        return std::nullopt;
    });
    Frame();
    // One ping is from the sign-in and one is new. The clock hasn't moved, so the new one can't
    // come from the 5 s interval.
    EXPECT_EQ(_transport->To(PingPath).size(), 2u);
    EXPECT_EQ(_transport->To(PollPath).size(), 1u);  // no new poll while the ping decides
    Frame();
    EXPECT_EQ(_availability, std::vector<bool>{true});  // never reported down
    EXPECT_EQ(_transport->To(PollPath).size(), 2u);
    SendRecording();
    // The sign-in was the first request, so two means that this one didn't wait.
    EXPECT_EQ(_transport->To(RequestPath).size(), 2u);  // goes straight out
    Frame();
    EXPECT_EQ(_replies.size(), 2u);

    // The next poll dies and so does the ping: now the service is down, a
    // request waits, and it is looked for again 5 s later.
    pingsAnswer = false;
    // The first of the next two frames ends the poll and sends the ping; the second sees the ping
    // refused, and only then is the service reported down.
    pollsToEnd = 1;
    Frame();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false}));
    const auto pings = _transport->To(PingPath).size();
    SendRecording();
    // Still the two from before: the new request is held back and becomes the third once the
    // service answers again.
    EXPECT_EQ(_transport->To(RequestPath).size(), 2u);
    _now += 4.5;
    Frame();
    EXPECT_EQ(_transport->To(PingPath).size(), pings);
    pingsAnswer = true;
    _now += 0.5;
    Frame();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(_transport->To(RequestPath).size(), 3u);
}

TEST_F(BackendClientTest, AnEndedSessionIsForgottenAndToldAsTheTerminationMessage) {
    SignIn();
    _transport->SetResponder([](const ScriptedBackendTransport::Request& request) -> std::optional<TransportReply> {
        // The 401 goes to the poll, which the first frame starts and the second sees answered. Its
        // body holds no termination message, so the one received below is made by the client.
        if (request.path == PollPath) return TransportReply{true, 401, R"({"error":{"authentication":"NOTAUTHORIZED"}})"};
        return std::nullopt;
    });
    Frame();
    Frame();
    ASSERT_EQ(_messages.size(), 1u);
    EXPECT_EQ(_messages[0], Parse(R"({"@class":"SessionTerminatedMessage"})"));
    EXPECT_FALSE(_client->HasSession());
    SendRecording();
    // The request still goes out, only without the forgotten token: losing the session doesn't
    // make the service unavailable.
    EXPECT_EQ(_transport->To(RequestPath).back().Header("Authorization"), "");
}

TEST_F(BackendClientTest, DisconnectStopsEverythingUntilReconnectAndShutdownDropsWaitingRequests) {
    AnswerPings(true);
    Frame();
    Frame();
    _client->Disconnect();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false}));
    SendRecording();
    // Twenty seconds would be enough for several pings at the 5 s interval, yet the count stays at
    // the one from the start. It is also less than the 30 s after which the waiting request would
    // time out.
    _now += 20;
    Frame();
    EXPECT_TRUE(_transport->To(RequestPath).empty());
    EXPECT_EQ(_transport->To(PingPath).size(), 1u);

    _client->Reconnect();
    Frame();
    Frame();
    EXPECT_EQ(_availability, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(_transport->To(RequestPath).size(), 1u);  // still within its 30 s

    SendRecording();
    bool done = false;
    _client->Shutdown([&] { done = true; });
    Frame();
    // Well past the 30 s limit, so a request that had survived the shutdown would now report a
    // timeout. The empty list of replies shows that the callbacks were dropped without being
    // called.
    _now += 60;
    Frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(_replies.empty());
}

TEST(BackendClientSettings, WithoutKeyOrSecretItStaysOfflineAndWarnsOnce) {
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    auto transport = std::make_unique<ScriptedBackendTransport>();
    auto* raw = transport.get();
    double now = 0;
    BackendClient client(std::move(transport), ClientConfig{}, [&] { return now; }, [] { return std::int64_t{0}; },
                         [](std::function<void()> action) { action(); });
    // The clock moves on by 10 s after each update, so a client that looked for the service every
    // 5 s would have had several chances to ping or to warn again.
    for (int i = 0; i < 5; ++i) {
        client.Update();
        now += 10;
    }
    // The sink refers to the local list of warnings, so it is replaced before that list goes out
    // of scope.
    Log::SetSink(previous);
    EXPECT_TRUE(raw->Requests().empty());
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace Korv::Backend
