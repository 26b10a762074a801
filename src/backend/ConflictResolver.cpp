/*
 * Compares a pulled cloud record with the local save and returns a decision, changing neither.
 * Versions come first: a cloud copy from a newer game never reaches the metadata rules. Those run
 * in order and the first match decides, so moving one changes the outcome.
 */
#include "backend/ConflictResolver.h"

#include "backend/CloudStorage.h"

namespace Korv {

ConflictResolver::ConflictSolution ConflictResolver::Resolve(const LocalGameState& localState,
                                                             const CloudGameState& serverState) {
    switch (ResolveVersion(localState.GameVersion, serverState.GameVersion)) {
        case CloudGameVersionState::Newer: return ConflictSolution::InvalidGameVersion;
        case CloudGameVersionState::Older:
        case CloudGameVersionState::Equal: return ResolveMetaData(localState, serverState);
    }
    return ConflictSolution::AskPlayer;
}

ConflictResolver::CloudGameVersionState ConflictResolver::ResolveVersion(const GameSparksGameVersion& localVersion,
                                                                         const GameSparksGameVersion& remoteVersion) {
    // The revision never decides: saves of one minor version read alike.
    if (localVersion.Major == remoteVersion.Major && localVersion.Minor == remoteVersion.Minor)
        return CloudGameVersionState::Equal;
    // A differing major decides alone: against local 3.6, cloud 4.0 is Newer and 2.9 Older.
    // Otherwise the minor does: 3.7 is Newer, 3.5 Older.
    if (remoteVersion.Major > localVersion.Major) return CloudGameVersionState::Newer;
    if (remoteVersion.Major != localVersion.Major) return CloudGameVersionState::Older;
    return localVersion.Minor >= remoteVersion.Minor ? CloudGameVersionState::Older : CloudGameVersionState::Newer;
}

ConflictResolver::ConflictSolution ConflictResolver::ResolveMetaData(const LocalGameState& local,
                                                                     const CloudGameState& cloud) {
    const bool cloudData = cloud.HasCloudData();
    if (!local.SignedUserId || local.SignedUserId->empty())
        return cloudData ? ConflictSolution::AskPlayer : ConflictSolution::PickLocal;
    // A record without a user id counts as another user's.
    if (!cloud.UserId || *cloud.UserId != *local.SignedUserId) return ConflictSolution::SwitchedUser;
    const bool localStateEmpty = !local.LocalSaveStateGuid || local.LocalSaveStateGuid->empty();
    if (cloudData && cloud.SaveGuid && !cloud.SaveGuid->empty() &&
        (local.LocalSaveGuid != *cloud.SaveGuid || localStateEmpty))
        return ConflictSolution::AskPlayer;
    // One minute of slack: after a push at 12:00:00, a cloud time of 12:01:00 still passes and
    // 12:01:01 asks.
    if (cloud.UTCSaveTime &&
        cloud.UTCSaveTime->Ticks() > local.LastUTCPushTime.Ticks() + TimeSpan::TicksPerMinute)
        return ConflictSolution::AskPlayer;
    // These are optionals, so two missing ids also compare equal and pick local.
    if (cloud.DeviceLastPushedSaveStateGuid == cloud.SaveStateGuid) return ConflictSolution::PickLocal;
    return ConflictSolution::Unknown;
}

}  // namespace Korv
