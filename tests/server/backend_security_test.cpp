// What keeps the backend service's requests and accounts safe: signatures
// made with the secret, a timestamp window and nonces used once; and
// credentials kept only as salted scrypt hashes.
#include <gtest/gtest.h>

#include <map>

#include "core/RequestSignature.h"
#include "support/storage/TempFolder.h"
#include "server/BackendStore.h"
#include "server/PasswordHash.h"
#include "server/RequestVerifier.h"

namespace Korv::Server {
namespace {

namespace Sig = RequestSignature;

// Holds one request's headers by name and gives them to the verifier as a lookup function.
struct Signed {
    std::map<std::string, std::string> headers;
    // The returned function reads this object's map through its this pointer, so the Signed must
    // outlive the call that uses it. The temporaries below do, because they live until the whole
    // Verify expression ends. A header that is absent reads as an empty string, the same as one
    // that was set empty.
    RequestVerifier::Headers Lookup() const {
        return [this](const std::string& name) {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        };
    }
};

// The method and path are fixed here, so a test checks another path by passing a different one to
// Verify. The time is signed as the same decimal text that goes into the header.
Signed SignRequest(const std::string& key, const std::string& secret, std::int64_t time, const std::string& nonce,
                   const std::string& body) {
    Signed s;
    s.headers[Sig::KeyHeader] = key;
    s.headers[Sig::TimestampHeader] = std::to_string(time);
    s.headers[Sig::NonceHeader] = nonce;
    s.headers[Sig::SignatureHeader] = Sig::Sign(secret, "POST", "/backend/v1/request", std::to_string(time), nonce, body);
    return s;
}

TEST(RequestVerifierTest, OnlyAFreshSignatureOfTheSecretWithANewNonceIsAccepted) {
    std::int64_t now = 1600128000;
    // One verifier serves the whole table, because the nonces it has seen must carry over from row
    // to row. It gets the time from the lambda, so the test never depends on the wall clock.
    RequestVerifier verifier("key123456789", "s3cret", [&] { return now; });
    const std::string body = R"({"eventKey":"Ping"})";
    using O = RequestVerifier::Outcome;
    struct Case {
        const char* name;
        Signed request;
        std::string body;
        O expected;
    };
    // Signed over the usual body under its own nonce. Its row passes Verify a different body, so
    // only the body can cause the refusal.
    Signed tampered = SignRequest("key123456789", "s3cret", now, "n2", body);
    // Row order matters: the second row is a replay only because the first used n1 and was
    // accepted. The later rows each bring a nonce of their own, so none can fail as a repeat. The
    // row without a nonce is correctly signed over an empty one and must still be refused.
    const Case cases[] = {
        {"signed right", SignRequest("key123456789", "s3cret", now, "n1", body), body, O::Accepted},
        {"the same nonce again", SignRequest("key123456789", "s3cret", now, "n1", body), body, O::Replayed},
        {"another body than signed", tampered, R"({"eventKey":"Other"})", O::BadSignature},
        {"a forged secret", SignRequest("key123456789", "guess", now, "n3", body), body, O::BadSignature},
        {"another key", SignRequest("otherkey0000", "s3cret", now, "n4", body), body, O::UnknownKey},
        {"six minutes old", SignRequest("key123456789", "s3cret", now - 360, "n5", body), body, O::Stale},
        {"six minutes ahead", SignRequest("key123456789", "s3cret", now + 360, "n6", body), body, O::Stale},
        {"no nonce", SignRequest("key123456789", "s3cret", now, "", body), body, O::BadSignature},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verifier.Verify("POST", "/backend/v1/request", c.request.Lookup(), c.body), c.expected) << c.name;
    // Another path than the one signed.
    EXPECT_EQ(verifier.Verify("POST", "/backend/v1/other", SignRequest("key123456789", "s3cret", now, "n7", body).Lookup(),
                              body),
              O::BadSignature);
    // Without a secret configured nothing passes.
    RequestVerifier unset("key123456789", "", [&] { return now; });
    // The request is signed with the same empty secret, so the signature alone would match. The
    // refusal has to come from the missing secret.
    EXPECT_EQ(unset.Verify("POST", "/backend/v1/request", SignRequest("key123456789", "", now, "n8", body).Lookup(), body),
              O::UnknownKey);
}

TEST(RequestSignatureTest, TheSignedTextAndItsParts) {
    EXPECT_EQ(Sig::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The body enters the signed text only as its digest, so the last line here is the digest of
    // an empty body from the check above.
    EXPECT_EQ(Sig::CanonicalText("POST", "/p", "10", "n", ""),
              "POST\n/p\n10\nn\ne3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sig::RandomNonce().size(), 32u);
    EXPECT_NE(Sig::RandomNonce(), Sig::RandomNonce());
    EXPECT_TRUE(Sig::ConstantTimeEqual("abc", "abc"));
    EXPECT_FALSE(Sig::ConstantTimeEqual("abc", "abd"));
    EXPECT_FALSE(Sig::ConstantTimeEqual("abc", "ab"));
}

TEST(PasswordHashTest, CredentialsAreSaltedAndOnlyTheRightOneVerifies) {
    const std::string stored = HashCredential("c2hhMQ==");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(stored.rfind("scrypt$16384$8$1$", 0), 0u) << stored;
    EXPECT_EQ(stored.find("c2hhMQ=="), std::string::npos);
    EXPECT_NE(HashCredential("c2hhMQ=="), stored) << "a fresh salt each time";
    EXPECT_TRUE(VerifyCredential("c2hhMQ==", stored));
    EXPECT_FALSE(VerifyCredential("c2hhMg==", stored));
    // Each damaged record must give a plain false, since an exception would fail the test: nothing
    // at all, digits that are not hex, an oversized cost, another scheme, and a real record one
    // character short.
    for (const std::string& damaged :
         {std::string(""), std::string("scrypt$16384$8$1$zz$00"), std::string("scrypt$99999999$8$1$00$00"),
          std::string("sha1$x"), stored.substr(0, stored.size() - 1)}) {
        EXPECT_FALSE(VerifyCredential("c2hhMQ==", damaged)) << damaged;
    }
}

TEST(BackendSessionTest, ASessionEndsAfterThirtyDaysUnusedAndEachUseStartsTheThirtyAgain) {
    Testing::TempFolder folder;
    BackendStore store(folder / "backend.db");
    const std::int64_t start = 1'800'000'000;
    const std::int64_t month = BackendStore::SessionIdleSeconds;
    ASSERT_EQ(month, 30 * 24 * 3600);
    auto player = store.Register("anna", "hash", "Anna", start);
    ASSERT_TRUE(player.has_value());

    struct Case {
        const char* name;
        std::vector<std::int64_t> uses;  // seconds after the sign-in
        bool lastAnswers;
    };
    // In the third row the use at month - 10 moves the end to 2 * month - 10, and the second use
    // falls exactly on that last second. In the fourth, the refused use at month + 1 must not
    // renew the session for the next one.
    const Case cases[] = {
        {"used on the last idle second", {month}, true},
        {"one second too late", {month + 1}, false},
        {"a use in between moves the end", {month - 10, 2 * month - 10}, true},
        {"an expired one stays ended", {month + 1, month + 2}, false},
    };
    for (const Case& c : cases) {
        // A new session for each case, so no use in one row extends another's.
        const std::string token = store.OpenSession(player->playerId, c.name, start);
        bool answered = false;
        // Only the last use's answer is kept, as the column lastAnswers says.
        for (std::int64_t use : c.uses) answered = store.Session(token, start + use).has_value();
        EXPECT_EQ(answered, c.lastAnswers) << c.name;
    }
    EXPECT_FALSE(store.Session("", start).has_value());
    EXPECT_FALSE(store.Session(std::string(64, 'f'), start).has_value());
}

}  // namespace
}  // namespace Korv::Server
