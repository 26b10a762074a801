#pragma once
// How far a quest is: a stored progress counter that raises
// ProgressChangedEvent(old, new) whenever it changes.
#include <cstdint>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class QuestProgressor {
public:
    static constexpr const char* ProgressKey = "Progress";

    QuestProgressor(StorageDictionary storage, std::int64_t startProgress)
        : _storage(std::move(storage)), _progress(_storage.Get<std::int64_t>(ProgressKey, startProgress)) {}
    virtual ~QuestProgressor() = default;
    QuestProgressor(const QuestProgressor&) = delete;
    QuestProgressor& operator=(const QuestProgressor&) = delete;

    std::int64_t Progress() const { return _progress; }

    // Stops following whatever moves the progress.
    virtual void Release() {}
    // The record, written into the progressor's own dictionary.
    virtual StorageDictionary Serialize() const {
        _storage.Set(ProgressKey, _progress);
        return _storage;
    }

    Event<std::int64_t, std::int64_t> ProgressChangedEvent;

protected:
    void SetProgress(std::int64_t progress) {
        if (progress == _progress) return;
        const std::int64_t old = _progress;
        _progress = progress;
        ProgressChangedEvent.Fire(old, progress);
    }
    const StorageDictionary& Storage() const { return _storage; }

private:
    StorageDictionary _storage;
    std::int64_t _progress;
};

}  // namespace Korv
