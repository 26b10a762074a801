#pragma once
// The tokens earned while visiting. Until visiting exists none are earned.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FriendsManager;
class IslandVisitingCurrencyProperties;

class IslandVisitingCurrencyManager : public UntouchedEntry,
                                      public Givens<FriendsManager, IslandVisitingCurrencyProperties> {
public:
    IslandVisitingCurrencyManager(StorageDictionary storage, FriendsManager& friendsManager,
                                  IslandVisitingCurrencyProperties& properties)
        : UntouchedEntry(std::move(storage)), Givens(friendsManager, properties) {}
};

}  // namespace Korv
