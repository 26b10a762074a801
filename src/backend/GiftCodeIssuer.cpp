/*
 * Turns the balancing's gift-code entries into GiftCodeData, requests a popup for those now open
 * and handles their redemption. GiftCodes filters and sorts the entries; the constructor reads the
 * redeemed ids and requests the popups; the popup calls RedeemGiftCode, which notes the id and
 * opens the page. The redeemed ids are what keeps a used code from being offered again.
 */
#include "backend/GiftCodeIssuer.h"

#include <algorithm>

#include "backend/GiftCodePopup.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/LoopbackUrl.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "engine/http/WebRequest.h"
#include "backend/IWebServiceDevice.h"
#include "platform/UrlOpener.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// Every region but the level, the currency, population and presents bars.
constexpr HUDRegionType GiftCodeHiddenRegions =
    HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars | HUDRegionType::PopulationBars |
                           HUDRegionType::PresentsBar);

}  // namespace

GiftCodePopupRequest::GiftCodePopupRequest(Korv::GiftCodeData giftCodeData)
    : PopupRequest(typeid(GiftCodePopup), false, false, true, true, false, GiftCodeHiddenRegions),
      _giftCodeData(std::move(giftCodeData)) {}

std::vector<GiftCodeData> GiftCodeIssuer::GiftCodes(const std::vector<std::shared_ptr<GiftCodeProperties>>& entries) {
    std::vector<GiftCodeData> codes;
    for (const auto& entry : entries) {
        // The null test comes first, as the others use the entry. The banner name is compared with
        // the one known type, so a new type needs a change both here and in the push_back below.
        if (!entry || !entry->Start() || !entry->End() || entry->Banner() != "Sorry50Gold") {
            Log::Warning("[GiftCodeIssuer] Skipping the gift code " + (entry ? entry->BaseKey() : std::string()));
            continue;
        }
        codes.push_back({entry->Id(), entry->Code(), GiftCodeBannerType::Sorry50Gold, entry->Title(), entry->Body(),
                         *entry->Start(), *entry->End()});
    }
    // Entries with equal ids keep their balancing order: ids 7, 3, 7 become 3, 7, 7 with the first
    // 7 still ahead.
    std::stable_sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    return codes;
}

const StoredFields<GiftCodeIssuer>& GiftCodeIssuer::Fields() {
    // One table serves both the read in the constructor and the write in Serialize, so the key
    // cannot differ between them.
    static const StoredFields<GiftCodeIssuer> fields{
        Stored(RedeemedIdsKey, &GiftCodeIssuer::_redeemedIds, std::vector<int>()),
    };
    return fields;
}

GiftCodeIssuer::GiftCodeIssuer(StorageDictionary storage, PopupManager& popupManager, IWebServiceUser& user,
                               const std::vector<GiftCodeData>& codes, Clock clock)
    : _storage(std::move(storage)), _user(user) {
    // Has to run before the loop, which skips the ids read here.
    Fields().Read(*this, _storage);
    const DateTime now = clock ? clock() : AntiCheatDateTime::UtcNow();
    for (const GiftCodeData& code : codes) {
        if (std::find(_redeemedIds.begin(), _redeemedIds.end(), code.Id) != _redeemedIds.end()) continue;
        // Both ends belong to the window: a code ending at 12:00:00 is still offered at exactly
        // that time.
        if (code.StartDateTime <= now && code.EndDateTime >= now)
            popupManager.RequestSinglePopup(std::make_shared<GiftCodePopupRequest>(code));
    }
}

std::string GiftCodeIssuer::PageAddress(const std::string& code, const std::string& userKey) {
    std::string page = DeploymentSettings::Get(PageUrlSetting, "");
    if (!IsHttpsOrLoopbackHttp(page)) return {};
    // The code and the key are only values of the query: encoded, neither
    // can change the address. The key is the public friend code.
    return page + "?giftcode=" + Http::WebRequest::Escape(code) + "&friendcode=" + Http::WebRequest::Escape(userKey);
}

void GiftCodeIssuer::RedeemGiftCode(const GiftCodeData& giftCodeData) {
    // Keeps each id in the list once, even if the same code is redeemed again.
    if (std::find(_redeemedIds.begin(), _redeemedIds.end(), giftCodeData.Id) == _redeemedIds.end())
        _redeemedIds.push_back(giftCodeData.Id);
    std::string address = PageAddress(giftCodeData.GiftCode, _user.UserKey());
    if (address.empty()) {
        Log::Warning(std::string("[GiftCodeIssuer] No gift-code page is set (") + PageUrlSetting + ")");
        return;
    }
    Log::Info("[GiftCodeIssuer] Opening " + address);
    Platform::UrlOpener::OpenURL(address);
}

// RedeemGiftCode changes only the list in memory; it is this call that puts the ids into the
// storage.
void GiftCodeIssuer::Serialize() { Fields().Write(*this, _storage); }

}  // namespace Korv
