// The warehouse popup on the popup host, headless: the two lists and their
// cards, slots, filters, the new banner, placing from both lists and the
// scripted pointer stream that scrolls, filters and buys a slot. Saves
// "warehouse_popup.png" (the stored tab over the island).
#include <gtest/gtest.h>

#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingWindowsFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv {
namespace {

// Opens the real warehouse popup on the popup host and fills the warehouse through its manager. It
// also records the popup requests that become current, so a test can inspect one after the popup
// has moved on.
class WarehousePopupTest : public Testing::BuildingWindowsTest {
protected:
    // The request is only queued here; Settle lets the popup open before Open looks it up. Tests
    // check the returned pointer before relying on it.
    BuildingWarehousePopup* ShowWarehouse() {
        Popups().RequestSinglePopup(std::make_shared<BuildingWarehousePopupRequest>());
        Settle();
        return Open<BuildingWarehousePopup>();
    }
    // The two flags are "bought with cash" and "new". A record that is not new goes to the stored
    // list, where it takes a slot.
    void Store(const char* kind, int level) {
        Warehouse().SaveBuilding(Kind<BuildingProperties>(kind), level, true, false, WarehouseSource::OnePointFive);
    }
    // Level 0 and the new flag put the record in the received list, which uses no slots.
    void Receive(const char* kind) {
        Warehouse().SaveBuilding(Kind<BuildingProperties>(kind), 0, false, true, WarehouseSource::Chest);
    }
    // The cards the list shows now, in order: a kind's base key, "empty" or "locked".
    static std::vector<std::string> Cards(BuildingWarehouseRecyclerLayout* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->Count(); ++i) {
            BuildingWarehouseItemView* v = list->GetElementView(i);
            // An element without a view is skipped, so the result can be shorter than Count.
            // Scroll the wanted cards into view before comparing.
            if (!v) continue;
            // A card with a record is a building. Without one it is a slot, and the price button
            // tells a slot for sale from an empty one.
            if (v->Record()) out.push_back(v->Record()->Name());
            else if (v->GetParts().buttonView->CurrentState() == BuildingWarehouseItemButtonView::State::PriceButton)
                out.push_back("locked");
            else
                out.push_back("empty");
        }
        return out;
    }
    // Declared before the subscription that fills it, so it exists before the first event and is
    // destroyed after the last.
    std::vector<PopupRequestPtr> seen;
    Subscription recorder = Popups().CurrentPopupChangedEvent.Subscribe([this](PopupRequestPtr r) {
        // The event may also carry a null request, which is not recorded.
        if (r) seen.push_back(r);
    });
};

