// The autosave loop and the storage warning it leads to.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/localization/Localization.h"
#include "core/services/Autosaver.h"
#include "core/Log.h"
#include "core/DeploymentSettings.h"
#include "core/warnings/StorageWarningHandler.h"
#include "core/services/StorageController.h"
#include "engine/GameObject.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using OBRIX::Storage::StorageWarning;
using Testing::StorageSandbox;

class AutoSaverTest : public Testing::EngineTest {
protected:
    // Members are constructed before this body runs, so the storage sandbox is in place before the
    // component exists.
    AutoSaverTest() { saver = GameObject::Create("Bootstrapper")->AddComponent<AutoSaver>(); }

    // Real seconds pass in frames of half a second.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 2), 0.5); }

    StorageSandbox storage;
    AutoSaver* saver = nullptr;
};

TEST_F(AutoSaverTest, SavesOnceEveryIntervalOfRealTime) {
    saver->Initialize();
    // 59.5 s is 119 frames, the last one before the interval is up. The tests look half a second
    // to either side of the minute, so they do not depend on which frame at the limit makes the
    // save.
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 0);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(60);
    EXPECT_EQ(storage.Saves(), 2);
    EXPECT_TRUE(saver->IsLooping());
}

TEST_F(AutoSaverTest, TimeScaleDoesNotStretchTheInterval) {
    // Scaled time stands still from here on, so a save within 61 s can only come from a wait in
    // real time.
    engine->SetTimeScale(0.0f);
    saver->Initialize();
    Seconds(61);
    EXPECT_EQ(storage.Saves(), 1);
}

TEST_F(AutoSaverTest, PausingSavesAtOnceAndResumingRestartsTheInterval) {
    saver->Initialize();
    Seconds(40);
    saver->ApplicationPaused(true);
    EXPECT_EQ(storage.Saves(), 1);
    EXPECT_FALSE(saver->IsLooping());
    // Two full intervals pass without a save, which shows that the loop is stopped and not just
    // delayed.
    Seconds(120);
    EXPECT_EQ(storage.Saves(), 1);

    saver->ApplicationPaused(false);
    EXPECT_EQ(storage.Saves(), 1);
    // The 40 s before the pause do not count. Had the interval carried on, the save would come 20
    // s after resuming and fail the next check.
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 2);
}

TEST_F(AutoSaverTest, QuittingSavesOnceAndStops) {
    saver->Initialize();
    saver->ApplicationQuit();
    EXPECT_EQ(storage.Saves(), 1);
    // Longer than two intervals, so a loop that was still running would show up as a further save.
    Seconds(130);
    EXPECT_EQ(storage.Saves(), 1);
}

TEST_F(AutoSaverTest, StartingAgainReplacesTheRunningLoop) {
    saver->Initialize();
    Seconds(30);
    saver->StartAutoSaveRoutine();
    // The first loop would have saved 30 s into this stretch, so a count of zero proves that it
    // was stopped.
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 0);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 1);  // one loop, not two
}

TEST_F(AutoSaverTest, AModelThrowingFromSerializeDoesNotEndTheLoop) {
    int calls = 0;
    // The event is static and outlives the test, while the listener refers to the local counter.
    // Registering it under this as owner lets RemoveOwner take it off again before the counter
    // goes out of scope.
    StorageController::SerializeEvent.Add(
        [&calls] {
            if (++calls == 1) throw std::runtime_error("broken model");
        },
        this);
    LogCapture log;
    saver->Initialize();
    Seconds(61);
    // The exception leaves the save and is caught in the autosaver, which logs its text; the loop
    // goes on to the next interval.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AutoSaver] Saving failed: broken model"));
    EXPECT_EQ(storage.FailedSaves(), 1);
    EXPECT_TRUE(saver->IsLooping());

    Seconds(60);
    // The listener ran a second time without throwing, so the loop reached another save after the
    // failed one.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(storage.FailedSaves(), 1);  // the second save went through
    // The warning of the failed one stays for the rest of the run.
    EXPECT_EQ(StorageController::StorageWarning(), StorageWarning::Unknown);
    StorageController::SerializeEvent.RemoveOwner(this);
}

