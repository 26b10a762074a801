// Prepares the friends session (docs/friends-session.sh): the backend's
// database with two accounts, Anna and Bert, whose friend codes follow the
// session's seed, and a data folder for each holding its account as the
// device account with social sign-in on. Run by that script with
// HF_FRIENDS_SESSION_DIR naming the folder and HF_FRIENDS_SEED the seed; on
// its own it prepares a folder of its own and reads it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "backend/GameSparksUtils.h"
#include "core/Compression.h"
#include "core/services/StorageController.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "server/BackendStore.h"
#include "server/PasswordHash.h"
#include "server/Random.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

struct Player {
    const char* folder;
    const char* userName;
    const char* password;
    const char* displayName;
};

constexpr Player Players[] = {{"A", "anna", "harbour-lights", "Harbour Anna"},
                              {"B", "bert", "lighthouse-keeper", "Bert of the Bay"}};

TEST(FriendsSessionPrepare, TwoAccountsWithSeededCodesOnTheServiceAndOnTheirDevices) {
    Testing::TempFolder own;
    const char* given = std::getenv("HF_FRIENDS_SESSION_DIR");
    const std::string dir = given && *given ? std::string(given) : own.Path();
    const char* seedText = std::getenv("HF_FRIENDS_SEED");
    const std::uint64_t seed = seedText && *seedText ? std::stoull(seedText) : 65;
    {
        Server::BackendStore store(dir + "/server.db-backend");
        store.SeedFriendCodes(seed);
        std::ofstream codes(dir + "/friend-codes.txt");
        for (const Player& p : Players) {
            const std::string credential = SecurityUtils::ToHashedString(p.password);
            auto player = store.Register(p.userName, Server::HashCredential(credential), p.displayName, 0);
            ASSERT_TRUE(player) << p.userName << " is taken: the session needs a fresh database";
            // The codes the scripts type: the first and second of the seed.
            EXPECT_EQ(player->friendCode, Server::SeededUserKey(seed, &p == Players ? 0 : 1));
            codes << p.folder << " " << player->friendCode << "\n";
            const std::string save = dir + "/" + p.folder;
            Platform::FileCredentialStore(save + "/Credentials")
                .Save(GameSparksUtils::AccountRecord,
                      {{GameSparksUtils::UsernameKey, p.userName}, {GameSparksUtils::PasswordKey, credential}});
            OBRIX::Storage::Storage storage(save + "/" + StorageController::RootFolder);
            StorageDictionary device(storage.GetDictionary(StorageController::DeviceRootKey));
            device.GetStorageDict("Settings").Set(Settings::SocialAuthenticationAllowedKey, true);
            // Bert plays in German.
            if (p.folder == std::string("B")) device.GetStorageDict("Settings").Set(Settings::CultureIdentifierKey, "German");
            ASSERT_TRUE(storage.Save());
        }
    }
    for (const Player& p : Players) {
        auto record = Platform::FileCredentialStore(dir + "/" + p.folder + "/Credentials").Load(GameSparksUtils::AccountRecord);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->at(GameSparksUtils::UsernameKey), p.userName);
    }
}

// Between runs the script switches a player's language: HF_FRIENDS_LANGUAGE
// names the culture for the folder HF_FRIENDS_PLAYER.
TEST(FriendsSessionPrepare, APlayersLanguageChangesBetweenRuns) {
    Testing::TempFolder own;
    const char* given = std::getenv("HF_FRIENDS_SESSION_DIR");
    const char* language = std::getenv("HF_FRIENDS_LANGUAGE");
    const char* player = std::getenv("HF_FRIENDS_PLAYER");
    const bool scripted = given && *given && language && *language && player && *player;
    const std::string save = scripted ? std::string(given) + "/" + player : own.Path();
    const std::string culture = scripted ? language : "Arabic";
    {
        OBRIX::Storage::Storage storage(save + "/" + StorageController::RootFolder);
        StorageDictionary device(storage.GetDictionary(StorageController::DeviceRootKey));
        device.GetStorageDict("Settings").Set(Settings::CultureIdentifierKey, culture);
        ASSERT_TRUE(storage.Save());
    }
    OBRIX::Storage::Storage again(save + "/" + StorageController::RootFolder);
    StorageDictionary device(again.GetDictionary(StorageController::DeviceRootKey));
    EXPECT_EQ(device.GetStorageDict("Settings").Get<std::string>(Settings::CultureIdentifierKey, ""), culture);
}

}  // namespace
}  // namespace Korv
