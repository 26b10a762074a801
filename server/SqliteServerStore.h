#pragma once
// The server's store on one SQLite file: write-ahead log, full syncs, a
// schema version stepped forward at open, prepared statements only and a
// transaction per operation, serialised by a lock (the HTTP server answers
// on several threads).
#include <memory>
#include <mutex>
#include <string>

#include "server/ServerStore.h"

struct sqlite3;

namespace Korv::Server {

class SqliteStatement;

class SqliteServerStore final : public ServerStore {
public:
    static constexpr int SchemaVersion = 1;

    // Opens (creating when missing) and brings the schema up to date;
    // throws std::runtime_error when the file cannot be used.
    explicit SqliteServerStore(const std::string& path);
    ~SqliteServerStore() override;
    SqliteServerStore(const SqliteServerStore&) = delete;
    SqliteServerStore& operator=(const SqliteServerStore&) = delete;

    int OpenedSchemaVersion() const { return schemaVersion_; }

    SyncResult Sync(const std::string& uid, const Lines& figures, const std::vector<std::string>& groups,
                    std::int64_t now) override;
    std::optional<UserRecord> FindUserByUid(const std::string& uid) override;
    RedeemResult Redeem(const std::string& uid, const std::string& code, const FriendCodeRules& friendRules,
                        std::int64_t now) override;
    RedeemResult RedeemOnPage(const std::string& code, const std::string& userKey, std::int64_t now,
                              std::int64_t giftSeconds) override;
    void AddErrorReport(const Lines& fields, std::int64_t now) override;
    void AddPurchaseIntent(const std::string& uid, const std::string& item, std::int64_t now) override;
    void AddNewsletter(const std::string& uid, const std::string& email, std::int64_t now) override;
    std::string RegisterPushToken(const std::string& uid, const std::string& token, std::int64_t now) override;
    std::vector<Lines> TakePushMessages(const std::string& token, bool& known) override;
    std::int64_t AddGift(const GiftPlan& gift) override;
    void AddCode(const CodeRecord& code) override;
    void SetLine(const std::string& key, const std::string& value) override;
    void RemoveLine(const std::string& key) override;
    std::int64_t QueuePush(std::int64_t userId, const Lines& data) override;
    std::vector<UserRecord> Users() override;
    Lines FiguresOf(std::int64_t userId) override;
    std::vector<Lines> ErrorReports() override;

private:
    class Transaction;
    using Statement = SqliteStatement;
    void Migrate();
    std::optional<UserRecord> UserWhere(const char* column, const std::string& value);
    std::optional<CodeRecord> CodeNamed(const std::string& code);
    RedeemResult UseGiftCode(const CodeRecord& giftCode, const std::string& code, std::int64_t userId, std::int64_t now);
    std::int64_t InsertGift(const GiftPlan& gift);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    int schemaVersion_ = 0;
};

}  // namespace Korv::Server
