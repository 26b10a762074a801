#pragma once
// The apology codes of the balancing: while a code's window is open and the player
// has not used it, every play session starts with its popup; redeeming
// opens the maker's gift-code page for the code and the player's public
// key in the browser, and the code is never offered again. The reward
// itself comes from the server (the page makes it a server gift).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/GiftCodeProperties.h"
#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/storage/StorageDictionary.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

template <typename Model>
class StoredFields;
class PopupManager;
class IWebServiceUser;

enum class GiftCodeBannerType : std::int32_t { Sorry50Gold = 0 };
KORV_ENUM_NAMES(GiftCodeBannerType, {GiftCodeBannerType::Sorry50Gold, "Sorry50Gold"})

struct GiftCodeData {
    int Id = 0;
    std::string GiftCode;
    GiftCodeBannerType BannerType = GiftCodeBannerType::Sorry50Gold;
    std::string TitleKey;
    // The body: this text, a line break, then the code at font size 40.
    std::string BodyKey;
    DateTime StartDateTime;
    DateTime EndDateTime;
};

class GiftCodePopupRequest : public PopupRequest {
public:
    explicit GiftCodePopupRequest(Korv::GiftCodeData giftCodeData);
    const Korv::GiftCodeData& GiftCodeData() const { return _giftCodeData; }

private:
    Korv::GiftCodeData _giftCodeData;
};

class GiftCodeIssuer {
public:
    static constexpr const char* RedeemedIdsKey = "RedeemedIds";
    // The settings naming the gift-code page.
    static constexpr const char* PageUrlSetting = "web.gift_code_url";
    using Clock = std::function<DateTime()>;

    // The codes of the balancing's "giftCode" entries in id order; an entry
    // without both dates or with an unknown banner is left out (the content
    // check names it).
    static std::vector<GiftCodeData> GiftCodes(const std::vector<std::shared_ptr<GiftCodeProperties>>& entries);

    // Offers every open, unused code (the trusted clock by default).
    GiftCodeIssuer(StorageDictionary storage, PopupManager& popupManager, IWebServiceUser& user,
                   const std::vector<GiftCodeData>& codes, Clock clock = {});

    void RedeemGiftCode(const GiftCodeData& giftCodeData);
    // The page for a code and a key, both url-encoded; empty when the
    // setting names no page.
    static std::string PageAddress(const std::string& code, const std::string& userKey);
    void Serialize();
    const std::vector<int>& RedeemedIds() const { return _redeemedIds; }

private:
    friend class StoredFields<GiftCodeIssuer>;
    static const StoredFields<GiftCodeIssuer>& Fields();

    StorageDictionary _storage;
    IWebServiceUser& _user;
    std::vector<int> _redeemedIds;
};

}  // namespace Korv
