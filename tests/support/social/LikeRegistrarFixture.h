/*
 * Sets up the chain a like travels through: a signed-in authenticator, a friends manager filled
 * from a canned friends list, and a registrar on top. The constructor queues the backend's answers
 * and pumps, so the friends are in before a test body starts. Tests then call Like, which goes
 * through Registrar and pumps for the reply.
 */
#pragma once
// A like registrar over a friends manager on the in-process backend, with
// three accepted friends and the like events answered.
#include <memory>
#include <string>

#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksLikes.h"
#include "content/LegacyFeatureFlags.h"
#include "social/FriendsManager.h"
#include "social/FriendsManagerProperties.h"
#include "social/LikeRegistrar.h"
#include "support/backend/FriendsBackendFixture.h"
#include "support/backend/SignedInAuthentication.h"

namespace Korv::Testing {

class LikeRegistrarTest : public FriendsBackendTest {
protected:
    LikeRegistrarTest() {
        Frames(1, 0.0);
        // Registered before the friends manager exists, so its request finds an answer when Pump
        // runs.
        Answer("FriendsGetFriendsList", R"({"scriptData":{"FriendsList":[)" + FriendRecord("A", "C1", "Accepted") + "," +
                                            FriendRecord("B", "C2", "Accepted") + "," +
                                            FriendRecord("C", "C3", "Accepted") + "]}}");
        authenticator.SetCurrentAuthentication(SignedInAuthentication::Make(true));
        friendsManager = std::make_unique<FriendsManager>(
            gameSave.GetStorageDict("FriendsManager"), State(), friends, authenticator,
            *Properties().Fixed<Slots::FriendsManagerProperties>(), telemetry, Stats(), Runner(), legacy);
        Pump();
        Answer("IslandVisitingAddLike", R"({"scriptData":{}})");
        Answer("IslandVisitingRemoveLike", R"({"scriptData":{}})");
    }
    ~LikeRegistrarTest() override {
        // The registrar refers to *friendsManager, so it goes before Release; member destruction
        // would come only after this body.
        registrar.reset();
        friendsManager->Release();
    }
    // Built on first use and kept, so a test can prepare gameSave beforehand.
    LikeRegistrar& Registrar() {
        if (!registrar)
            registrar = std::make_unique<LikeRegistrar>(gameSave.GetStorageDict("LikeRegistrar"), likes,
                                                        *friendsManager, Stats(), telemetry);
        return *registrar;
    }
    // False when the failure callback ran or no callback came during Pump.
    bool Like(const std::string& userId) {
        bool ok = false;
        Registrar().UserAddedLike(userId, [&] { ok = true; }, [] {});
        Pump();
        return ok;
    }

    GameSparksAuthenticator authenticator{&instance, nullptr};
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    GameSparksLikes likes{instance};
    std::unique_ptr<FriendsManager> friendsManager;
    std::unique_ptr<LikeRegistrar> registrar;
};

}  // namespace Korv::Testing
