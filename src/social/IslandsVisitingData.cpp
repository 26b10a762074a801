/*
 * Turns a backend visiting record into an in-memory copy of a player's islands and hands out
 * single grids on request. The island texts stay unparsed in an array indexed by island id and are
 * parsed at each GetIsometricGridData call. A field that is missing or of another type becomes
 * zero or empty, so it does not cost the rest of the record.
 */
#include "social/IslandsVisitingData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "backend/Leaderboard.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/StorageController.h"
#include "island/types/IslandExtensions.h"

namespace Korv {

namespace {

// A checked whole number, held to 32 bits (the record's ints are).
int Whole(const GSData& record, const std::string& key) {
    // A missing key or a value not held as an integer gives 0. Clamping comes before the cast, so
    // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    const JsonValue* value = record.Find(key);
    const std::int64_t* number = value ? value->Get<std::int64_t>() : nullptr;
    if (!number) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(*number, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

std::string Text(const GSData& record, const std::string& key) {
    const JsonValue* value = record.Find(key);
    const std::string* text = value ? value->Get<std::string>() : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::shared_ptr<IslandsVisitingData> IslandsVisitingData::CreateFromResponseData(LikeTotals* likes,
                                                                                 const std::string& userId,
                                                                                 const GSData& record) {
    // The likes are kept in the totals under the user id, not in the returned data. A record
    // without them sets the total to 0.
    if (likes) likes->SetLikesForUser(userId, Whole(record, "Likes"));
    auto data = std::make_shared<IslandsVisitingData>(userId);
    const JsonValue* islandsValue = record.Find("Islands");
    const GSData* islands = islandsValue ? islandsValue->Get<GSData>() : nullptr;
    // Going through the known ids, not the record's keys, ignores island names the game does not
    // have. Without an "Islands" object each island gets an empty text.
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        std::string text = islands ? Text(*islands, EnumNames<IslandId>::Name(id)) : std::string();
        // The limit itself is allowed: 4194304 bytes pass, 4194305 are dropped. Only this island
        // is lost; the others are still read.
        if (text.size() > MaxIslandTextBytes) {
            Log::Warning("The island " + std::string(EnumNames<IslandId>::Name(id)) + " of " + userId +
                         " is longer than any grid and stays empty.");
            text.clear();
        }
        data->SetIslandText(id, std::move(text));
    }
    data->Timestamp = AntiCheatDateTime::UtcNow();
    data->DisplayName = Text(record, "DisplayName");
    data->Level = Whole(record, "Level");
    const JsonValue* progress = record.Find("LevelProgress");
    // A fraction such as 0.25 is held as a double, but a whole 0 or 1 may be held as an integer,
    // so both types are tried before falling back to 0.
    const double* fraction = progress ? progress->Get<double>() : nullptr;
    const std::int64_t* wholeFraction = progress ? progress->Get<std::int64_t>() : nullptr;
    data->LevelProgress = fraction ? static_cast<float>(*fraction) : wholeFraction ? static_cast<float>(*wholeFraction) : 0.0f;
    data->Happiness = Whole(record, "Happiness");
    data->Population = Whole(record, "Population");
    data->Housing = Whole(record, "Housing");
    data->Employees = Whole(record, "Employees");
    data->Jobs = Whole(record, "Jobs");
    data->AvatarIdentifier = Text(record, "AvatarIdentifier");
    return data;
}

void IslandsVisitingData::SetIslandText(IslandId islandId, std::string text) {
    // An invalid id would index outside the array.
    if (!IslandExtensions::IsValid(islandId)) return;
    _islands[static_cast<std::size_t>(islandId)] = std::move(text);
}

void IslandsVisitingData::SetIslandGrid(IslandId islandId, const StorageDictionary& grid) {
    SetIslandText(islandId, grid.InternalDictionary()->empty() ? std::string() : StorageController::StorageToString(grid));
}

// Tests the text for being non-empty, not for being readable: a damaged text counts as unlocked,
// yet its grid comes back empty.
bool IslandsVisitingData::IsIslandUnlocked(IslandId islandId) const {
    return IslandExtensions::IsValid(islandId) && !_islands[static_cast<std::size_t>(islandId)].empty();
}

StorageDictionary IslandsVisitingData::GetIsometricGridData(IslandId islandId) const {
    if (!IsIslandUnlocked(islandId)) return StorageDictionary();
    StorageDictionary grid;
    if (StorageController::StringToStorage(_islands[static_cast<std::size_t>(islandId)], grid)) return grid;
    Log::Warning("Cannot deserialize island string!");
    // Returns a fresh dictionary, so nothing that a failed parse may have put into grid gets out.
    return StorageDictionary();
}

}  // namespace Korv
