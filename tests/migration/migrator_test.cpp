/*
 * Runs Migrator over chains of recording steps and checks which steps ran, in what order, and
 * which version the root holds afterwards. Step appends its number to a text in the root, so one
 * string compare shows both the selection and the order. The stored version counts the steps
 * already done: a run starts after that many steps and ends at the chain's length. A refused
 * version must leave the root's text empty, and a failing step must leave the old version in
 * place.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "migration/Migrator.h"

using namespace Korv;
using KorvMigrator::IMigrator;
using KorvMigrator::MigrationError;
using KorvMigrator::Migrator;

namespace {

// Appends its number to the root's "steps" text; throws when told to.
class Step : public IMigrator {
public:
    Step(int number, bool fails = false) : number_(number), fails_(fails) {}
    void Migrate(const MapPtr& root) const override {
        const StoredValue* v = root->Find("steps");
        std::string steps = v && v->AsText() ? v->AsText()->Str() : "";
        root->Set("steps", StoredValue(steps + std::to_string(number_)));
        // Thrown after the text is written, so the number of the failing step still shows up in
        // the root.
        if (fails_) throw std::runtime_error("step broke");
    }
    std::string Name() const override { return "TestMigrator" + std::to_string(number_); }

private:
    int number_;
    bool fails_;
};

// failingIndex counts from 0 while step numbers start at 1: index 11 makes step 12 fail. The
// default -1 matches no index, so nothing throws.
Migrator::Chain ChainOf(int count, int failingIndex = -1) {
    Migrator::Chain chain;
    for (int i = 0; i < count; ++i) chain.push_back(std::make_shared<Step>(i + 1, i == failingIndex));
    return chain;
}

std::string Steps(const MapPtr& root) {
    const StoredValue* v = root->Find("steps");
    return v ? v->AsText()->Str() : "";
}

}  // namespace

TEST(Migrator, RunsPendingStepsAndStoresTheVersionAsAnInt) {
    Migrator::Chain chain = ChainOf(4);
    auto root = MakeMap();
    Migrator("Game", root, chain).Migrate();
    EXPECT_EQ(Steps(root), "1234");
    EXPECT_EQ(root->Find("_migration_version_")->Kind(), StoredKind::Int);
    EXPECT_EQ(*root->Find("_migration_version_")->As<std::int32_t>(), 4);

    Migrator("Game", root, chain).Migrate();  // nothing pending
    EXPECT_EQ(Steps(root), "1234");

    auto partly = MakeMap();
    // Two steps count as done, so the run skips 1 and 2 and appends only 3 and 4.
    partly->Set("_migration_version_", StoredValue(2));
    Migrator("Game", partly, chain).Migrate();
    EXPECT_EQ(Steps(partly), "34");
}

TEST(Migrator, ACorruptedVersionFailsBeforeAnyStep) {
    Migrator::Chain chain = ChainOf(36);
    struct Case {
        StoredValue stored;
        std::string found;
    };
    // The stored kind matters as much as the range: 36 is a legal version for 36 steps, yet as a
    // 64-bit integer it is refused, and so is the decimal 3. 37 and -1 lie just outside the two
    // ends, and an empty value prints as nothing after "Found".
    for (const auto& c : std::vector<Case>{{StoredValue(std::int64_t{36}), "36"},
                                           {StoredValue(37), "37"},
                                           {StoredValue(-1), "-1"},
                                           {StoredValue(), ""},
                                           {StoredValue(Decimal(3)), "3"}}) {
        auto root = MakeMap();
        root->Set("_migration_version_", c.stored);
        try {
            Migrator("Game", root, chain).Migrate();
            FAIL() << c.found;
        } catch (const MigrationError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Game Migration failed! MigrationVersion has been corrupted! Expected int between 0 and 36, Found " +
                          c.found);
        }
        EXPECT_EQ(Steps(root), "");
    }
}

TEST(Migrator, AFailingStepNamesItselfAndKeepsTheOldVersion) {
    Migrator::Chain chain = ChainOf(36, 11);
    auto root = MakeMap();
    root->Set("_migration_version_", StoredValue(3));
    try {
        Migrator("Game", root, chain).Migrate();
        FAIL() << "no error";
    } catch (const MigrationError& e) {
        EXPECT_STREQ(e.what(),
                     "Game Migrator 'TestMigrator12' failed! currentVersion=11->12, MigrationVersion=3, Migrators.Count=36");
        // The step's own exception travels nested inside the MigrationError, so its type is still
        // there for the caller.
        EXPECT_THROW(e.rethrow_nested(), std::runtime_error);
    }
    // Nothing is rolled back: steps 4 to 12 have all left their mark while the version stays 3, so
    // another run on this root would start at step 4 again.
    EXPECT_EQ(Steps(root), "456789101112");
    EXPECT_EQ(*root->Find("_migration_version_")->As<std::int32_t>(), 3);
}

TEST(Migrator, TheGameChainsAreNamedAndStartEmpty) {
    auto root = MakeMap();
    Migrator forever = Migrator::CreateForeverMigrator(root);
    EXPECT_EQ(forever.Identifier(), "Forever");
    EXPECT_EQ(Migrator::CreateDeviceMigrator(root).Identifier(), "Device");
    EXPECT_EQ(Migrator::CreateGameMigrator(root).Identifier(), "Game");
    forever.Migrate();
    // Compared with the chain's real length, so the check still holds when steps are added to it.
    EXPECT_EQ(forever.CurrentMigrationVersion(), static_cast<int>(Migrator::ForeverMigrators().size()));
}
