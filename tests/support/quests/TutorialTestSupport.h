#pragma once
// The stored tutorial entry of a player past the guided start: the last
// tutorial of the initial sequence is completed, so the features that wait
// for the end of the initial tutorial run.
#include "core/storage/StorageDictionary.h"
#include "quests/Tutorial.h"
#include "quests/types/TutorialType.h"

namespace Korv::Testing {

inline StorageDictionary InitialTutorialDone() {
    StorageDictionary entry;
    entry.GetStorageDict(std::to_string(static_cast<int>(TutorialType::AboutYou))).Set(Tutorial::IsCompletedKey, true);
    return entry;
}

}  // namespace Korv::Testing
