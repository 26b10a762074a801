/*
 * Turns the code carried by a deep link into a reward popup and remembers the code once the
 * popup's callback has run. Platform data enters through DeepLinkingImplementation, which keeps
 * the latest link and raises an event; the manager then looks for a matching reward, unless the
 * code is in progress or already redeemed. A code stays in _processing from the popup request
 * until the callback moves it to _redeemedCodes. Only the redeemed list is among the stored
 * fields, so codes in progress are not saved.
 */
#include "backend/DeepLinkingManager.h"

#include <algorithm>

#include "backend/DeepLinkRewardProperties.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/storage/StoredFields.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "platform/DeepLinkReceiver.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

void DeepLinkingBase::DeepLinkActivated(const DeepLinkData& data) {
    _lastDeepLinkData = data;
    FireDeepLinkActivatedEvent(data);
}

DeepLinkingImplementation::DeepLinkingImplementation()
    : _subscription(Platform::DeepLinkReceiver::Subscribe([this](const DeepLinkData& data) { DeepLinkActivated(data); })) {}

void DeepLinkingImplementation::Release() { _subscription.Reset(); }

const StoredFields<DeepLinkingManager>& DeepLinkingManager::Fields() {
    static const StoredFields<DeepLinkingManager> fields{
        Stored(RedeemedCodesKey, &DeepLinkingManager::_redeemedCodes, std::vector<std::string>()),
    };
    return fields;
}

std::unique_ptr<DeepLinkingBase> DeepLinkingManager::CreateImplementation() {
    return std::make_unique<DeepLinkingImplementation>();
}

DeepLinkingManager::DeepLinkingManager(StorageDictionary storage, PopupManager& popupManager, Properties& properties)
    : _storage(std::move(storage)), _popupManager(popupManager), _properties(properties) {
    // The redeemed codes have to be loaded first: the constructor may already redeem a code below,
    // and with an empty list a code granted in an earlier session would pass the check.
    Fields().Read(*this, _storage);
    _implementation = CreateImplementation();
    // A link delivered while the implementation was being built raised its event before this
    // manager had subscribed, so the remembered copy is handled here.
    if (_implementation->LastDeepLinkData()) OnDeepLinkActivated(*_implementation->LastDeepLinkData());
    _subscription = _implementation->DeepLinkActivatedEvent.Subscribe([this](const DeepLinkData& d) { OnDeepLinkActivated(d); });
}

// A popup callback may run after the manager is gone; once the token has ended, its Alive check
// fails and it leaves the destroyed object alone.
DeepLinkingManager::~DeepLinkingManager() { _life.End(); }

void DeepLinkingManager::OnDeepLinkActivated(const DeepLinkData& data) {
    if (const std::string* code = data.Find(CodeKey)) {
        RedeemCode(*code);
    } else {
        Log::Warning("[DeepLinkingManager] Deep link did not contain the expected key");
    }
}

void DeepLinkingManager::RedeemCode(const std::string& code) {
    if (_processing.count(code)) {
        Log::Warning("[DeepLinkingManager] Deep link code is already being processed");
        return;
    }
    if (std::find(_redeemedCodes.begin(), _redeemedCodes.end(), code) != _redeemedCodes.end()) {
        Log::Warning("[DeepLinkingManager] Deep link code was already redeemed");
        return;
    }
    std::shared_ptr<DeepLinkRewardProperties> match;
    // Null entries are skipped, and if two rewards share an identifier the first one in the list
    // wins.
    for (const auto& reward : _properties.Fixed<Slots::DeepLinkRewardProperties>())
        if (reward && reward->Identifier() == code) {
            match = reward;
            break;
        }
    if (!match) {
        Log::Warning("[DeepLinkingManager] The code could not be recognized");
        return;
    }
    // Marked before the popup is requested, so the same link arriving again meanwhile stops at the
    // first check.
    _processing.insert(code);
    std::vector<BuildingPropertiesPtr> buildings;
    for (const std::string& name : match->Buildings()) {
        BuildingPropertiesPtr building;
        // A name that cannot be parsed is left out and the others still count: three names with
        // one unknown give two buildings.
        if (Reward::TryParseBuilding(name, _properties, building)) buildings.push_back(building);
    }
    // The currencies are copied so that the popup's reward does not share the balancing data's
    // object; an entry without any gets an empty set.
    auto currencies = match->Reward() ? std::make_shared<Currencies>(*match->Reward()) : std::make_shared<Currencies>();
    LifeWatch alive = _life.Watch();
    _popupManager.RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
        std::make_shared<Reward>(currencies, buildings), CurrenciesEarnedReason::DeepLink, WarehouseSource::DeepLink,
        true, [this, alive, code](const RewardPtr&) {
            if (alive.Alive()) OnCodeRedeemed(code);
        }));
}

void DeepLinkingManager::OnCodeRedeemed(const std::string& code) {
    _processing.erase(code);
    // Keeps the list free of duplicates even if the callback runs twice for one code.
    if (std::find(_redeemedCodes.begin(), _redeemedCodes.end(), code) == _redeemedCodes.end())
        _redeemedCodes.push_back(code);
}

void DeepLinkingManager::Serialize() { Fields().Write(*this, _storage); }

void DeepLinkingManager::Release() {
    _subscription.Reset();
    if (_implementation) _implementation->Release();
}

}  // namespace Korv
