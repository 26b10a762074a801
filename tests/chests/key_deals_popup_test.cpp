// The key deals popup on the headless popup host, over the session's own
// key deals: the cards follow the set, the balance and the purchases.
#include <gtest/gtest.h>

#include "chests/KeyDealsManager.h"
#include "chests/KeyDealsPopup.h"
#include "chests/KeyDealsPopupRequest.h"
#include "content/localization/Localization.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

// Opens the real popup over the deals and the balance of a running session. Changes are made
// through the game state and the manager as well as through the cards, so the tests also show that
// an open popup follows them without being reopened.
class KeyDealsPopupTest : public Testing::PopupViewTest {
protected:
    // The styles, the art and both services are in place before any popup is requested. The view
    // model is given pointers to objects that the session owns.
    KeyDealsPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&State());
        viewModel->Provide(&Deals());
    }
    // The popups go in this destructor because the base class, and with it the session they read
    // from, is still alive here.
    ~KeyDealsPopupTest() override { DestroyPopups(); }

    GameState& State() { return model->Game()->GameState(); }
    KeyDealsManager& Deals() { return model->Game()->KeyDealsManager(); }
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    }
    // Lets 0.3 seconds pass so that the popup can finish opening. The result is null if the popup
    // is missing or not yet open, so tests assert on it before using it.
    KeyDealsPopup* Open() {
        Manager().RequestSinglePopup(std::make_shared<KeyDealsPopupRequest>());
        Seconds(0.3f);
        auto* popup = view->GetPopup<KeyDealsPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    static bool Shown(const KeyDealItem* card) { return card->GetGameObject()->ActiveSelf(); }
    // A text that was given no string counts as empty, which is what the timer check relies on.
    static std::string TextOf(const KorvText* text) { return text->LocalizedString() ? text->LocalizedString()->Translate() : std::string(); }
    // The expected number goes through the same localization as the game's texts, so the
    // comparison does not depend on how digits are grouped.
    static std::string Integer(std::int64_t value, const std::string& before = "") {
        return before + Translation::Localization::Integer(value)->Translate();
    }
};

TEST_F(KeyDealsPopupTest, ACardPerDealWithItsKeysTimerAndTheLockedLevel) {
    KeyDealsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cards().size(), static_cast<std::size_t>(Deals().Amount()));
    // The list is copied but its pointers are shared, so comparing a card's deal with an entry
    // tests for the very same object, not for an equal one.
    const auto deals = Deals().KeyDeals();
    for (std::size_t i = 0; i < popup->Cards().size(); ++i) {
        SCOPED_TRACE(i);
        const KeyDealItem* card = popup->Cards()[i];
        ASSERT_TRUE(Shown(card));
        EXPECT_EQ(card->Deal(), deals[i]) << "in the manager's order";
        EXPECT_EQ(TextOf(card->PriceText()), Integer(deals[i]->Price().Value));
        const BuildingProperties& b = *deals[i]->BuildingProperties();
        // One text has two uses: for a locked building it names the next level that unlocks a
        // copy, for an unlocked one it shows the construction cost.
        if (!b.IsUnlocked(State().Level())) {
            EXPECT_EQ(TextOf(card->OldPriceText()), Integer(b.GetNextUnlockLevel(State().Level()), "Level "));
        } else {
            EXPECT_EQ(TextOf(card->OldPriceText()), Integer(deals[i]->BuildingConstructionCost().Value));
        }
    }
    EXPECT_EQ(TextOf(popup->GoldKeysText()), Integer(State().Balance()->GetValue("GoldKey")));
    EXPECT_FALSE(TextOf(popup->TimerText()).empty());
    EXPECT_TRUE(Manager().IsPopupRequested(Manager().TopPopupRequest()));
    EXPECT_FALSE(HudHidden(HUDRegionType::CurrencyBars)) << "the bars stay for the keys";
    EXPECT_TRUE(HudHidden(HUDRegionType::KeyDealsButton));
}

TEST_F(KeyDealsPopupTest, KeysEarnedWhileOpenEnableTheCardAndABoughtDealGreysWithItsRibbon) {
    KeyDealsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    KeyDealItem* card = popup->Cards()[0];
    const Currency price = card->Deal()->Price();
    // This guards the premise of the test: if a new player could already afford the deal, the
    // buttons would be enabled from the start and earning keys would prove nothing.
    ASSERT_LT(State().Balance()->GetValue(*price.Name), price.Value) << "a new player has too few keys";
    EXPECT_FALSE(card->BuyButton()->Interactable());
    EXPECT_FALSE(card->FrameButton()->Interactable());

    // The full price is earned whatever the balance was, so the player surely has enough
    // afterwards.
    Earn(price.Name->c_str(), price.Value);
    EXPECT_TRUE(card->BuyButton()->Interactable()) << "without reopening";
    EXPECT_TRUE(card->FrameButton()->Interactable());

    int changed = 0;
    auto sub = Deals().OnKeyDealsChangedEvent.Subscribe([&](const std::vector<KeyDealPtr>&) { ++changed; });
    card->OnBuyPressed();
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(card->Deal()->Purchased());
    EXPECT_TRUE(card->BoughtBanner()->ActiveSelf());
    EXPECT_TRUE(card->IsGreyed());
    EXPECT_FALSE(card->BuyButton()->Interactable()) << "cannot be bought again";
    // Another balance change makes the deal affordable again, so a card that looked at the balance
    // alone would enable its button here.
    Earn(price.Name->c_str(), price.Value);
    EXPECT_FALSE(card->BuyButton()->Interactable()) << "keys do not bring a bought deal back";
}

TEST_F(KeyDealsPopupTest, FewerDealsThanCardsHideTheRestAndARefreshRefillsThem) {
    KeyDealsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A stored set of one valid deal, the others unknown to the balancing.
    std::vector<KeyDealPtr> before = Deals().KeyDeals();
    // The first deal stays valid and the rest are replaced by deals for an unknown building. They
    // are handed straight to the cards, so the manager's own set is left as it was.
    for (std::size_t i = 1; i < before.size(); ++i) {
        StorageDictionary unknown;
        unknown.Set(KeyDeal::BuildingNameKey, std::string("noSuchBuilding"));
        before[i] = std::make_shared<KeyDeal>(unknown, model->Game()->Properties(), KeyDealServices{&State()});
        popup->Cards()[i]->RefreshKeyDeal(before[i]);
    }
    EXPECT_TRUE(Shown(popup->Cards()[0]));
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_FALSE(Shown(popup->Cards()[i])) << i;
    // A null deal must be accepted as well and hide the card, just as an invalid one does.
    popup->Cards()[1]->RefreshKeyDeal(nullptr);
    EXPECT_FALSE(Shown(popup->Cards()[1])) << "no deal at all";

    Earn("Gold", 1);
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    // The refresh is paid in gold and draws a whole new set, so the cards hidden above have to
    // come back by way of the popup, not by a direct call.
    popup->OnRefreshPressed();
    EXPECT_EQ(State().Balance()->GetValue("Gold"), gold - KeyDealsManager::RefreshGoldPrice);
    for (const KeyDealItem* card : popup->Cards()) EXPECT_TRUE(Shown(card)) << "the new set fills every card";
    // The vector still owns the old deal, so its address cannot have been reused and different
    // pointers really mean a different deal.
    EXPECT_NE(popup->Cards()[0]->Deal(), before[0]);
}

}  // namespace
}  // namespace Korv