TEST_F(WarehousePopupTest, StoredTabShowsCardsEmptySlotsAndTheNextSlotOverTheIsland) {
    PaintIsland();
    State().EarnCurrencies(Testing::CurrenciesOf({{"Cash", 5000}}), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData());
    // The two purchases bring the unlocked slots to three: two for the buildings below and one
    // left empty, with the fourth for sale.
    Warehouse().PurchaseSlot();
    Warehouse().PurchaseSlot();
    Store("residentialCottage", 2);
    // Stored last, so it comes first in the list, which runs newest first.
    Store("landmarkLighthouse", 1);
    BuildingWarehousePopup* popup = ShowWarehouse();
    ASSERT_TRUE(popup && popup->IsOpen());
    // The frame limiter is held under the popup's own pointer, so the holder can be checked by
    // identity.
    EXPECT_TRUE(FPSLimiter::Instance()->IsHeldBy(popup));
    // Nothing received: the empty note, and nothing to filter.
    EXPECT_TRUE(popup->GetParts().emptyRewardedContainer->ActiveSelf());
    EXPECT_FALSE(popup->GetParts().filterView->GetParts().filterButton->IsInteractable());

    Tap(popup->GetParts().tabController->GetTab(BuildingWarehouseTab::Stored)->Button());
    Settle();
    EXPECT_EQ(popup->GetParts().description->LocalizedString()->Translate(),
              "Store buildings here to redecorate your island.");
    EXPECT_EQ(Cards(popup->GetParts().storedList),
              (std::vector<std::string>{"landmarkLighthouse", "residentialCottage", "empty", "locked"}));
    // Index 1 is the cottage, the older of the two records.
    auto* cottage = popup->GetParts().storedList->GetElementView(1);
    EXPECT_EQ(cottage->GetParts().levelLabel->LocalizedString()->Translate(), "Level 2");
    // The title style follows the kind of building: blue for the residential cottage, dark purple
    // for the landmark.
    EXPECT_EQ(cottage->GetParts().title->GetTextStyleType(), TextStyleType::BlueDefault);
    EXPECT_EQ(popup->GetParts().storedList->GetElementView(0)->GetParts().title->GetTextStyleType(),
              TextStyleType::DarkPurpleDefault);
    EXPECT_TRUE(popup->GetParts().filterView->GetParts().filterButton->IsInteractable());
    Screenshot("warehouse_popup.png");

    // A filter that hides one building keeps the empty slots.
    Tap(popup->GetParts().filterView->GetParts().filterButton);
    Settle();
    EXPECT_EQ(popup->GetParts().filterView->CurrentState(), BuildingWarehousePopupFilterView::State::Filter);
    for (BuildingFilterToggleView* t : popup->GetParts().filterView->GetParts().toggles) {
        // The toggles are of mixed types. The cast gives null for those that don't filter by
        // building type, and they are left alone.
        auto* type = dynamic_cast<BuildingTypeBuildingFilterToggleView*>(t);
        if (type && type->BuildingType() == BuildingType::Residential) Tap(type->Button());
    }
    Settle();
    EXPECT_EQ(Cards(popup->GetParts().storedList), (std::vector<std::string>{"residentialCottage", "empty", "locked"}));
    EXPECT_TRUE(popup->GetParts().filterView->GetParts().filterBadge->ActiveSelf());
    // The filter button again closes the panel.
    Tap(popup->GetParts().filterView->GetParts().filterButton);
    Settle();
    // Closing the panel keeps the chosen filter, as the card list after the purchase shows.
    EXPECT_EQ(popup->GetParts().filterView->CurrentState(), BuildingWarehousePopupFilterView::State::Hidden);

    // Buying the next slot through its card.
    const std::int64_t cash = Balance("Cash");
    // Despite its name this finds the slot for sale, not an unlocked vacant one: the list already
    // has an empty slot, and the card returned is the one whose button buys.
    BuildingWarehouseItemView* locked = popup->ScrollToAndGetEmptySlot();
    ASSERT_NE(locked, nullptr);
    Tap(locked->GetParts().buttonView->GetParts().button);
    Settle();
    // A confirm question is answered if one opened. Otherwise the tap alone must have made the
    // purchase, and the checks below hold either way.
    if (auto* question = Open<GenericPopup>(); question && question->IsOpened()) {
        question->OnGreenButtonClicked();
        Settle();
    }
    // Only a drop in cash is checked, so the test does not depend on the slot's price.
    EXPECT_LT(Balance("Cash"), cash);
    // Three slots were unlocked before, and this purchase adds the fourth and last.
    EXPECT_EQ(Warehouse().UnlockedSlots(), 4);
    // The list refills at once (the residential filter still on): the bought
    // slot is empty, and with every slot bought none is for sale any more.
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_TRUE(Warehouse().AllSlotsUnlocked());
    // Finding the slot scrolled the list, so it goes back to the first element before Cards reads
    // the views.
    popup->GetParts().storedList->ScrollToElement(BuildingWarehouseItemElement{0}, 0);
    Settle();
    EXPECT_EQ(Cards(popup->GetParts().storedList), (std::vector<std::string>{"residentialCottage", "empty", "empty"}));
    // Empty slots are still in the list, yet null comes back because none is for sale.
    EXPECT_EQ(popup->ScrollToAndGetEmptySlot(), nullptr);
}

