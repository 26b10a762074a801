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
    AutoSaverTest() { saver = GameObject::Create("Bootstrapper")->AddComponent<AutoSaver>(); }

    // Real seconds pass in frames of half a second.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 2), 0.5); }

    StorageSandbox storage;
    AutoSaver* saver = nullptr;
};

TEST_F(AutoSaverTest, SavesOnceEveryIntervalOfRealTime) {
    saver->Initialize();
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 0);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(60);
    EXPECT_EQ(storage.Saves(), 2);
    EXPECT_TRUE(saver->IsLooping());
}

TEST_F(AutoSaverTest, TimeScaleDoesNotStretchTheInterval) {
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
    Seconds(120);
    EXPECT_EQ(storage.Saves(), 1);

    saver->ApplicationPaused(false);
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 2);
}

TEST_F(AutoSaverTest, QuittingSavesOnceAndStops) {
    saver->Initialize();
    saver->ApplicationQuit();
    EXPECT_EQ(storage.Saves(), 1);
    Seconds(130);
    EXPECT_EQ(storage.Saves(), 1);
}

TEST_F(AutoSaverTest, StartingAgainReplacesTheRunningLoop) {
    saver->Initialize();
    Seconds(30);
    saver->StartAutoSaveRoutine();
    Seconds(59.5);
    EXPECT_EQ(storage.Saves(), 0);
    Seconds(1);
    EXPECT_EQ(storage.Saves(), 1);  // one loop, not two
}

TEST_F(AutoSaverTest, AModelThrowingFromSerializeDoesNotEndTheLoop) {
    int calls = 0;
    StorageController::SerializeEvent.Add(
        [&calls] {
            if (++calls == 1) throw std::runtime_error("broken model");
        },
        this);
    LogCapture log;
    saver->Initialize();
    Seconds(61);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AutoSaver] Saving failed: broken model"));
    EXPECT_EQ(storage.FailedSaves(), 1);
    EXPECT_TRUE(saver->IsLooping());

    Seconds(60);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(storage.FailedSaves(), 1);  // the second save went through
    // The warning of the failed one stays for the rest of the run.
    EXPECT_EQ(StorageController::StorageWarning(), StorageWarning::Unknown);
    StorageController::SerializeEvent.RemoveOwner(this);
}

class StorageWarningHandlerTest : public ::testing::Test {
protected:
    StorageWarningHandlerTest() {
        Testing::UseShippedLocalization();
        DeploymentSettings::Override({{"support.email", "help@harborfell.test"}});
    }
    ~StorageWarningHandlerTest() override { DeploymentSettings::Reload(); }

    std::shared_ptr<GenericPopupRequest> Shown() const {
        return std::dynamic_pointer_cast<GenericPopupRequest>(manager.TopPopupRequest());
    }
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
    StorageWarningHandler handler(&manager);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Title()->Translate(), "Storage full");

    // The next session's handler shows it once more.
    PopupManager nextSession;
    StorageWarningHandler next(&nextSession);
    EXPECT_TRUE(nextSession.IsShowingPopup());
}

TEST_F(StorageWarningHandlerTest, AModelThrowingDuringTheSaveShowsTheCannotSavePopup) {
    StorageWarningHandler handler(&manager);
    std::vector<std::string> events;
    StorageController::SerializeEvent.Add([] { throw std::runtime_error("broken model"); }, this);
    StorageController::SaveFailedEvent.Add([&] { events.push_back("failed"); }, this);
    StorageController::SerializedEvent.Add([&] { events.push_back("serialized"); }, this);
    EXPECT_THROW(StorageController::Save(), std::runtime_error);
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
        EXPECT_FALSE(shown->GreenButton()->Action());
        EXPECT_EQ(shown->RedButton(), nullptr);
    }
}

TEST_F(StorageWarningHandlerTest, AReleasedHandlerNoLongerListens) {
    StorageWarningHandler handler(&manager);
    handler.Release();
    {
        auto fullDisk = StorageSandbox::FullDisk();
        LogCapture log;
        StorageController::Save();
    }
    EXPECT_EQ(Requested(), 0u);
}

}  // namespace
}  // namespace Korv
