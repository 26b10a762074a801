#pragma once
// An ordered list of friend entries (friends and requests, or suggestions)
// with the friend-list cap the backend reported with it. The list is live:
// readers see later changes.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/Friend.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"

namespace Korv {

class FriendData;

class FriendList : public IStorable {
public:
    static constexpr const char* FriendDatasKey = "FriendDatas";
    static constexpr const char* MaximumSizeKey = "MaximumSize";

    FriendList() = default;
    FriendList(const std::vector<FriendData>& records, std::int32_t maximumSize);
    explicit FriendList(StorageDictionary storage);
    FriendList(const FriendList&) = delete;
    FriendList& operator=(const FriendList&) = delete;

    const std::vector<FriendPtr>& Friends() const { return _friends; }
    // -1 when the backend's answer had no cap; 0 for a new list.
    std::int32_t MaximumSize() const { return _maximumSize; }
    bool IsEmpty() const { return _friends.empty(); }

    // The first entry with the record's code takes the record; when there
    // is none and add is true, a new entry is appended (unsorted).
    void UpdateFriendEntry(const FriendData& data, bool add);
    // Removes the first entry with the code, then announces it.
    void RemoveFriendEntry(const std::string& friendCode);
    // Every entry goes; the cap stays.
    void Clear() { _friends.clear(); }
    // By status (received requests, friends, sent requests, suggestions),
    // then by name in the current language's order.
    void Sort();
    bool HasFriend(const std::string& userId) const;

    StorageDictionary Serialize() const override;

    Event<const FriendPtr&> FriendRemovedEvent;

private:
    static const StoredFields<FriendList>& Fields();

    StorageDictionary _storage;
    std::vector<FriendPtr> _friends;
    std::int32_t _maximumSize = 0;
};

using FriendListPtr = std::shared_ptr<FriendList>;

}  // namespace Korv
