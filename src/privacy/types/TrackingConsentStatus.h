/*
 * Gives each outcome of the tracking request a fixed 32-bit number and a matching text name.
 */
#pragma once
// The platform's answer to the app-tracking permission request.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// NotDetermined is zero, so a value-initialised status reads as not yet answered rather than as a
// refusal.
enum class TrackingConsentStatus : std::int32_t {
    NotDetermined = 0,
    Authorized = 1,
    Denied = 2,
    Restricted = 3,
    Unknown = 4,
    UnavailableOnOSVersion = 5,
};

KORV_ENUM_NAMES(TrackingConsentStatus,
                {TrackingConsentStatus::NotDetermined, "NotDetermined"},
                {TrackingConsentStatus::Authorized, "Authorized"},
                {TrackingConsentStatus::Denied, "Denied"},
                {TrackingConsentStatus::Restricted, "Restricted"},
                {TrackingConsentStatus::Unknown, "Unknown"},
                {TrackingConsentStatus::UnavailableOnOSVersion, "UnavailableOnOSVersion"})

}  // namespace Korv
