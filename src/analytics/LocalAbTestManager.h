#pragma once
// The device's local A/B test assignments. The first read of a running
// test's value draws a group, stores it and reports every assignment as the
// analytics user property "abgroup_device"; from then on the player keeps
// that value, even after the test has ended or its candidates have changed.
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/LocalAbTest.h"
#include "content/LocalAbTestProperties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class LocalAbTestManager {
public:
    static constexpr std::string_view LocalAbTestsStorageKey = "LocalAbTests";

    explicit LocalAbTestManager(StorageDictionary storage);

    template <typename T>
    T GetValue(const LocalAbTestProperties<T>& localAbTestProperties);

    // The first assignment of the test's id, or null.
    template <typename T>
    const LocalAbTest* GetLocalAbTest(const LocalAbTestProperties<T>& localAbTestProperties) const {
        return Find(localAbTestProperties.TestId());
    }

    // "" with no assignments, else "_3A_5C_": each assignment between underscores.
    std::string GetUserPropertyValue() const;
    const std::vector<LocalAbTest>& LocalAbTests() const { return _localAbTests; }

    StorageDictionary Serialize() const;

private:
    const LocalAbTest* Find(int testId) const;
    void Assign(int testId, std::string group, std::string value);
    static void LogNoCandidates(std::string_view baseKey, int testId);

    static const StoredFields<LocalAbTestManager>& Fields();

    StorageDictionary _storage;
    std::vector<LocalAbTest> _localAbTests;
};

template <typename T>
T LocalAbTestManager::GetValue(const LocalAbTestProperties<T>& test) {
    if (const LocalAbTest* assigned = Find(test.TestId())) return test.StringToValue(assigned->Value());
    if (!test.IsActive()) return test.GetControlValue();
    // A running test without candidates has nothing to draw; nobody is
    // assigned, so a corrected list still reaches every player.
    if (test.AbValues().empty()) {
        LogNoCandidates(test.BaseKey(), test.TestId());
        return test.GetControlValue();
    }
    std::string group;
    T value = test.GetAbValue(group);
    Assign(test.TestId(), std::move(group), test.ValueToString(value));
    return value;
}

}  // namespace Korv