TEST_F(AutoSaverTest, WhatThePlayerPaidForIsSavedAtTheNextFrameOnce) {
    saver->Initialize();
    Seconds(10);
    // A spend, a placement and a level-up in one frame: one save, at the next.
    saver->SaveAtNextFrame();
    saver->SaveAtNextFrame();
    saver->SaveAtNextFrame();
    // A request just marks the save as pending; nothing is written until a frame passes.
    EXPECT_EQ(storage.Saves(), 0);
    EXPECT_TRUE(saver->IsSavePending());
    Frames(1, 0.5);
    EXPECT_EQ(storage.Saves(), 1);
    // A second frame shows that the three requests were merged and that the mark was cleared by
    // the first save.
    Frames(1, 0.5);
    EXPECT_EQ(storage.Saves(), 1);
    EXPECT_FALSE(saver->IsSavePending());
    // The interval of the loop is unchanged: its save still comes at 60 s.
    Seconds(48);  // 59 s since the loop began
    EXPECT_EQ(storage.Saves(), 1);
    // This brings the loop to 60.5 s. Had the extra save restarted the interval, the next one
    // would not be due until about 70 s.
    Seconds(1.5);
    EXPECT_EQ(storage.Saves(), 2);
    // Leaving the game saves once, the pending save with it.
    saver->SaveAtNextFrame();
    saver->ApplicationPaused(true);
    EXPECT_EQ(storage.Saves(), 3);
    // Gives a pending save that survived the pause two frames in which to run; the count has to
    // stay at three.
    Frames(2, 0.5);
    EXPECT_EQ(storage.Saves(), 3);
}

// Needs no engine: the tests call Save or the handler directly and look at what reaches the popup
// manager. Each handler is a local declared after its manager, so it is destroyed before the
// manager it points to.
class StorageWarningHandlerTest : public ::testing::Test {
protected:
    StorageWarningHandlerTest() {
        Testing::UseShippedLocalization();
        // Two of the expected popup bodies contain this address, so the test sets it instead of
        // relying on the deployed settings.
        DeploymentSettings::Override({{"support.email", "help@harborfell.test"}});
    }
    // The override is global, so it has to be undone for the tests that run later in the same
    // process.
    ~StorageWarningHandlerTest() override { DeploymentSettings::Reload(); }

    // Gives null both when no popup is open and when the top one is of another type, so tests
    // assert on it before reading its fields.
    std::shared_ptr<GenericPopupRequest> Shown() const {
        return std::dynamic_pointer_cast<GenericPopupRequest>(manager.TopPopupRequest());
    }
    // Adds up opened popups, waiting sequences and the queue of the active sequence. A second
    // popup lined up behind the first is therefore counted too, which a look at the top popup
    // alone would miss.
    std::size_t Requested() const {
        std::size_t n = manager.OpenedPopupRequests().size() + manager.WaitingPopupSequences().size();
        if (manager.ActivePopupSequence()) n += manager.ActivePopupSequence()->Queue().size();
        return n;
    }

    StorageSandbox storage;
    PopupManager manager;
};

TEST_F(StorageWarningHandlerTest, TwoFailedSavesInOneSessionShowOnePopup) {
    StorageWarningHandler handler(&manager);
    EXPECT_EQ(Requested(), 0u);
    {
        // The local holds the full disk for this block, so both saves run while it lasts.
        auto fullDisk = StorageSandbox::FullDisk();
        LogCapture log;
        StorageController::Save();
        StorageController::Save();
    }
    EXPECT_EQ(Requested(), 1u);
    EXPECT_TRUE(handler.HasShownPopupThisSession());
}

TEST_F(StorageWarningHandlerTest, AFailureBeforeTheSessionShowsAsSoonAsTheHandlerIsMade) {
    {
        auto fullDisk = StorageSandbox::FullDisk();
        LogCapture log;
        StorageController::Save();
    }
    ASSERT_EQ(StorageController::StorageWarning(), StorageWarning::DiskFull);
    // No save happens after this point, so the popup has to come from the constructor reading the
    // warning that the controller kept.
    StorageWarningHandler handler(&manager);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Title()->Translate(), "Storage full");

    // The next session's handler shows it once more.
    PopupManager nextSession;
    // The warning is kept by the static controller, but whether a popup was shown is kept by each
    // handler, so a new handler shows it again.
    StorageWarningHandler next(&nextSession);
    EXPECT_TRUE(nextSession.IsShowingPopup());
}

TEST_F(StorageWarningHandlerTest, AModelThrowingDuringTheSaveShowsTheCannotSavePopup) {
    StorageWarningHandler handler(&manager);
    std::vector<std::string> events;
    StorageController::SerializeEvent.Add([] { throw std::runtime_error("broken model"); }, this);
    StorageController::SaveFailedEvent.Add([&] { events.push_back("failed"); }, this);
    StorageController::SerializedEvent.Add([&] { events.push_back("serialized"); }, this);
    // Save passes the exception on to its caller, but first sets the warning and raises both
    // events; the checks below depend on that.
    EXPECT_THROW(StorageController::Save(), std::runtime_error);
    // Listeners are removed before the checks because one of them holds the local events vector by
    // reference, and a failing ASSERT would leave the function early.
    StorageController::SerializeEvent.RemoveOwner(this);
    StorageController::SaveFailedEvent.RemoveOwner(this);
    StorageController::SerializedEvent.RemoveOwner(this);

    EXPECT_EQ(events, (std::vector<std::string>{"failed", "serialized"}));
    EXPECT_EQ(StorageController::StorageWarning(), StorageWarning::Unknown);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Title()->Translate(), "Saving failed");
    EXPECT_EQ(Requested(), 1u);
}

