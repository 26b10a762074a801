#pragma once
// The age and gender the player gave. Until the about-you screen exists none
// was given; the "AboutYouData" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameEventSequenceManager;

class AboutYouData : public UntouchedEntry, public Givens<GameEventSequenceManager> {
public:
    AboutYouData(StorageDictionary storage, GameEventSequenceManager& gameEventSequenceManager)
        : UntouchedEntry(std::move(storage)), Givens(gameEventSequenceManager) {}
};

}  // namespace Korv
