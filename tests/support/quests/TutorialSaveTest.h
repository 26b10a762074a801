#pragma once
// A test on the game's own save with the guided start switched on: a
// sandboxed store, in-memory device preferences, the shipped texts, and
// the tutorial manager's stored entries at hand to mark tutorials done
// before a session starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/DevicePreferences.h"
#include "core/services/StorageController.h"
#include "game/Game.h"
#include "game/Model.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "quests/types/TutorialType.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"

namespace Korv::Testing {

class TutorialSaveTest : public ::testing::Test {
protected:
    TutorialSaveTest() {
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        UseShippedLocalization();
        ::setenv(TutorialManager::GuidedStartVariable, "on", 1);
        model = std::make_unique<Model>();
    }
    ~TutorialSaveTest() override {
        model.reset();
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        DevicePreferences::SetShared(nullptr);
    }

    StorageDictionary Root() { return StorageController::GameRoot(); }
    StorageDictionary Entry() { return Root().GetStorageDict("TutorialManager"); }
    StorageDictionary EntryOf(TutorialType type) {
        return Entry().GetStorageDict(std::to_string(static_cast<int>(type)));
    }
    void Complete(std::initializer_list<TutorialType> types) {
        for (TutorialType t : types) EntryOf(t).Set(Tutorial::IsCompletedKey, true);
    }

    StorageSandbox storage;
    AnalyticsTestScope analytics;
    std::unique_ptr<Model> model;
    Game* game = nullptr;
};

}  // namespace Korv::Testing
