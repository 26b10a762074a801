/*
 * Reads the world map's layout from JSON and checks it as a whole, so that one load reports as
 * many faults as it can find. Load turns a read failure into an error entry, or else passes the
 * text to Parse, which gathers messages with the help of the small readers Number and Area. A
 * layout comes back only when the error list stayed empty; otherwise the caller gets the messages
 * alone.
 */
#include "worldmap/WorldMapLayout.h"

#include <set>

#include "core/EnumNames.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "island/types/IslandExtensions.h"

namespace Korv {

namespace {

bool Number(const JsonObject& object, const char* key, float& out) {
    const JsonValue* value = object.Find(key);
    if (value == nullptr) return false;
    if (const auto* i = value->Get<int64_t>()) {
        out = static_cast<float>(*i);
        return true;
    }
    if (const auto* d = value->Get<double>()) {
        out = static_cast<float>(*d);
        return true;
    }
    return false;
}

bool Area(const JsonObject& parent, const char* key, const std::string& field, MapArea& area,
          std::vector<std::string>& errors) {
    const JsonValue* value = parent.Find(key);
    const JsonObject* object = value ? value->Get<JsonObject>() : nullptr;
    if (object == nullptr) {
        errors.push_back(field + ": missing or not an object");
        return false;
    }
    if (!Number(*object, "minX", area.min.x) || !Number(*object, "minY", area.min.y) ||
        !Number(*object, "maxX", area.max.x) || !Number(*object, "maxY", area.max.y)) {
        errors.push_back(field + ": needs the numbers minX, minY, maxX and maxY");
        return false;
    }
    // Equal corners fail too, so an accepted area has a width and height above zero.
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) {
        errors.push_back(field + ": its minimum must lie below and left of its maximum");
        return false;
    }
    return true;
}

}  // namespace

// The pointer leads into the islands vector, so it holds only while that vector is unchanged.
const WorldMapLayout::IslandPlace* WorldMapLayout::Find(IslandId island) const {
    for (const IslandPlace& place : islands) {
        if (place.island == island) return &place;
    }
    return nullptr;
}

WorldMapLayoutResult WorldMapLayout::Parse(const std::string& json) {
    WorldMapLayoutResult result;
    auto& errors = result.errors;
    const JsonValue root = Json::Deserialize(json);
    const JsonObject* object = root.Get<JsonObject>();
    if (object == nullptr) {
        errors.push_back("the file is no JSON object");
        return result;
    }
    WorldMapLayout layout;
    // Remembered so that broken camera bounds give one error instead of another for each island
    // compared with them.
    const bool bounds = Area(*object, "cameraBounds", "cameraBounds", layout.cameraBounds, errors);
    Area(*object, "clouds", "clouds", layout.clouds, errors);
    const JsonValue* list = object->Find("islands");
    const JsonArray* islands = list ? list->Get<JsonArray>() : nullptr;
    if (islands == nullptr) {
        errors.push_back("islands: missing or not a list");
        return result;
    }
    std::set<IslandId> seen;
    for (std::size_t i = 0; i < islands->size(); ++i) {
        const std::string field = "islands[" + std::to_string(i) + "]";
        const JsonObject* entry = (*islands)[i].Get<JsonObject>();
        if (entry == nullptr) {
            errors.push_back(field + ": not an object");
            continue;
        }
        IslandPlace place;
        const JsonValue* name = entry->Find("island");
        const std::string* text = name ? name->Get<std::string>() : nullptr;
        // A missing name, a value that is no string and an unknown name all end in the same error;
        // the first two show an empty name.
        const auto id = text ? EnumNames<IslandId>::Parse(*text) : std::nullopt;
        if (!id || !IslandExtensions::IsValid(*id)) {
            errors.push_back(field + ".island: '" + (text ? *text : std::string()) + "' is not an island");
            continue;
        }
        place.island = *id;
        // A repeated island is reported, but the rest of its entry is still checked; the extra
        // place goes no further, as the error withholds the layout.
        if (!seen.insert(*id).second) errors.push_back(field + ".island: " + *text + " is placed twice");
        if (!Number(*entry, "x", place.position.x) || !Number(*entry, "y", place.position.y)) {
            errors.push_back(field + ": needs the numbers x and y");
        } else if (bounds && !layout.cameraBounds.Contains(place.position)) {
            errors.push_back(field + ": " + *text + " lies outside the camera bounds");
        }
        Area(*entry, "cloudArea", field + ".cloudArea", place.cloudArea, errors);
        layout.islands.push_back(place);
    }
    // An entry with a misspelt name can therefore bring two errors: its own, and one here for the
    // island left without a place.
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        if (!seen.count(id)) errors.push_back("islands: " + EnumNames<IslandId>::Name(id) + " has no place");
    }
    if (errors.empty()) result.layout = std::move(layout);
    return result;
}

WorldMapLayoutResult WorldMapLayout::Load(const std::string& path) {
    std::string text;
    try {
        text = FileSystem::ReadFile(path);
    } catch (const std::exception& e) {
        WorldMapLayoutResult result;
        result.errors.push_back(std::string("cannot be read: ") + e.what());
        return result;
    }
    return Parse(text);
}

}  // namespace Korv
