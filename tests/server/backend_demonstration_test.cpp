// Prepares the data folders of the backend's headless demonstration
// (tests/server/backend_sign_in_session_test.sh): the backend's database
// with the account, and a player's data folder holding that account as the
// device account with social sign-in on. Run by that script with
// HF_BACKEND_DEMO_DIR naming the folder; on its own it prepares a folder of
// its own and reads it back as the game and the service will.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/GameSparksUtils.h"
#include "core/Compression.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "server/BackendStore.h"
#include "server/PasswordHash.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

constexpr const char* UserName = "anna";
constexpr const char* Password = "harbour-lights";

TEST(BackendDemonstrationTest, TheAccountOnTheServiceAndOnTheDeviceWithSocialSignInOn) {
    Testing::TempFolder own;
    const char* given = std::getenv("HF_BACKEND_DEMO_DIR");
    const std::string dir = given && *given ? std::string(given) : own.Path();
    const std::string credential = SecurityUtils::ToHashedString(Password);
    {
        Server::BackendStore store(dir + "/server.db-backend");
        if (!store.FindAccount(UserName)) {
            ASSERT_TRUE(store.Register(UserName, Server::HashCredential(credential), "Harbour Anna", 0));
        }
        EXPECT_TRUE(Server::VerifyCredential(credential, store.FindAccount(UserName)->second));
    }
    const std::string save = dir + "/save";
    Platform::FileCredentialStore(save + "/Credentials")
        .Save(GameSparksUtils::AccountRecord,
              {{GameSparksUtils::UsernameKey, UserName}, {GameSparksUtils::PasswordKey, credential}});
    {
        OBRIX::Storage::Storage storage(save + "/" + StorageController::RootFolder);
        StorageDictionary device(storage.GetDictionary(StorageController::DeviceRootKey));
        device.GetStorageDict("Settings").Set(Settings::SocialAuthenticationAllowedKey, true);
        ASSERT_TRUE(storage.Save());
    }
    // Read back as the next start reads them.
    OBRIX::Storage::Storage again(save + "/" + StorageController::RootFolder);
    StorageDictionary device(again.GetDictionary(StorageController::DeviceRootKey));
    EXPECT_TRUE(Settings(device.GetStorageDict("Settings")).SocialAuthenticationAllowed());
    auto record = Platform::FileCredentialStore(save + "/Credentials").Load(GameSparksUtils::AccountRecord);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->at(GameSparksUtils::UsernameKey), UserName);
}

}  // namespace
}  // namespace Korv
