/*
 * Holds the player's age and gender answers, loads them from storage and reports changes. The
 * constructor reads the fields and sends analytics for answers not yet marked as sent. SetAge and
 * SetGender store an answer, report it and fire the change events. They do not write to storage;
 * Serialize does that through the same field table that was used for reading.
 */
#include "privacy/AboutYouData.h"

#include <charconv>
#include <stdexcept>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "core/EnumNames.h"
#include "core/services/AntiCheatDateTime.h"

namespace Korv {

// In the order the keys are written.
const StoredFields<AboutYouData>& AboutYouData::Fields() {
    // The date's default is a function, so the time is taken when it is called and not once when
    // this static table is built.
    static const StoredFields<AboutYouData> fields{
        Stored(FilledInAgeStorageKey, &AboutYouData::_filledInAge, std::optional<std::int32_t>()),
        Stored(AgeUpdateDateTimeStorageKey, &AboutYouData::_ageUpdateDateTime, [] { return AntiCheatDateTime::UtcNow(); }),
        Stored(AgeSetStorageKey, &AboutYouData::_hasSetAge, false),
        Stored(GenderStorageKey, &AboutYouData::_gender, std::optional<std::int32_t>()),
        Stored(GenderSetStorageKey, &AboutYouData::_hasSetGender, false),
    };
    return fields;
}

AboutYouData::AboutYouData(StorageDictionary storage, GameEventSequenceManager& gameEventSequenceManager)
    : _storage(std::move(storage)), _gameEventSequenceManager(&gameEventSequenceManager) {
    Fields().Read(*this, _storage);
    // Covers an answer that was stored without its flag; the flag then keeps it from being sent
    // again once it has been serialized.
    if (const auto age = CalculateAge(); age && !_hasSetAge) {
        Analytics::AgeSet(*age, true);
        _hasSetAge = true;
    }
    if (const auto gender = Gender(); gender && !_hasSetGender) {
        Analytics::GenderSet(*gender, true);
        _hasSetGender = true;
    }
}

std::optional<std::int32_t> AboutYouData::CalculateAge() const {
    if (!_filledInAge) return std::nullopt;
    DateTime birthday;
    try {
        // Treats the day the age was entered as a birthday. Age 30 entered on 10 May 2024 gives 10
        // May 1994, so the result is 30 on 9 May 2025 and 31 a day later.
        birthday = _ageUpdateDateTime.AddYears(-*_filledInAge);
    } catch (const std::exception&) {
        // A damaged stored age beyond the calendar counts as none.
        return std::nullopt;
    }
    std::int32_t age = AntiCheatDateTime::Now().Year() - birthday.Year();
    const int month = DateTime::UtcNow().Month();
    if (month < birthday.Month()) {
        --age;
    } else if (month == birthday.Month() && AntiCheatDateTime::UtcNow().Day() < birthday.Day()) {
        --age;
    }
    return age;
}

std::optional<Korv::Gender> AboutYouData::Gender() const {
    if (!_gender) return std::nullopt;
    return static_cast<Korv::Gender>(*_gender);
}

void AboutYouData::SetGenderValue(std::optional<Korv::Gender> gender) {
    _gender = gender ? std::optional<std::int32_t>(static_cast<std::int32_t>(*gender)) : std::nullopt;
}

void AboutYouData::SetAge(std::int32_t age) {
    // Read before the field is overwritten, because analytics is told whether this is the first
    // age.
    const bool hadAge = _filledInAge.has_value();
    _filledInAge = age;
    // CalculateAge counts from this date, so it must move together with the age.
    _ageUpdateDateTime = AntiCheatDateTime::UtcNow();
    Analytics::AgeSet(age, !hadAge);
    _gameEventSequenceManager->LogEvent(std::string(Analytics::EventAgeSet), {{"age", std::to_string(age)}});
    FireAgeChangedEvent();
    _hasSetAge = true;
}

void AboutYouData::SetGender(Korv::Gender gender) {
    const bool hadGender = _gender.has_value();
    SetGenderValue(gender);
    Analytics::GenderSet(gender, !hadGender);
    _gameEventSequenceManager->LogEvent(std::string(Analytics::EventGenderSet),
                                        {{"gender", std::string(EnumNames<Korv::Gender>::Name(gender))}});
    FireGenderChangedEvent();
    _hasSetGender = true;
}

void AboutYouData::FireAgeChangedEvent() {
    AgeChangedEvent.Fire();
    DataChangedEvent.Fire();
}

void AboutYouData::FireGenderChangedEvent() {
    GenderChangedEvent.Fire();
    DataChangedEvent.Fire();
}

std::int32_t AboutYouData::TryParseAge(const std::string& ageString, std::int32_t defaultValue) {
    std::size_t begin = ageString.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return defaultValue;
    const std::size_t end = ageString.find_last_not_of(" \t\r\n") + 1;
    // std::from_chars takes neither a leading plus nor spaces, so both are stepped over first: "
    // +42 " gives 42.
    if (ageString[begin] == '+') ++begin;
    std::int32_t value = 0;
    const char* first = ageString.data() + begin;
    const char* last = ageString.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Trailing characters as in "12a", an overflowing number and a lone "+" give the default. The
    // range is not checked: "-3" returns -3.
    if (ec != std::errc() || ptr != last || first == last) return defaultValue;
    return value;
}

std::string AboutYouData::ValidateAgeString(const std::string& currentAge) {
    // Drops one leading zero per call: "07" becomes "7", "007" becomes "07", and a single "0"
    // stays.
    if (currentAge.size() > 1 && currentAge[0] == '0') return currentAge.substr(1);
    return currentAge;
}

void AboutYouData::Serialize() const { Fields().Write(*this, _storage); }

}  // namespace Korv
