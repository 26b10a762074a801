#pragma once
// The balancing definition of one local A/B test: an id, a period and the
// candidate values, the first being the control value. While the period
// runs, a player's first read draws one candidate (LocalAbTestManager keeps
// the draw); outside it the control value applies.
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/DateTime.h"
#include "core/Random.h"

namespace Korv {

namespace LocalAbTestPeriod {
// The trusted current UTC time the periods are measured on.
DateTime UtcNow();
// start <= now < end. A bound read from a text with a zone designator is a
// local time and is brought back to UTC first; a bound without one is taken
// as UTC, as written.
bool Contains(DateTime start, DateTime end, DateTime utcNow);
}  // namespace LocalAbTestPeriod

template <typename T>
class LocalAbTestProperties : public BaseProperties {
public:
    static constexpr std::string_view TestIdKey = "testId";
    static constexpr std::string_view StartDateKey = "startDate";
    static constexpr std::string_view EndDateKey = "endDate";
    static constexpr std::string_view AbValuesKey = "abValues";

    int TestId() const { return _testId; }
    DateTime StartDate() const { return _startDate; }
    DateTime EndDate() const { return _endDate; }
    const std::vector<T>& AbValues() const { return _abValues; }

    // Evaluated anew at each call, on the trusted clock.
    bool IsActive() const { return IsActiveAt(LocalAbTestPeriod::UtcNow()); }
    bool IsActiveAt(DateTime utcNow) const { return LocalAbTestPeriod::Contains(_startDate, _endDate, utcNow); }

    // A candidate drawn with equal chances while the test runs, else the
    // control value; group receives its letter. With no candidates the
    // type's empty value in group "A".
    T GetAbValue(std::string& group) const {
        int index = 0;
        if (IsActive() && !_abValues.empty()) index = Random::Range(0, static_cast<int>(_abValues.size()));
        group = ToGroup(index);
        return _abValues.empty() ? T{} : _abValues[static_cast<std::size_t>(index)];
    }
    // The first candidate; the type's empty value when there is none.
    T GetControlValue() const { return _abValues.empty() ? T{} : _abValues.front(); }

    // "A" for index 0 (the control), "B" for 1, and so on.
    static std::string ToGroup(int index) { return std::string(1, static_cast<char>('A' + index)); }

    // The stored text form of a value.
    virtual std::string ValueToString(const T& value) const = 0;
    virtual T StringToValue(const std::string& text) const = 0;

protected:
    LocalAbTestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
        : BaseProperties(propsDict, std::move(baseKey)),
          _testId(GetProperty<int>(TestIdKey, -1)),
          _startDate(GetProperty<DateTime>(StartDateKey, DateTime::MinValue)),
          _endDate(GetProperty<DateTime>(EndDateKey, DateTime::MinValue)),
          _abValues(GetProperty<std::vector<T>>(AbValuesKey)) {}

private:
    int _testId;
    DateTime _startDate;
    DateTime _endDate;
    std::vector<T> _abValues;
};

}  // namespace Korv
