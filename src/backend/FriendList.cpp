/*
 * Keeps shared friend entries, matched by friend code for updates and removals, and sorts them
 * with ICU's language rules. A known entry is changed in place, so holders of its pointer see the
 * new data and hear of it through the entry's own event. Neither an append nor a status change
 * sorts the list, so Sort has to follow them where order matters.
 */
#include "backend/FriendList.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "backend/FriendData.h"
#include "content/localization/Localization.h"

namespace Korv {

const StoredFields<FriendList>& FriendList::Fields() {
    static const StoredFields<FriendList> fields{
        Stored(FriendDatasKey, &FriendList::_friends, std::vector<FriendPtr>()),
        Stored(MaximumSizeKey, &FriendList::_maximumSize, std::int32_t(0)),
    };
    return fields;
}

FriendList::FriendList(const std::vector<FriendData>& records, std::int32_t maximumSize) : _maximumSize(maximumSize) {
    _friends.reserve(records.size());
    for (const FriendData& record : records) _friends.push_back(std::make_shared<Friend>(record));
}

FriendList::FriendList(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

void FriendList::UpdateFriendEntry(const FriendData& data, bool add) {
    for (const FriendPtr& entry : _friends) {
        if (entry->FriendCode == data.FriendCode()) {
            entry->UpdateData(data);
            return;
        }
    }
    // With add false, a record with an unknown code is dropped without notice.
    if (add) _friends.push_back(std::make_shared<Friend>(data));
}

void FriendList::RemoveFriendEntry(const std::string& friendCode) {
    auto it = std::find_if(_friends.begin(), _friends.end(),
                           [&](const FriendPtr& entry) { return entry->FriendCode == friendCode; });
    if (it == _friends.end()) return;
    // The copy keeps the entry alive for the event, as the list may have been its last owner.
    // Listeners then see a list that no longer holds it.
    FriendPtr removed = *it;
    _friends.erase(it);
    FriendRemovedEvent.Fire(removed);
}

void FriendList::Sort() {
    const auto culture = Translation::Localization::CurrentCulture();
    const std::string locale = culture ? culture->Info().Name() : std::string("en");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::createCanonical(locale.c_str()), status));
    // Without a collator the names compare byte by byte, which puts "Zoe" before "adam".
    if (U_FAILURE(status)) collator.reset();
    auto byName = [&](const std::string& a, const std::string& b) {
        if (!collator) return a < b;
        UErrorCode error = U_ZERO_ERROR;
        return collator->compareUTF8(a, b, error) == UCOL_LESS;
    };
    // The numeric order of FriendStatusType is the order shown, so moving its values reorders the
    // list. Entries equal in status and name may swap places, as std::sort is not stable.
    std::sort(_friends.begin(), _friends.end(), [&](const FriendPtr& a, const FriendPtr& b) {
        if (a->FriendStatus != b->FriendStatus) return a->FriendStatus < b->FriendStatus;
        return byName(a->DisplayName, b->DisplayName);
    });
}

bool FriendList::HasFriend(const std::string& userId) const {
    return std::any_of(_friends.begin(), _friends.end(), [&](const FriendPtr& entry) { return entry->UserId == userId; });
}

StorageDictionary FriendList::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