TEST_F(WarehousePopupTest, TheNewBannerShowsOnTheFirstOpeningOnly) {
    Receive("residentialCottage");
    BuildingWarehousePopup* popup = ShowWarehouse();
    auto* card = popup->GetParts().rewardedList->GetElementView(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetParts().newBuildingBanner->ActiveSelf());
    // A received building is at level 0, and its card hides the level label.
    EXPECT_FALSE(card->GetParts().levelLabel->GetGameObject()->ActiveSelf());
    // Showing the card does not mark the record as viewed; closing the popup does. Marking it
    // earlier could take the banner away while the player is still looking.
    EXPECT_FALSE(Warehouse().NewBuildings()[0]->WasViewed());
    popup->OnCloseClicked();
    Settle();
    EXPECT_TRUE(Warehouse().NewBuildings()[0]->WasViewed());
    // The pointer is fetched again, as the first popup has been closed.
    popup = ShowWarehouse();
    EXPECT_FALSE(popup->GetParts().rewardedList->GetElementView(0)->GetParts().newBuildingBanner->ActiveSelf());
}

TEST_F(WarehousePopupTest, PlacingAStoredBuildingSkipsConstructionAndANewOneGoesThroughTheBuildingPopup) {
    Store("residentialCottage", 2);
    Receive("commercialBakery");
    BuildingWarehousePopup* popup = ShowWarehouse();
    popup->GetParts().rewardedList->GetElementView(0)->OnPlaceClicked();
    Settle();
    auto* buildingPopup = Open<BuildingPopup>();
    ASSERT_TRUE(buildingPopup && buildingPopup->IsOpen());
    // Free placement with construction time, or instant for the gold speed-up price.
    EXPECT_EQ(buildingPopup->GetParts().stats->Cost(), Currency::CashCurrency(0));
    EXPECT_TRUE(buildingPopup->GetParts().stats->InstantCost().IsMatchingName("Gold"));
    // The building popup is closed first, so the stored half of the test starts with no popup
    // open.
    Popups().CloseAllPopups(true);
    Settle();

    popup = ShowWarehouse();
    popup->GetParts().tabController->SelectTab(BuildingWarehouseTab::Stored);
    Settle();
    popup->GetParts().storedList->GetElementView(0)->OnPlaceClicked();
    Settle();
    // Placing a stored building closes the warehouse to make way for the placement.
    EXPECT_FALSE(popup->IsOpen());
    std::shared_ptr<BuildConfirmPopupRequest> placement;
    // The loop keeps the last match, so the newest placement request is the one examined.
    for (const auto& r : seen)
        if (auto p = std::dynamic_pointer_cast<BuildConfirmPopupRequest>(r)) placement = p;
    ASSERT_NE(placement, nullptr);
    EXPECT_TRUE(placement->BuildInstant);
    EXPECT_FALSE(placement->IsNewBuilding);
    // An invalid cost means no price at all, unlike the zero cash price shown for the new building
    // above.
    EXPECT_FALSE(placement->Cost.IsValid());
    // Placement done: out of the warehouse, at its old level, finished.
    auto placed = Home().PlaceBuilding(Kind<BuildingProperties>("residentialCottage"), GridIndex(2, 2), true, true, true, false);
    ASSERT_NE(placed, nullptr);
    // The test calls the request's callback itself, in place of the player confirming on the map.
    // The callback removes the record and hands its level to the building.
    placement->OnBuildConfirmed(placed);
    EXPECT_TRUE(Warehouse().StoredBuildings().empty());
    // PlaceBuilding was given no level, so the 2 can only come from the stored record.
    EXPECT_EQ(placed->CurrentLevel(), 2);
    EXPECT_EQ(placed->State(), BuildingState::Normal);
}

TEST_F(WarehousePopupTest, CardsScrollByDragging) {
    for (int i = 0; i < 8; ++i) Receive(i % 2 ? "residentialCottage" : "commercialBakery");
    BuildingWarehousePopup* popup = ShowWarehouse();
    auto* list = popup->GetParts().rewardedList;
    // The count equals the eight records, so this list has no cards for slots.
    EXPECT_EQ(list->Count(), 8);
    EXPECT_EQ(list->FirstIndex(), 0);
    // The pointer moves 500 units to the left, which brings later cards into view.
    Drag({600, 300}, {100, 300}, 20);
    Settle();
    // The exact index depends on the card width and how the scroll comes to rest, so only movement
    // is checked.
    EXPECT_GT(list->FirstIndex(), 0);
}

}  // namespace
}  // namespace Korv
