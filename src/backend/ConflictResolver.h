#pragma once
// What the cloud save's conflict check decides when a pulled cloud record
// meets the local save: a cloud copy of a newer game version is refused,
// otherwise the metadata rules decide (ConflictResolver.cpp).
#include "core/EnumNames.h"

namespace Korv {

class CloudGameState;
class GameSparksGameVersion;
class LocalGameState;

class ConflictResolver {
public:
    enum class ConflictSolution : int {
        None = 0,
        AskPlayer = 1,
        PickLocal = 2,
        PickCloud = 3,
        InvalidGameVersion = 4,
        SwitchedUser = 5,
        Unknown = 6,
    };
    KORV_ENUM_NAMES_FRIEND(ConflictSolution, {ConflictSolution::None, "None"},
                           {ConflictSolution::AskPlayer, "AskPlayer"}, {ConflictSolution::PickLocal, "PickLocal"},
                           {ConflictSolution::PickCloud, "PickCloud"},
                           {ConflictSolution::InvalidGameVersion, "InvalidGameVersion"},
                           {ConflictSolution::SwitchedUser, "SwitchedUser"}, {ConflictSolution::Unknown, "Unknown"})
    // How the cloud copy's game version stands to the running game's.
    enum class CloudGameVersionState : int { Newer = 0, Older = 1, Equal = 2 };

    static ConflictSolution Resolve(const LocalGameState& localState, const CloudGameState& serverState);
    static CloudGameVersionState ResolveVersion(const GameSparksGameVersion& localVersion,
                                                const GameSparksGameVersion& remoteVersion);
    static ConflictSolution ResolveMetaData(const LocalGameState& localState, const CloudGameState& serverState);
};

}  // namespace Korv
