#pragma once
// A loaded save store in a fresh temporary folder, on a fixed device clock,
// counting the saves that reach the serialize step. Everything is undone
// when it goes.
#include <cerrno>
#include <memory>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "support/storage/TempFolder.h"

namespace Korv::Testing {

class StorageSandbox {
public:
    StorageSandbox();
    ~StorageSandbox();
    StorageSandbox(const StorageSandbox&) = delete;
    StorageSandbox& operator=(const StorageSandbox&) = delete;

    // Saves that began (serialize step raised) and saves that failed.
    int Saves() const { return *_saves; }
    int FailedSaves() const { return *_failed; }

    // Every file write fails as on a full disk while the returned hook lives.
    static std::unique_ptr<FileSystem::ScopedFailureHook> FullDisk(int code = ENOSPC);

private:
    TempFolder _folder;
    ManualDeviceClock _clock;
    ScopedDeviceClock _scopedClock;
    std::shared_ptr<int> _saves = std::make_shared<int>(0);
    std::shared_ptr<int> _failed = std::make_shared<int>(0);
};

}  // namespace Korv::Testing
