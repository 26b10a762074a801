/*
 * Maps the island's enumerations onto one another and onto text through functions that keep no
 * state. The direction functions turn a heading by a half or a quarter, and the road and walker
 * conversions undo each other for the three listed pairs. Where a switch does not list a value, it
 * logs the value and returns a fallback, so control still comes back to the caller.
 */
#include "island/IslandEnumExtensions.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv::EnumExtensions {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

// None is its own opposite and gives no warning here, while in Next and Previous it reaches the
// default case.
Direction Opposite(Direction dir) {
    switch (dir) {
        case Direction::None: return Direction::None;
        case Direction::NE: return Direction::SW;
        case Direction::SE: return Direction::NW;
        case Direction::SW: return Direction::NE;
        case Direction::NW: return Direction::SE;
        default:
            Log::Warning(Fmt("Missing Opposite case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

// Two None values count as opposite, because Opposite(None) is None.
bool IsOpposite(Direction dir1, Direction dir2) { return dir2 == Opposite(dir1); }

// Four calls lead back to the start: NE, SE, SW, NW, NE. Previous walks the same ring backwards,
// so the two have to change together.
Direction Next(Direction dir) {
    switch (dir) {
        case Direction::NE: return Direction::SE;
        case Direction::SE: return Direction::SW;
        case Direction::SW: return Direction::NW;
        case Direction::NW: return Direction::NE;
        default:
            Log::Warning(Fmt("Missing Next case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

Direction Previous(Direction dir) {
    switch (dir) {
        case Direction::NE: return Direction::NW;
        case Direction::NW: return Direction::SW;
        case Direction::SW: return Direction::SE;
        case Direction::SE: return Direction::NE;
        default:
            Log::Warning(Fmt("Missing Previous case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

// Relies on the numbering of SurfaceType: zero and below are not land, and a new member above zero
// is land unless it is excluded here like Water.
bool IsLand(SurfaceType type) {
    return static_cast<int>(type) > 0 && type != SurfaceType::Water;
}

ILocalizedStringPtr ToLocalizedString(SurfaceType type) {
    std::string name = EnumNames<SurfaceType>::Name(type);
    // Shifts only A to Z, whatever the locale: Water gives the key "surfacetype_water".
    for (auto& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return Localization::Key("surfacetype_" + name);
}

RoadType ToRoadType(WalkerType walkerType) {
    switch (walkerType) {
        case WalkerType::Pedestrian: return RoadType::Path;
        case WalkerType::Car: return RoadType::Road;
        case WalkerType::Boat: return RoadType::River;
        default:
            LogCannotConvert("WalkerType", "RoadType", walkerType);
            return RoadType::Road;
    }
}

WalkerType ToWalkerType(RoadType roadType) {
    switch (roadType) {
        case RoadType::River: return WalkerType::Boat;
        case RoadType::Path: return WalkerType::Pedestrian;
        case RoadType::Road: return WalkerType::Car;
        default:
            LogCannotConvert("RoadType", "WalkerType", roadType);
            return WalkerType::Car;
    }
}

// Renaming a member keeps its key, but renumbering it changes the key.
std::string ToGameStatsKey(WalkerType walkerType) {
    return std::to_string(static_cast<int>(walkerType));
}

}  // namespace Korv::EnumExtensions
