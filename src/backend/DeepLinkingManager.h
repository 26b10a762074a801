#pragma once
// Reward codes that arrive in deep links: a link's "code" is matched
// exactly against the deep-link rewards of the balancing data and granted
// once per save through the reward popup. A code whose popup was never
// collected can come again from a new link.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

template <typename Model>
class StoredFields;
class PopupManager;
class Properties;
class DeepLinkRewardProperties;

using DeepLinkData = OrderedMap<std::string, std::string>;

class DeepLinkingBase {
public:
    virtual ~DeepLinkingBase() = default;
    const std::optional<DeepLinkData>& LastDeepLinkData() const { return _lastDeepLinkData; }
    Event<const DeepLinkData&> DeepLinkActivatedEvent;
    void FireDeepLinkActivatedEvent(const DeepLinkData& data) { DeepLinkActivatedEvent.Fire(data); }
    virtual void Release() = 0;

protected:
    // Remembers the data, then raises the event.
    void DeepLinkActivated(const DeepLinkData& data);

private:
    std::optional<DeepLinkData> _lastDeepLinkData;
};

// Takes the links of the platform's receiver (platform/DeepLinkReceiver).
class DeepLinkingImplementation final : public DeepLinkingBase {
public:
    DeepLinkingImplementation();
    void Release() override;

private:
    Subscription _subscription;
};

class DeepLinkingManager {
public:
    static constexpr const char* RedeemedCodesKey = "RedeemedCodes";
    static constexpr const char* CodeKey = "code";

    DeepLinkingManager(StorageDictionary storage, PopupManager& popupManager, Properties& properties);
    ~DeepLinkingManager();
    void Release();
    void Serialize();
    static std::unique_ptr<DeepLinkingBase> CreateImplementation();

    const std::vector<std::string>& RedeemedCodes() const { return _redeemedCodes; }
    bool IsProcessing(const std::string& code) const { return _processing.count(code) > 0; }

private:
    friend class StoredFields<DeepLinkingManager>;
    static const StoredFields<DeepLinkingManager>& Fields();
    void OnDeepLinkActivated(const DeepLinkData& data);
    void RedeemCode(const std::string& code);
    void OnCodeRedeemed(const std::string& code);

    StorageDictionary _storage;
    PopupManager& _popupManager;
    Properties& _properties;
    std::unique_ptr<DeepLinkingBase> _implementation;
    std::set<std::string> _processing;
    std::vector<std::string> _redeemedCodes;
    Subscription _subscription;
    LifeToken _life;
};

}  // namespace Korv
