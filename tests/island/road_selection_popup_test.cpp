/*
 * Opens the road selection popup against an islands manager, a road builder and a popup queue, and
 * checks how they change together. OpenPopup() queues a request carrying the manager and an
 * optional road kind, then opens the popup with it, which starts the builder of the current
 * island. The kind, confirm and cancel buttons then act on that builder. Tests place previews
 * directly through Builder() and compare the builder's state, the island's roads and the opened
 * requests. An island has to be open first, because the builder is reached through it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "island/IslandsManager.h"
#include "island/RoadSelectionPopup.h"
#include "island/RoadSelectionPopupRequest.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "RoadTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// The islands manager with Island01 open, the popup made from its game
// template and closing through the session's popup queue.
class RoadPopup : public AnyLandRoadFixture {
protected:
    // The island is opened before any test body runs, since Builder() goes through it.
    // UsePopupManager() names the same queue that OpenPopup() fills, so a close by the popup shows
    // up in RoadPopupOpen().
    RoadPopup() {
        manager = std::make_unique<IslandsManager>(
            gameSave.GetStorageDict("IslandsManager"), gameSave, std::vector<IslandSetupPtr>{RoadTestSetup()}, &Stats(),
            &visiting, *properties, nullptr, &timing, &Multipliers(), &State(), &Cranes(), nullptr, &notifications,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, nullptr, nullptr);
        manager->OpenIsland(IslandId::Island01);
        popup = RoadSelectionPopup::Create(nullptr);
        popup->Initialize(nullptr, nullptr);
        popup->UsePopupManager(&Popups());
    }

    // Needs an open island that is an Island: the cast result is dereferenced at once. Builder()
    // has the same precondition.
    Island& Current() { return *dynamic_cast<Island*>(manager->CurrentIsland()); }
    RoadBuilder& Builder() { return Current().RoadBuilder(); }

    // Requested and opened as the popup host would.
    std::shared_ptr<RoadSelectionPopupRequest> OpenPopup(std::optional<RoadType> kind = std::nullopt) {
        // Queueing and opening are two steps here. The request has to be on top of the queue
        // before the popup is opened with it, or a later close would have no opened request to
        // remove.
        auto request = std::make_shared<RoadSelectionPopupRequest>(manager.get(), kind);
        Popups().RequestSinglePopup(request);
        EXPECT_EQ(Popups().TopPopupRequest(), request);
        popup->Open(request);
        return request;
    }
    // Looks through all opened requests and not just the top one, so the road popup still counts
    // as open while a question lies over it.
    bool RoadPopupOpen() {
        for (const auto& r : Popups().OpenedPopupRequests())
            if (std::dynamic_pointer_cast<RoadSelectionPopupRequest>(r)) return true;
        return false;
    }

    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> manager;
    RoadSelectionPopup* popup = nullptr;
};

}  // namespace

TEST_F(RoadPopup, TheRequestShowsThePanelWithoutBackgroundOverEveryHudRegion) {
    RoadSelectionPopupRequest request(manager.get());
    EXPECT_EQ(request.PopupType(), std::type_index(typeid(RoadSelectionPopup)));
    EXPECT_TRUE(request.Enqueue());
    EXPECT_TRUE(request.Dismissable());
    EXPECT_FALSE(request.ShowModalBackground());
    EXPECT_FALSE(request.FirstInQueue());
    EXPECT_TRUE(request.FastDisappear());
    EXPECT_EQ(request.HiddenHudRegion(), HUDRegionType::All);
    EXPECT_EQ(popup->AnalyticsScreenName(), "road_building");
}

TEST_F(RoadPopup, OpeningSelectsTheAskedKindOrCarRoadsAndStartsTheBuilder) {
    OpenPopup();
    EXPECT_TRUE(Builder().IsActive());
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::Road);
    EXPECT_EQ(popup->SelectedRoadType(), RoadType::Road);
    // Closed first so that the second request is queued with no road popup already open.
    popup->OnCloseClicked();
    OpenPopup(RoadType::Path);  // a quest looking for pedestrians
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::Path);
    // Exactly one kind button shows the selected look.
    int selected = 0;
    // Button 1 is taken as the selected one, as the path kind was asked for. If another button
    // were selected, button 1 would share its plain look with the remaining ones and the count
    // would exceed 1.
    for (const auto& button : popup->RoadButtons())
        if (button.image->GetSprite() == popup->RoadButtons()[1].image->GetSprite()) ++selected;
    EXPECT_EQ(selected, 1);
    popup->ButtonFor(RoadType::None)->Press();
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::None);
    popup->ButtonFor(RoadType::River)->Press();
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::River);
}

TEST_F(RoadPopup, TheRequestIsValidOnlyOnThePlayersOwnIsland) {
    RoadSelectionPopupRequest request(manager.get());
    EXPECT_TRUE(request.IsValid());
    EXPECT_EQ(request.RoadBuilder(), &Builder());
    // The fetcher answers inside the call with an empty grid for Island01, so the visit has its
    // data before OpenIsland() runs and no frames are needed.
    visiting.SetFetcher([](const std::string& userId, IslandVisitingSource source,
                           IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        auto data = std::make_shared<IslandsVisitingData>(userId);
        data->SetIslandGrid(IslandId::Island01, StorageDictionary());
        onSuccess(data, source);
    });
    manager->StartVisiting("friend-1", IslandVisitingSource::Friends);
    manager->OpenIsland(IslandId::Island01);
    // Rules out the trivial reason for an invalid request: an island is open, but it is the
    // visited one. The same request object gave a builder above, so it looks the island up when
    // asked.
    ASSERT_NE(manager->CurrentIsland(), nullptr);
    EXPECT_FALSE(request.IsValid());
    EXPECT_EQ(request.RoadBuilder(), nullptr);
    manager->CloseCurrentIsland();
    EXPECT_FALSE(request.IsValid());
}

TEST_F(RoadPopup, ConfirmingAppliesThePreviewsAndCloses) {
    OpenPopup();
    Builder().PlaceRoad({1, 1});
    popup->ConfirmButton()->Press();
    EXPECT_FALSE(Builder().IsActive());
    EXPECT_NE(Current().GetRoad(GridIndex(1, 1)), nullptr);
    EXPECT_FALSE(RoadPopupOpen());
}

TEST_F(RoadPopup, CancelWithoutPendingPreviewsClosesWithoutAsking) {
    OpenPopup();
    popup->CancelButton()->Press();
    EXPECT_FALSE(Builder().IsActive());
    EXPECT_FALSE(RoadPopupOpen());
    // An empty queue shows both that the road popup went and that no question took its place.
    EXPECT_EQ(Popups().TopPopupRequest(), nullptr);
}

TEST_F(RoadPopup, CancelWithPendingPreviewsAsksAndOnlyTheGreenAnswerDropsThem) {
    OpenPopup();
    Builder().PlaceRoad({1, 1});
    popup->OnCancelRoadBuildClicked();
    auto question = std::dynamic_pointer_cast<GenericPopupRequest>(Popups().TopPopupRequest());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->AnalyticsScreenName(), "road_building_confirm");
    EXPECT_FALSE(question->Enqueue());
    EXPECT_EQ(question->Title()->ToString(), Translation::Localization::Key("conflict_title")->ToString());
    EXPECT_TRUE(RoadPopupOpen());
    EXPECT_TRUE(Builder().HasChanges());

    // Red: the question closes, everything stays.
    Popups().ClosePopup(question, true);
    // The red button may carry no action, in which case closing the question is all it does. The
    // action is called by hand because no question popup is on screen to press.
    if (question->RedButton()->Action()) question->RedButton()->Action()();
    EXPECT_TRUE(RoadPopupOpen());
    EXPECT_TRUE(Builder().HasChanges());

    popup->OnCancelRoadBuildClicked();
    question = std::dynamic_pointer_cast<GenericPopupRequest>(Popups().TopPopupRequest());
    ASSERT_TRUE(question);
    Popups().ClosePopup(question, true);
    // Called after the question has left the queue, so what the action still has to do is cancel
    // the builder and close the road popup.
    question->GreenButton()->Action()();
    EXPECT_FALSE(Builder().IsActive());
    EXPECT_EQ(Current().GetRoad(GridIndex(1, 1)), nullptr);
    EXPECT_FALSE(RoadPopupOpen());
}

// Judged no fault: the back button only closes the panel; opening it again
// continues with the same previews.
TEST_F(RoadPopup, ClosingTheOtherWayKeepsThePreviewsForTheNextOpening) {
    OpenPopup();
    Builder().PlaceRoad({1, 1});
    popup->OnBackButtonPressed();
    EXPECT_FALSE(RoadPopupOpen());
    // Confirming and cancelling both end the builder; this way out leaves it active. The second
    // opening selects a kind again, and that must not clear the pending piece at (1, 1).
    EXPECT_TRUE(Builder().IsActive());
    OpenPopup();
    EXPECT_TRUE(Builder().HasChanges());
    EXPECT_NE(Builder().GetPreviewRoad({1, 1}), nullptr);
}
