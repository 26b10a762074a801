#pragma once
// Gifts the maker's server sends. Until the web service exists none arrive;
// the "ServerGifts" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class PopupManager;
class Properties;
class WebService;

class ServerGifts : public UntouchedEntry, public Givens<WebService, PopupManager, Properties> {
public:
    ServerGifts(StorageDictionary storage, WebService& webService, PopupManager& popupManager, Properties& properties)
        : UntouchedEntry(std::move(storage)), Givens(webService, popupManager, properties) {}
};

}  // namespace Korv
