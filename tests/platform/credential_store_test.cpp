// The device account's store: the keyring when the session has one, the
// owner-only file otherwise, and a record moved out of the file into the
// keyring at its first read.
#include "platform/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/storage/TempFolder.h"

namespace Korv::Platform {
namespace {

// An in-memory keyring for the tests. The refuses switch makes only Store fail; Lookup goes on
// answering from the map, so a test that wants an empty keyring must clear the map as well.
struct FakeKeyring final : Keyring {
    std::map<std::string, std::string> secrets;
    bool refuses = false;
    std::optional<std::string> Lookup(const std::string& name) override {
        auto it = secrets.find(name);
        if (it == secrets.end()) return std::nullopt;
        return it->second;
    }
    bool Store(const std::string& name, const std::string& secret) override {
        if (refuses) return false;
        secrets[name] = secret;
        return true;
    }
};

const CredentialStore::Record Account{{"Username", "anna"}, {"Password", "5B471832015FA1C0345C6DCA049587F81D97175B"}};

TEST(CredentialStoreTest, TheFileStoreKeepsEachRecordOwnerOnly) {
    Testing::TempFolder folder;
    FileCredentialStore files(folder / "Credentials");
    EXPECT_FALSE(files.Load("GSAccountStorage").has_value());
    ASSERT_TRUE(files.Save("GSAccountStorage", Account));
    EXPECT_EQ(files.Load("GSAccountStorage"), Account);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "Credentials/GSAccountStorage.json").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions: 0600
    // is read and write for the owner, nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((folder / "Credentials").c_str(), &info), 0);
    // A directory needs the execute bit to be entered, hence 0700 here and not 0600.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    files.Remove("GSAccountStorage");
    EXPECT_FALSE(files.Load("GSAccountStorage").has_value());
}

TEST(CredentialStoreTest, AKeyringTakesTheRecordAndTheFileCopyIsMovedIntoItAtTheFirstRead) {
    Testing::TempFolder folder;
    auto files = std::make_shared<FileCredentialStore>(folder / "Credentials");
    ASSERT_TRUE(files->Save("GSAccountStorage", Account));  // from a run without the keyring
    auto keyring = std::make_unique<FakeKeyring>();
    // Taken before the move below, because the store then owns the keyring. The pointer is good
    // only as long as the store lives.
    FakeKeyring* secrets = keyring.get();
    KeyringCredentialStore store(std::move(keyring), files);

    EXPECT_EQ(store.Load("GSAccountStorage"), Account);
    EXPECT_EQ(secrets->secrets.count("GSAccountStorage"), 1u);
    EXPECT_FALSE(files->Load("GSAccountStorage").has_value()) << "no unencrypted copy is left";
    // The file copy is gone by now, so this second read can only be answered from the keyring.
    EXPECT_EQ(store.Load("GSAccountStorage"), Account);

    CredentialStore::Record other{{"Username", "bert"}, {"Password", "X"}};
    ASSERT_TRUE(store.Save("GSAccountStorage", other));
    EXPECT_EQ(store.Load("GSAccountStorage"), other);
    EXPECT_FALSE(std::filesystem::exists(folder / "Credentials/GSAccountStorage.json"));

    // A keyring that refuses (locked, dismissed) leaves the file to keep it.
    secrets->refuses = true;
    // Without this the keyring would still hold the record of "bert", and Lookup would find it
    // even while Store refuses.
    secrets->secrets.clear();
    ASSERT_TRUE(store.Save("GSAccountStorage", Account));
    EXPECT_EQ(files->Load("GSAccountStorage"), Account);
    // Lookup finds nothing, so the record comes from the file.
    EXPECT_EQ(store.Load("GSAccountStorage"), Account);
}

TEST(CredentialStoreTest, WithoutASessionBusOrASecretServiceThereIsNoKeyringAndNoWait) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(SecretServiceKeyring::Connect(), nullptr) << "headless: no bus named";
    // A named bus nobody listens on: refused at once.
    Testing::TempFolder folder;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus")).c_str(), 1);
    // The folder was just made and holds no socket of that name, so there is nothing to connect
    // to.
    EXPECT_EQ(SecretServiceKeyring::Connect(), nullptr);
    // The environment belongs to the whole process, so later tests must find it as it was. A
    // variable that was not set is removed again, since unset and empty are different states.
    if (previous)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", previous->c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace Korv::Platform
