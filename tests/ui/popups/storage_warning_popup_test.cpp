// A full disk during an autosave, end to end: the store fails with ENOSPC,
// the session's storage warning asks for the generic popup, and the host
// shows it once, however often the save fails again.
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "core/services/Autosaver.h"
#include "core/Log.h"
#include "support/popups/PopupViewFixture.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Translation::Localization;

// The store is loaded before the fixture builds the model on it.
struct WithStorage {
    Testing::StorageSandbox storage;
};

class StorageWarningPopupTest : public WithStorage, public Testing::PopupViewTest {
protected:
    StorageWarningPopupTest() { saver = GameObject::Create("Bootstrapper")->AddComponent<AutoSaver>(); }
    void RealSeconds(double seconds) { Frames(static_cast<int>(seconds * 2), 0.5); }

    int DiskFullPopups() const {
        const std::string diskFull = Localization::Key("disk_full_title")->ToString();
        int n = 0;
        auto count = [&](const PopupRequestPtr& r) {
            auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(r);
            if (generic && generic->Title() && generic->Title()->ToString() == diskFull) ++n;
        };
        PopupManager& manager = model->Game()->PopupManager();
        for (const auto& r : manager.OpenedPopupRequests()) count(r);
        if (manager.ActivePopupSequence())
            for (const auto& r : manager.ActivePopupSequence()->Queue()) count(r);
        for (const auto& s : manager.WaitingPopupSequences())
            for (const auto& r : s->Queue()) count(r);
        return n;
    }

    AutoSaver* saver = nullptr;
};

TEST_F(StorageWarningPopupTest, AFullDiskDuringAnAutosaveShowsOneDiskFullPopup) {
    LogCapture log;
    saver->Initialize();
    auto fullDisk = Testing::StorageSandbox::FullDisk(ENOSPC);

    RealSeconds(59);
    EXPECT_FALSE(Manager().IsShowingPopup());
    RealSeconds(2);
    ASSERT_EQ(storage.FailedSaves(), 1);
    EXPECT_EQ(DiskFullPopups(), 1);
    auto* popup = view->GetPopup<GenericPopup>();
    EXPECT_EQ(view->TopPopup(), popup);
    EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(popup->TitleLabel()->GetText(), "Storage full");
    EXPECT_EQ(popup->AnalyticsScreenName(), "storage_warning");

    RealSeconds(120);  // two more failed saves
    EXPECT_EQ(storage.FailedSaves(), 3);
    EXPECT_EQ(DiskFullPopups(), 1);
    EXPECT_EQ(Manager().OpenedPopupRequests().size(), 1u);

    popup->GreenClickTarget()->Press();
    EXPECT_FALSE(Manager().IsShowingPopup());
    RealSeconds(60);
    EXPECT_EQ(DiskFullPopups(), 0);  // once per session
    EXPECT_TRUE(saver->IsLooping());
}

}  // namespace
}  // namespace Korv
