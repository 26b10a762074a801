#pragma once
// Reward codes that arrive through deep links. None arrive on this platform
// yet; the "DeepLinkingManager" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class PopupManager;
class Properties;

class DeepLinkingManager : public UntouchedEntry, public Givens<PopupManager, Properties> {
public:
    DeepLinkingManager(StorageDictionary storage, PopupManager& popupManager, Properties& properties)
        : UntouchedEntry(std::move(storage)), Givens(popupManager, properties) {}
};

}  // namespace Korv
