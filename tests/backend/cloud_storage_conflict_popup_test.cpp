// The cloud conflict popup on the headless popup host: both saves' cards,
// the level warning and the confirmation for each side, every cancel
// unlocking the choice, the chosen side given the popup's closer; and the
// scene resolver closing the popup before it replaces the session.
#include "backend/CloudStorageConflictPopup.h"

#include <gtest/gtest.h>

#include "backend/CloudStorage.h"
#include "backend/GameServer.h"
#include "backend/GameSparksServer.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneCloudSaveResolver.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "support/utilities/ScopedTz.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Translation::Localization;

// The fixture holds what the popup shows and reports: a signed-in server and the local game state
// on one side, a cloud record on the other, and the two counters its callbacks fill. Tests change
// the record first and then call Open.
class ConflictPopupTest : public Testing::PopupViewTest {
protected:
    ConflictPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        server.Authenticator().SetCurrentAuthentication(Testing::SignedInAuthentication::Make(true, "Mayor", "uA"));
        // The view model is given plain pointers, so the server and the game state have to stay
        // alive as long as the popups do.
        viewModel->Provide(&server);
        viewModel->Provide(&model->Game()->GameState());
        remote->DisplayName = "Harbour Queen";
        remote->PlayerLevel = 7;
        // Berlin is one hour ahead of UTC in March before the clock change, so 18:05 here appears
        // as 19:05 on the card.
        remote->UTCSaveTime = DateTime(2026, 3, 1, 18, 5, 0, DateTimeKind::Utc);
    }
    // The popups go first: their callbacks capture this fixture and they use its server, and both
    // would be gone by the time the base class destructor runs.
    ~ConflictPopupTest() override { DestroyPopups(); }

    // Requests the popup with callbacks that note the chosen side and then run the closer they are
    // given. Answers null if the popup isn't there or isn't open after two frames, so callers
    // assert on the result.
    CloudStorageConflictPopup* Open() {
        Manager().RequestSinglePopup(std::make_shared<CloudStorageConflictPopupRequest>(
            [this](std::function<void()> closer) {
                chosen.push_back("local");
                closer();
            },
            [this](std::function<void()> closer) {
                chosen.push_back("remote");
                closer();
            },
            DateTime(2026, 3, 2, 9, 30, 0, DateTimeKind::Utc), remote, [this] { ++closes; }));
        Frames(2);
        auto* popup = Popup<CloudStorageConflictPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Null when the topmost request is of another type, which is why the tests assert on it before
    // reading its buttons.
    std::shared_ptr<GenericPopupRequest> Top() {
        return std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    }
    // Acts out a click on a generic popup: runs the button's action, if it has one, then closes
    // that popup and lets two frames pass.
    void Press(const std::shared_ptr<ButtonSettings>& button) {
        ASSERT_TRUE(button);
        // Taken before the action runs, because the action may put another popup on top, and
        // closing the topmost one afterwards would then hit the wrong popup.
        auto request = Top();
        if (button->Action()) button->Action()();
        Manager().ClosePopup(request, true);
        Frames(2);
    }
    static std::string Text(KorvText* text) { return text->LocalizedString()->Translate(); }

    // Fixes the zone so that the expected dates don't depend on the machine: 09:30 UTC on 2 March
    // becomes 10:30.
    Testing::ScopedTz tz{"Europe/Berlin"};
    Testing::AnalyticsTestScope analytics;
    GameSparksServer server;
    std::shared_ptr<CloudGameState> remote = std::make_shared<CloudGameState>();
    std::vector<std::string> chosen;
    int closes = 0;
};

