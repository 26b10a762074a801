/*
 * Points the process-wide storage at a temporary folder for one object's lifetime and counts saves
 * through its events. The folder is set before the store loads, and the store is reset before the
 * path is cleared.
 */
#include "support/popups/StorageSandbox.h"

#include "core/Paths.h"
#include "core/services/StorageController.h"

namespace Korv::Testing {

StorageSandbox::StorageSandbox() : _scopedClock(_clock) {
    Paths::SetPersistentDataDir(_folder.Path());
    StorageController::ResetForTesting();
    StorageController::LoadStorage();
    auto saves = _saves;
    auto failed = _failed;
    StorageController::SerializeEvent.Add([saves] { ++*saves; }, this);
    StorageController::SaveFailedEvent.Add([failed] { ++*failed; }, this);
}

StorageSandbox::~StorageSandbox() {
    StorageController::SerializeEvent.RemoveOwner(this);
    StorageController::SaveFailedEvent.RemoveOwner(this);
    StorageController::ResetForTesting();
    Paths::SetPersistentDataDir("");
}

std::unique_ptr<FileSystem::ScopedFailureHook> StorageSandbox::FullDisk(int code) {
    // Only writes get the error code; other operations get 0 and proceed.
    return std::make_unique<FileSystem::ScopedFailureHook>(
        [code](FileOp op, const std::string&) { return op == FileOp::Write ? code : 0; });
}

}  // namespace Korv::Testing
