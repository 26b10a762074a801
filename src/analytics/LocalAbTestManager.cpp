/*
 * Keeps the list of assignments, looks them up by test id and turns them into the text of the user
 * property. GetValue in the header calls Find first and Assign only when nothing was found, which
 * keeps ids unique among new entries.
 */
#include "analytics/LocalAbTestManager.h"

#include "core/storage/StoredFields.h"

#include <utility>

namespace Korv {

const StoredFields<LocalAbTestManager>& LocalAbTestManager::Fields() {
    static const StoredFields<LocalAbTestManager> fields{
        Stored(LocalAbTestsStorageKey, &LocalAbTestManager::_localAbTests),
    };
    return fields;
}

LocalAbTestManager::LocalAbTestManager(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
}

// The pointer leads into the vector, so the next Assign may invalidate it.
const LocalAbTest* LocalAbTestManager::Find(int testId) const {
    for (const LocalAbTest& test : _localAbTests) {
        if (test.Id() == testId) return &test;
    }
    return nullptr;
}

void LocalAbTestManager::Assign(int testId, std::string group, std::string value) {
    _localAbTests.emplace_back(testId, std::move(group), std::move(value));
    // Must follow the append, or the reported text would lack the new assignment.
    Analytics::SetLocalAbGroupUserProperty(GetUserPropertyValue());
}

std::string LocalAbTestManager::GetUserPropertyValue() const {
    if (_localAbTests.empty()) return {};
    // For 12B and 7A the text grows from "_" to "_12B_" to "_12B_7A_".
    std::string text = "_";
    for (const LocalAbTest& test : _localAbTests) {
        text += test.ToString();
        text += '_';
    }
    return text;
}

StorageDictionary LocalAbTestManager::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

void LocalAbTestManager::LogNoCandidates(std::string_view baseKey, int testId) {
    // {0} is the id and {1} the key, the reverse of the parameter order.
    Log::Error(Fmt("Local A/B test {0} ('{1}') has no values; nobody is assigned.", testId, baseKey));
}

}  // namespace Korv
