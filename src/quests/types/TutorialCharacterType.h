/*
 * Names the advisors as fixed 32-bit numbers and pairs each with its text.
 */
#pragma once
// The advisor shown in tutorial dialogs and some popups.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// Zero is Unknown here, so a value-initialised character is unset, unlike QuestType, where zero is
// a real kind.
enum class TutorialCharacterType : std::int32_t {
    Unknown = 0,
    Female = 1,
    Male = 2,
    WheelOfFortune = 3,
    PresentsEvent = 4,
    FemaleCircle = 5,
    MaleCircle = 6,
};

// The circle variants have their own pairs, so "Female" and "FemaleCircle" are distinct names.
KORV_ENUM_NAMES(TutorialCharacterType, {TutorialCharacterType::Unknown, "Unknown"},
                {TutorialCharacterType::Female, "Female"}, {TutorialCharacterType::Male, "Male"},
                {TutorialCharacterType::WheelOfFortune, "WheelOfFortune"},
                {TutorialCharacterType::PresentsEvent, "PresentsEvent"},
                {TutorialCharacterType::FemaleCircle, "FemaleCircle"},
                {TutorialCharacterType::MaleCircle, "MaleCircle"})

}  // namespace Korv
