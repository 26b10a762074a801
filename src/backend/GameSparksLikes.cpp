/*
 * Sends the events that add or remove a like, with the other player's id as "UserId". Both public
 * calls go through SendLike and differ only in the request class and the name given to errors.
 */
#include "backend/GameSparksLikes.h"

#include "backend/GSResponse.h"
#include "backend/GameSparksException.h"

namespace Korv {

IslandVisitingAddLike::IslandVisitingAddLike(KorvGameSparksInstance& instance, const std::string& userId)
    : GameSparksFriendsRequest(instance, "IslandVisitingAddLike") {
    Set("UserId", userId);
}

IslandVisitingRemoveLike::IslandVisitingRemoveLike(KorvGameSparksInstance& instance, const std::string& userId)
    : GameSparksFriendsRequest(instance, "IslandVisitingRemoveLike") {
    Set("UserId", userId);
}

namespace {
// Request must be constructible from an instance and a user id.
template <typename Request>
void SendLike(KorvGameSparksInstance& instance, const std::string& userId, const char* action,
              std::function<void()> onSuccess, GameSparksLikes::Failure onError) {
    // Errors carry this short name, such as "AddLike", while the event key sent is
    // "IslandVisitingAddLike". The copy lets the callback hold it after the call returns.
    const std::string name = action;
    Request(instance, userId)
        .Send(
            [onSuccess](const GSResponse&) {
                if (onSuccess) onSuccess();
            },
            [name, onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException(name, reply));
            });
}
}  // namespace

void GameSparksLikes::AddLike(const std::string& userId, std::function<void()> onSuccess, Failure onError) {
    SendLike<IslandVisitingAddLike>(_instance, userId, "AddLike", std::move(onSuccess), std::move(onError));
}

void GameSparksLikes::RemoveLike(const std::string& userId, std::function<void()> onSuccess, Failure onError) {
    SendLike<IslandVisitingRemoveLike>(_instance, userId, "RemoveLike", std::move(onSuccess), std::move(onError));
}

}  // namespace Korv
