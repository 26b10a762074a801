// The payment sheet on the headless popup host: what it shows, and that
// every way out but Buy cancels, answered once and only after it closed.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "game/Model.h"
#include "shop/PaymentSheetPopup.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

using Translation::Localization;

// Opens PaymentSheetPopup through the popup manager and records what its request answers. Open()
// builds a request with fixed texts, lets one frame pass and hands back the popup if it is open.
// The request's callback adds each answer to a list and notes whether the manager still knew the
// request at that moment. Tests then press a way out, let frames pass for the closing, and read
// both.
class PaymentSheetTest : public Testing::PopupViewTest {
protected:
    PaymentSheetTest() {
        Testing::UseShippedLocalization();
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
    }
    ~PaymentSheetTest() override { DestroyPopups(); }

    PaymentSheetPopup* Open(int renewalDays = 0) {
        // The texts are literals, so the expected strings don't depend on the language;
        // renewalDays of 0 stands for a product bought once.
        PaymentSheetPopupRequest::Sheet sheet{Localization::Literal("gold 2"), Localization::Literal("550 Gold"),
                                              "$4.99", renewalDays};
        request = std::make_shared<PaymentSheetPopupRequest>(sheet, [this](bool buy) {
            answers.push_back(buy);
            // Looks up the request member when the answer arrives, so a sheet has to be answered
            // before Open() puts another request there.
            sheetOpenAtAnswer = Manager().IsPopupRequested(request);
        });
        Manager().RequestSinglePopup(request);
        Frames(1);
        auto* popup = Popup<PaymentSheetPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }

    std::shared_ptr<PaymentSheetPopupRequest> request;
    std::vector<bool> answers;
    // Starts as true, so false can only come from a callback that ran and found the sheet gone.
    bool sheetOpenAtAnswer = true;
};

TEST_F(PaymentSheetTest, ShowsTheProductWhatItGrantsItsPriceAndARenewalLineForASubscription) {
    PaymentSheetPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ProductText()->LocalizedString()->Translate(), "gold 2");
    EXPECT_EQ(popup->ContentsText()->LocalizedString()->Translate(), "550 Gold");
    EXPECT_EQ(popup->PriceText()->LocalizedString()->Translate(), "$4.99");
    EXPECT_FALSE(popup->RenewalText()->GetGameObject()->ActiveSelf()) << "bought once: no renewal";
    popup->OnCloseClicked();
    // Gives the first sheet time to close before the second is requested.
    Frames(30);

    popup = Open(30);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->RenewalText()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->RenewalText()->LocalizedString()->Translate(), "Renews every 30 days until you cancel");
}

TEST_F(PaymentSheetTest, EveryWayOutButBuyCancelsAndTheAnswerComesOnceAfterTheSheetClosed) {
    const struct {
        const char* way;
        bool buy;
    } cases[] = {{"buy", true}, {"cancel", false}, {"close", false}, {"background", false}, {"back", false}};
    for (const auto& c : cases) {
        // Both records are reset, or the answer of the way before would count for this one.
        answers.clear();
        sheetOpenAtAnswer = true;
        PaymentSheetPopup* popup = Open();
        ASSERT_NE(popup, nullptr) << c.way;
        // A std::string, so that == compares the letters and not the pointers.
        const std::string way = c.way;
        if (way == "buy") Click(popup->BuyButton());
        if (way == "cancel") Click(popup->CancelButton());
        if (way == "close") popup->OnCloseClicked();
        if (way == "background") popup->OnModalBackgroundClicked();
        if (way == "back") popup->OnBackButtonPressed();
        Frames(60);
        // Exactly one: none would mean the way out was swallowed, two that closing answered again
        // after the button. It also guards the read of the first answer.
        ASSERT_EQ(answers.size(), 1u) << c.way;
        EXPECT_EQ(answers[0], c.buy) << c.way;
        EXPECT_FALSE(sheetOpenAtAnswer) << c.way << ": answered after the sheet closed";
        EXPECT_FALSE(popup->IsOpen()) << c.way;
    }
}

}  // namespace
}  // namespace Korv
