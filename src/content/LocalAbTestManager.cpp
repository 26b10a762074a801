/*
 * Keeps the drawn local A/B test groups in memory, read from storage at construction and put back
 * into it by Serialize.
 */
#include "content/LocalAbTestManager.h"

#include <utility>

namespace Korv {

// The list is read from the member, since the parameter has already been moved from.
LocalAbTestManager::LocalAbTestManager(StorageDictionary storage)
    : _storage(std::move(storage)), _localAbTests(_storage.GetModels<LocalAbTest>(LocalAbTestsStorageKey)) {}

const LocalAbTest* LocalAbTestManager::Find(int testId) const {
    for (const LocalAbTest& test : _localAbTests) {
        if (test.Id() == testId) return &test;
    }
    return nullptr;
}

// Publishes after appending, so the user property already includes the new assignment.
void LocalAbTestManager::Assign(int testId, std::string group, std::string value) {
    _localAbTests.emplace_back(testId, std::move(group), std::move(value));
    Analytics::SetLocalAbGroupUserProperty(GetUserPropertyValue());
}

// Two tests whose texts are x and y give "_x_y_", so each entry has an underscore on both sides.
std::string LocalAbTestManager::GetUserPropertyValue() const {
    if (_localAbTests.empty()) return {};
    std::string text = "_";
    for (const LocalAbTest& test : _localAbTests) {
        text += test.ToString();
        text += '_';
    }
    return text;
}

StorageDictionary LocalAbTestManager::Serialize() const {
    _storage.Set(LocalAbTestsStorageKey, _localAbTests);
    return _storage;
}

void LocalAbTestManager::LogNoCandidates(std::string_view baseKey, int testId) {
    Log::Error(Fmt("Local A/B test {0} ('{1}') has no values; nobody is assigned.", testId, baseKey));
}

}  // namespace Korv
