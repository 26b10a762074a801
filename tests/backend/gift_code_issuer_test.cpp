// The apology codes: offered while their window is open (both ends
// inclusive, whole UTC days), never again once redeemed, and the page
// address with the code and the public key encoded.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/GiftCodeIssuer.h"
#include "backend/IWebServiceDevice.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/DeploymentSettings.h"
#include "core/storage/StorageDictionary.h"
#include "platform/UrlOpener.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// Hands out a reference to its own string, so a test can change key and the next UserKey call sees
// it. Left alone, the key is empty.
struct Key final : IWebServiceUser {
    std::string key;
    const std::string& UserKey() const override { return key; }
};

// The codes as the shipped balancing names them.
const std::vector<GiftCodeData>& ShippedCodes() {
    // A function-local static: the properties file is read and parsed on the first call, and later
    // calls return the same vector. The reference therefore stays valid across tests.
    static const std::vector<GiftCodeData> codes = [] {
        std::ifstream file(std::string(HF_DATA_DIR) + "/korv5.objects.properties");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        std::unique_ptr<PropertiesDictionary> dict;
        EXPECT_TRUE(PropertiesDictionary::TryCreate(lines, dict));
        std::vector<std::shared_ptr<GiftCodeProperties>> entries;
        // Finds the base keys whose "type" entry marks a gift code, builds one properties object
        // from each, and lets the issuer turn them into plain data.
        for (const std::string& key : dict->GetBaseKeysByKeyValue("type", BalancingKeys::GiftCodePropertiesTypeKey))
            entries.push_back(std::make_shared<GiftCodeProperties>(*dict, key));
        return GiftCodeIssuer::GiftCodes(entries);
    }();
    return codes;
}

// Opened addresses are collected in static state, so they are cleared before each test; otherwise
// a test could see a page opened by an earlier one.
class GiftCodeIssuerTest : public Testing::EngineTest {
protected:
    GiftCodeIssuerTest() {
        DeploymentSettings::Set(GiftCodeIssuer::PageUrlSetting, "http://127.0.0.1:18775/giftcode");
        Platform::UrlOpener::ClearOpenedUrls();
    }
    ~GiftCodeIssuerTest() override { DeploymentSettings::Reload(); }
    Key user;
    StorageDictionary storage;
};

TEST_F(GiftCodeIssuerTest, ACodeIsOfferedWithinItsWindowOnly) {
    struct Case {
        DateTime now;
        bool offered;
    };
    // The first window runs from 14 to 21 September 2020. Its end is a moment at midnight: 21
    // September 00:00:00 is still inside, one second later is outside. 30 January 2021 falls into
    // the second code's window, which ends on 1 February, so 2 February is outside again.
    const Case cases[] = {
        {DateTime(2020, 9, 13, 23, 59, 59, DateTimeKind::Utc), false},
        {DateTime(2020, 9, 14, DateTimeKind::Utc), true},
        {DateTime(2020, 9, 21, DateTimeKind::Utc), true},
        {DateTime(2020, 9, 21, 0, 0, 1, DateTimeKind::Utc), false},
        {DateTime(2021, 1, 30, 12, 0, 0, DateTimeKind::Utc), true},
        {DateTime(2021, 2, 2, DateTimeKind::Utc), false},
    };
    for (const Case& c : cases) {
        // A new popup manager and empty storage per case keep an offer or a redeemed id from
        // leaking into the next one. Constructing the issuer is enough to request the popup; no
        // further call is made.
        PopupManager popups;
        GiftCodeIssuer issuer(StorageDictionary(), popups, user, ShippedCodes(), [&] { return c.now; });
        EXPECT_EQ(popups.IsPopupRequested<GiftCodePopupRequest>(), c.offered) << c.now.ToString();
    }
}

TEST_F(GiftCodeIssuerTest, ARedeemedCodeStaysUsedAcrossRestarts) {
    const DateTime during = DateTime(2020, 9, 15, DateTimeKind::Utc);
    {
        PopupManager popups;
        // The key holds a space and an ampersand, which become %20 and %26 in the address. A raw &
        // would end the friendcode value early and start another parameter.
        user.key = "AB CD&1";
        GiftCodeIssuer issuer(storage, popups, user, ShippedCodes(), [&] { return during; });
        issuer.RedeemGiftCode(ShippedCodes()[0]);
        // Redeeming opens the page and notes the id; Serialize is the step that brings it into
        // storage, where the second issuer finds it. The block then ends, so the first issuer is
        // gone before the restart is played.
        issuer.Serialize();
    }
    EXPECT_EQ(Platform::UrlOpener::OpenedUrls(),
              std::vector<std::string>{"http://127.0.0.1:18775/giftcode?giftcode=" + ShippedCodes()[0].GiftCode +
                                       "&friendcode=AB%20CD%261"});
    // A second manager, so that the request made by the first issuer is not mistaken for a new
    // offer.
    PopupManager popups;
    GiftCodeIssuer again(storage, popups, user, ShippedCodes(), [&] { return during; });
    EXPECT_FALSE(popups.IsPopupRequested<GiftCodePopupRequest>());
    EXPECT_EQ(again.RedeemedIds(), std::vector<int>{0});
}

TEST_F(GiftCodeIssuerTest, WithoutAKeyThePageOpensWithAnEmptyFriendCode) {
    EXPECT_EQ(GiftCodeIssuer::PageAddress("SORRY0124", ""),
              "http://127.0.0.1:18775/giftcode?giftcode=SORRY0124&friendcode=");
    // Plain http elsewhere than this machine is no page.
    DeploymentSettings::Set(GiftCodeIssuer::PageUrlSetting, "http://gifts.example.test/");
    // The setting is read at each call, so the change takes effect without a new issuer. A refused
    // address gives an empty string.
    EXPECT_EQ(GiftCodeIssuer::PageAddress("SORRY0124", ""), "");
}

TEST(GiftCodesTest, TheTwoShippedCodesHaveTheirFormsIdsAndTexts) {
    const auto& codes = ShippedCodes();
    // Stops the test here on a different count, because the lines below index both entries.
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Id, 0);
    EXPECT_EQ(codes[0].TitleKey, "update_on_crash_start_up_issues");
    EXPECT_EQ(codes[1].Id, 1);
    EXPECT_EQ(codes[1].BodyKey, "apologies_issues_playing");
    EXPECT_EQ(codes[1].EndDateTime, DateTime(2021, 2, 1, DateTimeKind::Utc));
    // True for a code made of the given number of capital letters followed by four digits. With
    // letters = 9 the code must have 13 characters, indices 0 to 8 from A to Z and 9 to 12 from 0
    // to 9.
    auto shaped = [](const std::string& code, std::size_t letters) {
        if (code.size() != letters + 4) return false;
        for (std::size_t i = 0; i < code.size(); ++i)
            if (i < letters ? !(code[i] >= 'A' && code[i] <= 'Z') : !(code[i] >= '0' && code[i] <= '9')) return false;
        return true;
    };
    EXPECT_TRUE(shaped(codes[0].GiftCode, 9)) << codes[0].GiftCode;
    EXPECT_TRUE(shaped(codes[1].GiftCode, 5)) << codes[1].GiftCode;
}

}  // namespace
}  // namespace Korv