TEST_F(StorageWarningHandlerTest, NoWarningShowsNothing) {
    StorageWarningHandler handler(&manager);
    handler.TryShowStorageWarningPopup(StorageWarning::None);
    EXPECT_EQ(Requested(), 0u);
    // A call without a warning must not use up the one popup of the session.
    EXPECT_FALSE(handler.HasShownPopupThisSession());
}

struct WarningCase {
    StorageWarning warning;
    const char* title;
    const char* body;
};

TEST_F(StorageWarningHandlerTest, EachWarningHasItsTexts) {
    const std::vector<WarningCase> cases = {
        {StorageWarning::DiskFull, "Storage full",
         "Your device is out of storage space, so your progress cannot be saved. Please free up some space."},
        {StorageWarning::CreateDirectoryUnauthorizedException, "Saving failed",
         "Your progress could not be saved. If this keeps happening, please contact us at help@harborfell.test."},
        {StorageWarning::Unknown, "Saving failed",
         "Your progress could not be saved. If this keeps happening, please contact us at help@harborfell.test."},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.warning));
        // A handler shows one popup per session, so each case needs its own manager and handler;
        // with shared ones the second case would show nothing.
        PopupManager session;
        StorageWarningHandler handler(&session);
        handler.TryShowStorageWarningPopup(c.warning);
        auto shown = std::dynamic_pointer_cast<GenericPopupRequest>(session.TopPopupRequest());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->AnalyticsScreenName(), "storage_warning");
        EXPECT_FALSE(shown->Enqueue());
        EXPECT_EQ(shown->Title()->Translate(), c.title);
        EXPECT_EQ(shown->Body()->Translate(), c.body);
        EXPECT_EQ(shown->Subtitle(), nullptr);
        ASSERT_NE(shown->GreenButton(), nullptr);
        EXPECT_EQ(shown->GreenButton()->Text()->Translate(), "OK");
        EXPECT_EQ(shown->GreenButton()->UpperText(), nullptr);
        // The button carries no callback of its own.
        EXPECT_FALSE(shown->GreenButton()->Action());
        EXPECT_EQ(shown->RedButton(), nullptr);
    }
}

TEST_F(StorageWarningHandlerTest, AReleasedHandlerNoLongerListens) {
    StorageWarningHandler handler(&manager);
    // The handler still exists during the save below, so it is the release, not its destruction,
    // that ends the listening.
    handler.Release();
    {
        auto fullDisk = StorageSandbox::FullDisk();
        LogCapture log;
        StorageController::Save();
    }
    EXPECT_EQ(Requested(), 0u);
}

TEST_F(StorageWarningHandlerTest, ASaveThatCouldNotBeLoadedOrAValueResetIsToldOnce) {
    struct Case {
        const char* name;
        OBRIX::Storage::LoadProblem problem;
        std::size_t valuesReset;
        const char* bodyStart;
    };
    // The damaged case also has two values reset, yet expects the text for a city that could not
    // be loaded: a load problem takes precedence over the count.
    for (const Case& c : {Case{"unreadable", OBRIX::Storage::LoadProblem::Unreadable, 0, "Your saved city could not be loaded"},
                          Case{"damaged", OBRIX::Storage::LoadProblem::Damaged, 2, "Your saved city could not be loaded"},
                          Case{"a value reset", OBRIX::Storage::LoadProblem::None, 1, "Part of your saved progress"}}) {
        SCOPED_TRACE(c.name);
        PopupManager session;
        StorageWarningHandler handler(&session);
        handler.TryShowLoadWarningPopup(c.problem, c.valuesReset);
        auto shown = std::dynamic_pointer_cast<GenericPopupRequest>(session.TopPopupRequest());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Title()->Translate(), "Saved game not loaded");
        // rfind with position 0 can match only at the start, so a result of 0 means that the body
        // begins with the expected text.
        EXPECT_EQ(shown->Body()->Translate().rfind(c.bodyStart, 0), 0u) << shown->Body()->Translate();
        // A failed save in the same session adds no second popup.
        handler.TryShowStorageWarningPopup(StorageWarning::Unknown);
        // Load and save warnings share the limit of one popup per session.
        EXPECT_EQ(session.OpenedPopupRequests().size() + session.WaitingPopupSequences().size(), 1u);
    }
    PopupManager quiet;
    StorageWarningHandler handler(&quiet);
    handler.TryShowLoadWarningPopup(OBRIX::Storage::LoadProblem::None, 0);
    EXPECT_FALSE(handler.HasShownPopupThisSession());
}

}  // namespace
}  // namespace Korv