TEST_F(ConflictPopupTest, BothCardsShowTheirPlayerLevelAndLocalSaveTime) {
    CloudStorageConflictPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int level = model->Game()->GameState().Level();
    EXPECT_EQ(Text(popup->LocalGroup()->NameText()), "Mayor");
    EXPECT_EQ(Text(popup->LocalGroup()->LevelText()), "Level " + std::to_string(level));
    EXPECT_EQ(Text(popup->LocalGroup()->DateText()), "(02 Mar 2026 10:30)") << "the device's local time";
    EXPECT_EQ(Text(popup->RemoteGroup()->NameText()), "Harbour Queen");
    EXPECT_EQ(Text(popup->RemoteGroup()->LevelText()), "Level 7");
    EXPECT_EQ(Text(popup->RemoteGroup()->DateText()), "(01 Mar 2026 19:05)");
    // Each card carries its generated emblem.
    for (auto [card, emblem] : {std::pair{popup->LocalGroup(), "Account/Device"}, std::pair{popup->RemoteGroup(), "Account/Cloud"}}) {
        ASSERT_NE(Kit::PackagedArt(emblem), nullptr) << emblem;
        UI::Image* shown = nullptr;
        for (UI::Image* image : card->GetGameObject()->GetComponentsInChildren<UI::Image>())
            if (image->GetGameObject()->Name() == "Emblem") shown = image;
        ASSERT_NE(shown, nullptr) << emblem;
        EXPECT_EQ(shown->GetSprite(), Kit::PackagedArt(emblem));
    }
    SavePicture("cloud-conflict.png");
    // Neither the close button nor a click beside the popup may dismiss it; a side has to be
    // chosen. Only ForceClose takes it down below.
    popup->OnCloseClicked();
    popup->OnModalBackgroundClicked();
    Frames(2);
    EXPECT_TRUE(popup->IsOpen()) << "not dismissable";

    // A record without a time shows no date.
    popup->ForceClose();
    Frames(2);
    // The record is shared with the request, so the change has to come before the popup is opened
    // again.
    remote->UTCSaveTime.reset();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->RemoteGroup()->DateText()), "");
}

