#pragma once
// Redeeming gift codes. Until the web service exists no code can be checked;
// the "GiftCodeIssuer" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class PopupManager;
class User;

class GiftCodeIssuer : public UntouchedEntry, public Givens<PopupManager, User> {
public:
    GiftCodeIssuer(StorageDictionary storage, PopupManager& popupManager, User& user)
        : UntouchedEntry(std::move(storage)), Givens(popupManager, user) {}
};

}  // namespace Korv
