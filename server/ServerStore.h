#pragma once
// What the local server keeps: devices and their users, the operator's
// answer lines, gifts, codes, error reports and push messages. Every
// operation is one transaction of the store, so an answered request is
// either fully written or not at all.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korv::Server {

using Lines = std::vector<std::pair<std::string, std::string>>;

struct UserRecord {
    std::int64_t id = -1;
    std::string uid;
    std::string userKey;
    std::string abGroup;
};

struct GiftRecord {
    std::int64_t id = 0;
    std::string reward;
};

// One sync: the device's user (made when the uid is new), the lines the
// operator set and the gifts on offer to that user now.
struct SyncResult {
    UserRecord user;
    Lines lines;
    std::vector<GiftRecord> gifts;
};

// The outcome of a redeemed code: a reward text, or one of the answers of
// the web API ("UNKNOWN_CODE", "GIFTCODE_EXPIRED", ...).
struct RedeemResult {
    bool granted = false;
    std::string answer;
};

struct CodeRecord {
    std::string code;
    std::string reward;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t useLimit = 0;  // 0: any number of players
};

struct GiftPlan {
    std::optional<std::int64_t> userId;  // none: every user
    std::string reward;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

struct FriendCodeRules {
    std::string reward;
    std::int64_t limit = 0;  // redeemers per key; 0: no limit
};

class ServerStore {
public:
    virtual ~ServerStore() = default;

    // ---- the web API ----
    // Finds the user of `uid` (making one: a new id, a unique 8-character
    // key, a group from `groups` in turn) and keeps the figures it sent.
    virtual SyncResult Sync(const std::string& uid, const Lines& figures, const std::vector<std::string>& groups,
                            std::int64_t now) = 0;
    virtual std::optional<UserRecord> FindUserByUid(const std::string& uid) = 0;
    // An operator code or another player's key, redeemed by the user of `uid`.
    virtual RedeemResult Redeem(const std::string& uid, const std::string& code, const FriendCodeRules& friendRules,
                                std::int64_t now) = 0;
    // The gift-code page: an operator code and a known key become a gift for
    // that user, once per user and code.
    virtual RedeemResult RedeemOnPage(const std::string& code, const std::string& userKey, std::int64_t now,
                                      std::int64_t giftSeconds) = 0;
    virtual void AddErrorReport(const Lines& fields, std::int64_t now) = 0;
    virtual void AddPurchaseIntent(const std::string& uid, const std::string& item, std::int64_t now) = 0;
    virtual void AddNewsletter(const std::string& uid, const std::string& email, std::int64_t now) = 0;

    // ---- the push channel ----
    // A new random token for the device, replacing its earlier one.
    virtual std::string RegisterPushToken(const std::string& uid, const std::string& token, std::int64_t now) = 0;
    // The messages queued for the token's user since the last poll, each a
    // data map; none when the token is unknown (`known` false).
    virtual std::vector<Lines> TakePushMessages(const std::string& token, bool& known) = 0;

    // ---- operator commands ----
    virtual std::int64_t AddGift(const GiftPlan& gift) = 0;
    virtual void AddCode(const CodeRecord& code) = 0;
    virtual void SetLine(const std::string& key, const std::string& value) = 0;
    virtual void RemoveLine(const std::string& key) = 0;
    virtual std::int64_t QueuePush(std::int64_t userId, const Lines& data) = 0;
    virtual std::vector<UserRecord> Users() = 0;
    virtual Lines FiguresOf(std::int64_t userId) = 0;
    virtual std::vector<Lines> ErrorReports() = 0;
};

}  // namespace Korv::Server