// The lower level of the two warns first (with both levels), every choice
// is confirmed, and each cancel unlocks the cards again.
TEST_F(ConflictPopupTest, KeepingTheLowerLevelWarnsEveryChoiceIsConfirmedAndEveryCancelUnlocks) {
    const int local = model->Game()->GameState().Level();
    // The table needs this: with the local level below 7, its first row keeps the lower side and
    // its second the higher.
    ASSERT_LT(local, 7);
    struct Case {
        bool keepLocal;
        int remoteLevel;
        const char* warning;  // none: straight to the confirmation
    };
    // In order: keeping the lower local save warns, loading the higher cloud save doesn't, equal
    // levels don't, and loading a cloud save of level 0 warns.
    const Case cases[] = {
        {true, 7, "conflict.keep_local_warning"},
        {false, 7, nullptr},
        {true, local, nullptr},
        {false, 0, "conflict.load_remote_warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keepLocal ? "local" : "remote") + " against level " + std::to_string(c.remoteLevel));
        remote->PlayerLevel = c.remoteLevel;
        chosen.clear();
        closes = 0;
        CloudStorageConflictPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        auto choose = [&] {
            if (c.keepLocal) popup->OnLocalClicked();
            else popup->OnRemoteClicked();
            Frames(2);
        };
        // The warning names the chosen side's level first: the first row gives the local level and
        // then 7, the last gives 0 and then the local level.
        const int chosenLevel = c.keepLocal ? local : c.remoteLevel;
        const int otherLevel = c.keepLocal ? c.remoteLevel : local;
        // Cancelled at each step once: the cards unlock.
        for (int step = 0; step < (c.warning ? 2 : 1); ++step) {
            choose();
            // The cards lock as soon as a side is clicked, so a second choice can't be made while
            // a question is open.
            EXPECT_FALSE(popup->Interactable());
            if (c.warning) {
                ASSERT_TRUE(Top());
                EXPECT_EQ(Top()->AnalyticsScreenName(), "cloudstorage_conflict_level_warning");
                EXPECT_EQ(Top()->Body()->Translate(),
                          Localization::Format(Localization::Key(c.warning), {Localization::Integer(chosenLevel),
                                                                              Localization::Integer(otherLevel)})
                                  ->Translate() +
                              "\n\n" + Localization::Key("cannot_be_undone")->Translate());
                // The first pass cancels at the warning and never reaches the confirmation; the
                // second accepts the warning and cancels one step later.
                if (step == 0) {
                    Press(Top()->RedButton());
                    EXPECT_TRUE(popup->Interactable());
                    continue;
                }
                if (c.keepLocal) {
                    Seconds(1);  // past the opening
                    SavePicture("cloud-conflict-warning.png");
                }
                Press(Top()->GreenButton());
            }
            ASSERT_TRUE(Top());
            EXPECT_EQ(Top()->AnalyticsScreenName(), "cloudstorage_conflict_confirm");
            // It can't be dismissed, so it has to be answered by a button, and the cards can't
            // stay locked with no question showing.
            EXPECT_FALSE(Top()->Dismissable());
            Press(Top()->RedButton());
            EXPECT_TRUE(popup->Interactable());
            // Cancelling must run neither side's callback.
            EXPECT_TRUE(chosen.empty());
        }
        // The cancelled rounds reached the confirmation too, so their lines are dropped; only the
        // round that follows may satisfy the search below.
        analytics.service.lines.clear();
        choose();
        if (c.warning) Press(Top()->GreenButton());
        bool logged = false;
        // The event and the quoted side must stand in the same line. The search comes before the
        // green button is pressed, so the line is due when the confirmation appears, not when it
        // is accepted.
        for (const std::string& line : analytics.service.lines)
            logged = logged || (line.find("cloud_conflict") != std::string::npos &&
                                line.find(c.keepLocal ? "\"local\"" : "\"remote\"") != std::string::npos);
        EXPECT_TRUE(logged) << "the confirmation logs the side";
        if (c.keepLocal && !c.warning) {
            Seconds(1);
            SavePicture("cloud-conflict-confirm.png");
        }
        Press(Top()->GreenButton());
        // Exactly one entry: the side's callback ran once, and the other side's not at all.
        EXPECT_EQ(chosen, std::vector<std::string>{c.keepLocal ? "local" : "remote"});
        EXPECT_FALSE(popup->IsOpen()) << "the closer force-closes it";
        // The close callback runs once for the popup, even though the closer, not the player, took
        // it down.
        EXPECT_EQ(closes, 1);
    }
}

// The resolver's base reaction exposed.
class OpenResolver : public SceneCloudSaveResolver {
public:
    using SceneCloudSaveResolver::OnPickCloudSuccess;
};

// Taking the cloud's city in play: the popup's closer runs while its session
// is still the live one, and the replaced session outlives the views that
// follow it (the popup host here) until the next game scene starts.
TEST_F(ConflictPopupTest, TheCloudsCityReplacesTheSessionOnlyAfterThePopupClosedAndKeepsTheOldOne) {
    auto* resolver = GameObject::Create("Resolver")->AddComponent<OpenResolver>();
    resolver->Initialize(model.get());
    Game* before = model->Game();
    Game* liveInCloser = nullptr;
    // Stands in for the popup's closer and notes which session the model holds at the moment it is
    // called.
    resolver->OnPickCloudSuccess([&] { liveInCloser = model->Game(); });
    EXPECT_EQ(liveInCloser, before);
    EXPECT_NE(model->Game(), before);
    // Stops the test if the old session wasn't kept, since the next check reads through the plain
    // pointer taken before the swap.
    ASSERT_TRUE(model->HoldsReplacedGame());
    EXPECT_GE(before->GameState().Level(), 1) << "the replaced session is still there";
    // The popup host still points into the replaced session until the fixture
    // takes it down, as the old scene's views do until the next game scene.
}

TEST_F(ConflictPopupTest, TheCardsHoldTheirGermanTexts) {
    // Set before the popup opens, so that its labels are filled with the German texts from the
    // start.
    Testing::UseShippedLocalization("German");
    CloudStorageConflictPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Lays out the canvases first, because whether a text fits depends on the label's final size.
    UpdateCanvases();
    for (Kit::Label* label : popup->GetGameObject()->GetComponentsInChildren<Kit::Label>()) {
        // Hidden and empty labels show nothing, so they have no text that could overflow.
        if (!label->IsActive() || label->GetText().empty()) continue;
        EXPECT_TRUE(label->Fits(label->ActualFontSize())) << label->GetGameObject()->Name() << ": " << label->GetText();
    }
    SavePicture("cloud-conflict-de.png");
}

}  // namespace
}  // namespace Korv
