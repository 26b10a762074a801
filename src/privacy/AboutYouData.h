#pragma once
// What the player told the game about themselves: an age and a gender. The
// age is kept as filled in together with the moment it was, and grows by a
// year on every anniversary of that day. A declined age is stored as -1, a
// declined gender as NotProvided; a value once set is never cleared.
#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "privacy/types/Gender.h"

namespace Korv {

class GameEventSequenceManager;

class AboutYouData {
public:
    static constexpr const char* FilledInAgeStorageKey = "Age";
    static constexpr const char* AgeUpdateDateTimeStorageKey = "AgeUpdateDateTime";
    static constexpr const char* GenderStorageKey = "Gender";
    static constexpr const char* AgeSetStorageKey = "AgeSet";
    static constexpr const char* GenderSetStorageKey = "GenderSet";
    static constexpr std::int32_t UnknownAge = -1;

    // Reads the "AboutYouData" entry; an age or gender first seen here (an
    // older save without the flags) is reported to analytics once.
    AboutYouData(StorageDictionary storage, GameEventSequenceManager& gameEventSequenceManager);

    // The filled-in age grown by the whole years since; none before any was given.
    std::optional<std::int32_t> Age() const { return CalculateAge(); }
    std::optional<std::int32_t> CalculateAge() const;
    std::optional<Korv::Gender> Gender() const;
    // Stores the gender without any event or report.
    void SetGenderValue(std::optional<Korv::Gender> gender);
    bool HasData() const { return Age().has_value() && _gender.has_value(); }

    void SetAge(std::int32_t age);
    void SetGender(Korv::Gender gender);

    // The integer the text holds, or defaultValue when it holds none.
    static std::int32_t TryParseAge(const std::string& ageString, std::int32_t defaultValue);
    // "05" becomes "5": a leading zero of a longer text falls away.
    static std::string ValidateAgeString(const std::string& currentAge);

    // Writes "Age", "AgeUpdateDateTime", "AgeSet", "Gender", "GenderSet" in this order.
    void Serialize() const;

    Event<> DataChangedEvent;
    Event<> AgeChangedEvent;
    Event<> GenderChangedEvent;

    void FireDataChangedEvent() { DataChangedEvent.Fire(); }
    void FireAgeChangedEvent();
    void FireGenderChangedEvent();

private:
    static const StoredFields<AboutYouData>& Fields();

    StorageDictionary _storage;
    GameEventSequenceManager* _gameEventSequenceManager;
    bool _hasSetAge = false;
    bool _hasSetGender = false;
    std::optional<std::int32_t> _filledInAge;
    DateTime _ageUpdateDateTime;
    // The gender's integer value, as stored.
    std::optional<std::int32_t> _gender;
};

}  // namespace Korv
