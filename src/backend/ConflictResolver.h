#pragma once
// What the cloud save's conflict check decides when a pulled cloud record
// meets the local save.
#include "core/EnumNames.h"

namespace Korv {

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
};

}  // namespace Korv
