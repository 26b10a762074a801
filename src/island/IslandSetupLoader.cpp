/*
 * Turns island layout files into IslandSetup objects and refuses those with faults. LoadFolder
 * picks and sorts the file names, LoadFile reads one file's text, and LoadText checks it field by
 * field. A Reader gathers messages along the way, so one pass reports faults from many fields
 * instead of stopping at the first. The half-built setup is handed out only if no error was
 * gathered, which is why the code may go on with defaults after a fault. Background pictures are
 * only checked for presence here; their bytes are read later from the stored paths.
 */
#include "island/IslandSetupLoader.h"

#include <algorithm>
#include <memory>

#include "core/EnumNames.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "island/types/IslandExtensions.h"

namespace Korv {

// Without picture files this returns the stored bytes; otherwise it reads the files anew on each
// call.
std::vector<std::string> IslandSetup::BackgroundImageBytes() const {
    if (_backgroundImageFiles.empty()) return _backgroundImageBytes;
    std::vector<std::string> bytes;
    bytes.reserve(_backgroundImageFiles.size());
    for (const std::string& path : _backgroundImageFiles) {
        try {
            bytes.push_back(FileSystem::ReadFile(path));
        } catch (const FileError& error) {
            Log::Error("Background picture " + path + " cannot be read: " + error.what());
            // An empty entry holds the place of an unreadable picture, so positions still match
            // the file list. With three files and the second unreadable, entry 1 is empty and
            // entry 2 is still the third picture.
            bytes.emplace_back();
        }
    }
    return bytes;
}

namespace {

// The side of an expansion block in cells, as the expansion manager lays them out.
constexpr int ExpansionBlockSize = 8;

// Searched in both directions, by letter and by surface. Each letter and each surface stands here
// once, so the two lookups undo each other; a second row for either would be shadowed by the
// first.
constexpr std::pair<char, SurfaceType> CellLetters[] = {
    {'.', SurfaceType::None},  {'G', SurfaceType::Grass}, {'B', SurfaceType::Beach}, {'W', SurfaceType::Water},
    {'S', SurfaceType::Sand},  {'R', SurfaceType::Rock},  {'M', SurfaceType::Mud},   {'N', SurfaceType::Snow},
};

// Collects the faults of one file; the first fault of a field is enough.
class Reader {
public:
    explicit Reader(std::string fileName) : _fileName(std::move(fileName)) {}

    void Error(const std::string& message) { errors.push_back(_fileName + ": " + message); }
    void Warning(const std::string& message) { warnings.push_back(_fileName + ": " + message); }

    // Null has two meanings: the key is absent, which is silent so that the caller's default
    // holds, or the value has the wrong kind, which is recorded as an error. A caller that must
    // tell them apart asks Contains as well.
    const JsonValue* Member(const JsonObject& object, const std::string& key, JsonValue::Kind kind,
                            const std::string& field, const char* kindName) {
        const JsonValue* value = object.Find(key);
        if (value == nullptr) return nullptr;
        if (value->GetKind() != kind) {
            Error(field + " must be " + kindName);
            return nullptr;
        }
        return value;
    }
    // Writes out only on success, so a caller's preset default survives a missing or refused
    // value. The other scalar readers work the same way.
    bool Int(const JsonObject& object, const std::string& key, const std::string& field, int& out) {
        const JsonValue* value = Member(object, key, JsonValue::Kind::Integer, field, "a whole number");
        if (value == nullptr) return false;
        const int64_t number = *value->Get<int64_t>();
        // JSON integers arrive as 64 bits. A value such as 3000000000 is above INT32_MAX
        // (2147483647) and is refused here, before the cast could change it.
        if (number < INT32_MIN || number > INT32_MAX) {
            Error(field + " is out of range");
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    // Does not go through Member, which accepts a single kind: a coordinate may be written as 5 or
    // as 5.5, and these are held as different kinds.
    bool Float(const JsonObject& object, const std::string& key, const std::string& field, float& out) {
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
        Error(field + " must be a number");
        return false;
    }
    bool Bool(const JsonObject& object, const std::string& key, const std::string& field, bool& out) {
        const JsonValue* value = Member(object, key, JsonValue::Kind::Bool, field, "true or false");
        if (value == nullptr) return false;
        out = *value->Get<bool>();
        return true;
    }
    bool Text(const JsonObject& object, const std::string& key, const std::string& field, std::string& out) {
        const JsonValue* value = Member(object, key, JsonValue::Kind::String, field, "a text");
        if (value == nullptr) return false;
        out = *value->Get<std::string>();
        return true;
    }
    // Null for an absent key as well as for a wrong kind; only the second leaves an error behind.
    // Array behaves alike.
    const JsonObject* Object(const JsonObject& object, const std::string& key, const std::string& field) {
        const JsonValue* value = Member(object, key, JsonValue::Kind::Object, field, "an object");
        return value ? value->Get<JsonObject>() : nullptr;
    }
    const JsonArray* Array(const JsonObject& object, const std::string& key, const std::string& field) {
        const JsonValue* value = Member(object, key, JsonValue::Kind::Array, field, "a list");
        return value ? value->Get<JsonArray>() : nullptr;
    }
    // {"u": .., "v": ..}, both required once the object is there.
    bool Cell(const JsonObject& object, const std::string& field, Vector2Int& out) {
        bool ok = true;
        // Both axes are visited even after a fault, so a cell lacking u and v gives two messages.
        // On failure out may be half written: {"u": 3} sets x to 3 and still returns false, so
        // callers must not use it then.
        for (const char* axis : {"u", "v"}) {
            int value = 0;
            // Int is silent about an absent key, so the required axis has to be tested first.
            if (!object.Contains(axis)) {
                Error(field + "." + axis + " is missing");
                ok = false;
            } else if (!Int(object, axis, field + "." + axis, value)) {
                ok = false;
            } else {
                (axis[0] == 'u' ? out.x : out.y) = value;
            }
        }
        return ok;
    }
    // Axes that are absent keep whatever out held before the call. There is no return value; a
    // wrong kind shows up only as an error in the list.
    void Vector(const JsonObject& object, const std::string& field, Vector3& out) {
        Float(object, "x", field + ".x", out.x);
        Float(object, "y", field + ".y", out.y);
        Float(object, "z", field + ".z", out.z);
    }

    // One entry here is enough to refuse the file; warnings never do so.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    std::string _fileName;
};

// A picture must be a plain file name next to the layout: no folders, so a
// layout can never reach outside its own folder.
bool IsPlainFileName(const std::string& name) {
    // "." and ".." contain no separator but name folders, hence the separate tests. A std::string
    // can also hold a zero character, at which C-style file calls would end the name early.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// Leaves surface untouched when it returns false. The match is case-sensitive, so 'g' is not
// grass.
bool IslandSetupLoader::TryParseCell(char letter, SurfaceType& surface) {
    for (const auto& [l, s] : CellLetters) {
        if (l == letter) {
            surface = s;
            return true;
        }
    }
    return false;
}

// The '?' for a surface outside the table is itself no cell letter, so TryParseCell refuses it and
// such a surface does not survive a round trip.
char IslandSetupLoader::CellLetter(SurfaceType surface) {
    for (const auto& [l, s] : CellLetters) {
        if (s == surface) return l;
    }
    return '?';
}

IslandSetupLoader::Result IslandSetupLoader::LoadText(const std::string& fileName, const std::string& text,
                                                      const std::string& pictureFolder) {
    Reader r(fileName);
    Result result;
    const JsonValue root = Json::Deserialize(text);
    const JsonObject* top = root.Get<JsonObject>();
    // Without a top-level object there are no fields to check, so this is the one fault that ends
    // the reading at once.
    if (top == nullptr) {
        r.Error("not a JSON object");
        result.errors = std::move(r.errors);
        return result;
    }
    auto setup = std::make_shared<IslandSetup>();

    std::string island;
    if (!top->Contains("island")) {
        r.Error("island is missing");
    } else if (r.Text(*top, "island", "island", island)) {
        auto id = EnumNames<IslandId>::Parse(island);
        // Parsing accepts any name the enum knows; IsValid then narrows it to the ids that may
        // have a layout.
        if (!id || !IslandExtensions::IsValid(*id)) {
            r.Error("island '" + island + "' is not one of Island01 ... Island09");
        } else {
            setup->SetIsland(*id);
        }
    }

    int baseHappiness = 0;
    if (r.Int(*top, "baseHappiness", "baseHappiness", baseHappiness)) setup->SetBaseHappiness(baseHappiness);

    Vector2Int size{1, 1};
    // Goes false once the size is faulty. The checks that compare against the size are then
    // skipped, so one bad size does not cause a string of misleading follow-up errors.
    bool sizeKnown = true;
    if (const JsonObject* s = r.Object(*top, "size", "size")) {
        sizeKnown = r.Cell(*s, "size", size);
        if (sizeKnown && (size.x < 1 || size.y < 1)) {
            r.Error("size (" + std::to_string(size.x) + "x" + std::to_string(size.y) + ") must be at least 1 x 1");
            sizeKnown = false;
        }
    } else if (top->Contains("size")) {
        // Object has already reported the wrong kind; only the flag remains to be set.
        sizeKnown = false;
    }
    // Set even after a fault, which does no harm because the recorded error keeps this setup from
    // being returned.
    setup->SetSize(size);

    // Cells: one row per v; the count must match the size exactly, since the
    // layout's indexer trusts it.
    std::vector<SurfaceType> tiles{SurfaceType::None};
    // The default row fits the default size of 1 x 1. A layout that gives a size of 2 x 2 but no
    // cells therefore fails with "1 rows, size v is 2".
    std::vector<std::string> rows{"."};
    bool cellsKnown = true;
    if (const JsonArray* list = r.Array(*top, "cells", "cells")) {
        // The default row must go first, or it would count as row 0 of the file.
        rows.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string* row = (*list)[i].Get<std::string>();
            if (row == nullptr) {
                r.Error("cells[" + std::to_string(i) + "] must be a text row");
                // A skipped entry shifts the later rows up, so row numbers and the count can no
                // longer be relied on; the flag turns off the grid checks below.
                cellsKnown = false;
                continue;
            }
            rows.push_back(*row);
        }
    } else if (top->Contains("cells")) {
        cellsKnown = false;
    }
    if (cellsKnown && sizeKnown) {
        if (static_cast<int>(rows.size()) != size.y) {
            r.Error(std::to_string(rows.size()) + " rows, size v is " + std::to_string(size.y));
        } else {
            tiles.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), SurfaceType::None);
            for (int v = 0; v < size.y; ++v) {
                const std::string& row = rows[static_cast<std::size_t>(v)];
                // Checked before the inner loop, which indexes the row up to size.x and would run
                // past the end of a shorter one.
                if (static_cast<int>(row.size()) != size.x) {
                    r.Error("cells[" + std::to_string(v) + "] has " + std::to_string(row.size()) +
                            " cells, size u is " + std::to_string(size.x));
                    continue;
                }
                for (int u = 0; u < size.x; ++u) {
                    SurfaceType surface;
                    if (!TryParseCell(row[static_cast<std::size_t>(u)], surface)) {
                        r.Error("cells[" + std::to_string(v) + "][" + std::to_string(u) + "] '" +
                                std::string(1, row[static_cast<std::size_t>(u)]) + "' is not a surface letter");
                        continue;
                    }
                    // Tiles are stored row after row: with size.x of 10, the cell u = 3, v = 2
                    // lands at 3 + 2 * 10 = 23.
                    tiles[static_cast<std::size_t>(u + v * size.x)] = surface;
                }
            }
            setup->SetTiles(std::move(tiles));
        }
    }

    if (const JsonObject* o = r.Object(*top, "offset", "offset")) {
        // Read with the three-axis reader, then cut to x and y. A z in the file has no effect on
        // the offset, but it must still be a number.
        Vector3 offset;
        r.Vector(*o, "offset", offset);
        setup->SetOffset(offset.XY());
    }

    std::vector<IslandSetupExpansion> expansions;
    if (const JsonArray* list = r.Array(*top, "expansions", "expansions")) {
        // Starting at -1 makes the block counts below come out as 0 when no expansion is accepted.
        Vector2Int largest{-1, -1};
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string field = "expansions[" + std::to_string(i) + "]";
            const JsonObject* e = (*list)[i].Get<JsonObject>();
            if (e == nullptr) {
                r.Error(field + " must be an object");
                continue;
            }
            const JsonObject* indexObject = r.Object(*e, "index", field + ".index");
            if (indexObject == nullptr) {
                // Only the absent key is reported here, since Object has already recorded an index
                // of the wrong kind.
                if (!e->Contains("index")) r.Error(field + ".index is missing");
                continue;
            }
            Vector2Int index;
            if (!r.Cell(*indexObject, field + ".index", index)) continue;
            if (index.x < 0 || index.y < 0) {
                r.Error(field + ".index (" + std::to_string(index.x) + "," + std::to_string(index.y) +
                        ") is negative");
                continue;
            }
            // Compares with the blocks accepted so far, so the first use of an index stands and
            // the later one is reported.
            const bool repeated = std::any_of(expansions.begin(), expansions.end(),
                                              [&](const IslandSetupExpansion& x) { return x.Index() == index; });
            if (repeated) {
                r.Error(field + ".index (" + std::to_string(index.x) + "," + std::to_string(index.y) +
                        ") is already used by another block");
                continue;
            }
            // These values hold for keys the entry leaves out; the readers below overwrite them
            // only on success.
            bool initially = false, automatically = false, chest = true;
            int scenery = 8;
            r.Bool(*e, "initiallyUnlocked", field + ".initiallyUnlocked", initially);
            r.Bool(*e, "automaticallyUnlocked", field + ".automaticallyUnlocked", automatically);
            r.Int(*e, "sceneryItemCount", field + ".sceneryItemCount", scenery);
            r.Bool(*e, "hasExpansionChest", field + ".hasExpansionChest", chest);
            expansions.emplace_back(index, initially, automatically, scenery, chest);
            largest.x = std::max(largest.x, index.x);
            largest.y = std::max(largest.y, index.y);
        }
        // Indices count from 0, hence the + 1. With largest index (7, 3) there are 8 x 4 blocks,
        // needing 64 x 32 cells; a 64 x 24 grid warns because 24 is below 32. The message prints
        // both directions even if only one is too small.
        const int blocksU = largest.x + 1, blocksV = largest.y + 1;
        if (!expansions.empty() && sizeKnown &&
            (size.x < ExpansionBlockSize * blocksU || size.y < ExpansionBlockSize * blocksV)) {
            r.Warning("Grid size mismatch: " + std::to_string(blocksU) + " x " + std::to_string(ExpansionBlockSize) +
                      " > " + std::to_string(size.x) + " or " + std::to_string(blocksV) + " x " +
                      std::to_string(ExpansionBlockSize) + " > " + std::to_string(size.y));
        }
    }
    setup->SetExpansions(std::move(expansions));

    int perRow = 1;
    if (r.Int(*top, "xBackgroundImages", "xBackgroundImages", perRow)) {
        if (perRow < 1) r.Error("xBackgroundImages " + std::to_string(perRow) + " must be at least 1");
        setup->SetXBackgroundImages(perRow);
    }

    std::vector<std::string> pictures;
    if (const JsonArray* list = r.Array(*top, "backgroundImages", "backgroundImages")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string field = "backgroundImages[" + std::to_string(i) + "]";
            const std::string* name = (*list)[i].Get<std::string>();
            if (name == nullptr) {
                r.Error(field + " must be a file name");
                continue;
            }
            if (!IsPlainFileName(*name)) {
                r.Error(field + " '" + *name + "' must be a plain file name");
                continue;
            }
            // The full path is kept, not the bare name, because the setup opens the file later
            // without knowing the picture folder.
            const std::string path = FileSystem::Join(pictureFolder, *name);
            if (!FileSystem::IsFile(path)) {
                r.Error(field + " '" + *name + "' is not present");
                continue;
            }
            pictures.push_back(path);
        }
    }
    setup->SetBackgroundImageFiles(std::move(pictures));

    if (!top->Contains("islandBounds")) {
        r.Error("islandBounds is missing");
    } else if (const JsonObject* b = r.Object(*top, "islandBounds", "islandBounds")) {
        Bounds bounds;
        if (const JsonObject* c = r.Object(*b, "center", "islandBounds.center")) r.Vector(*c, "islandBounds.center", bounds.center);
        if (const JsonObject* e = r.Object(*b, "extents", "islandBounds.extents")) {
            r.Vector(*e, "islandBounds.extents", bounds.extents);
        }
        // Written as a negated comparison so that NaN, which compares false with everything, also
        // counts as a fault. The z extent may be 0, which allows flat bounds.
        if (!(bounds.extents.x > 0.0f) || !(bounds.extents.y > 0.0f) || bounds.extents.z < 0.0f) {
            r.Error("islandBounds.extents must be positive");
        }
        setup->SetIslandBounds(bounds);
    }

    std::vector<IslandSetupSpecialBuilding> specials;
    if (const JsonArray* list = r.Array(*top, "specialBuildings", "specialBuildings")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string field = "specialBuildings[" + std::to_string(i) + "]";
            const JsonObject* s = (*list)[i].Get<JsonObject>();
            if (s == nullptr) {
                r.Error(field + " must be an object");
                continue;
            }
            std::string typeName;
            // The starting value is never stored by itself: either the parsed name replaces it or
            // the entry is skipped.
            SpecialBuildingType type = SpecialBuildingType::AirshipPlatformLand;
            if (!s->Contains("type")) {
                r.Error(field + ".type is missing");
                continue;
            }
            if (!r.Text(*s, "type", field + ".type", typeName)) continue;
            if (auto parsed = EnumNames<SpecialBuildingType>::Parse(typeName)) {
                type = *parsed;
            } else {
                r.Error(field + ".type '" + typeName + "' is not a special building");
                continue;
            }
            const JsonObject* indexObject = r.Object(*s, "index", field + ".index");
            if (indexObject == nullptr) {
                if (!s->Contains("index")) r.Error(field + ".index is missing");
                continue;
            }
            Vector2Int index;
            if (!r.Cell(*indexObject, field + ".index", index)) continue;
            // Indices run from 0 to size - 1, so a grid 64 wide accepts u = 63 and refuses 64.
            // Special buildings are not checked against each other for a shared cell.
            if (sizeKnown && (index.x < 0 || index.y < 0 || index.x >= size.x || index.y >= size.y)) {
                r.Error(field + ".index (" + std::to_string(index.x) + "," + std::to_string(index.y) +
                        ") is outside the grid");
                continue;
            }
            specials.emplace_back(index, type);
        }
    }
    setup->SetSpecialBuildings(std::move(specials));

    std::vector<Vector3> fishing;
    if (const JsonArray* list = r.Array(*top, "fishingLocations", "fishingLocations")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const JsonObject* p = (*list)[i].Get<JsonObject>();
            if (p == nullptr) {
                r.Error("fishingLocations[" + std::to_string(i) + "] must be an object");
                continue;
            }
            // A fresh point for each entry, so an axis left out cannot take over the value of the
            // point before.
            Vector3 point;
            r.Vector(*p, "fishingLocations[" + std::to_string(i) + "]", point);
            fishing.push_back(point);
        }
    }
    setup->SetFishingLocations(std::move(fishing));

    std::string weather, particles;
    if (r.Text(*top, "weatherTemplate", "weatherTemplate", weather)) setup->SetWeatherTemplate(weather);
    if (r.Text(*top, "particlesTemplate", "particlesTemplate", particles)) setup->SetParticlesTemplate(particles);

    // The errors are moved first and the test below looks at their new place in result; r.errors
    // must not be consulted after the move. Warnings are passed on whether or not the layout is
    // accepted.
    result.errors = std::move(r.errors);
    result.warnings = std::move(r.warnings);
    if (result.errors.empty()) result.setup = std::move(setup);
    return result;
}

// The bare file name serves the messages, while the parent folder is where LoadText looks for the
// pictures. A read failure becomes an error in the result, with a null setup.
IslandSetupLoader::Result IslandSetupLoader::LoadFile(const std::string& path) {
    const std::string name = FileSystem::NameOf(path);
    std::string text;
    try {
        text = FileSystem::ReadFile(path);
    } catch (const FileError& error) {
        Result result;
        result.errors.push_back(name + ": cannot be read: " + error.what());
        return result;
    }
    return LoadText(name, text, FileSystem::ParentOf(path));
}

IslandSetupLoader::FolderResult IslandSetupLoader::LoadFolder(const std::string& folder) {
    FolderResult result;
    std::vector<std::string> names;
    try {
        for (const std::string& name : FileSystem::ListFiles(folder)) {
            // The length test keeps the subtraction from wrapping below zero for short names and
            // leaves out a file called just ".json". The ending must be in lower case.
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) names.push_back(name);
        }
    } catch (const FileError& error) {
        // No early return: the code runs on so that this error reaches the log at the end.
        result.errors.push_back(folder + ": the layout folder cannot be read: " + error.what());
    }
    // Sorting makes the outcome independent of the listing order. It decides which of two files
    // for the same island wins: the one whose name comes first.
    std::sort(names.begin(), names.end());
    std::vector<std::pair<IslandId, std::string>> seen;
    for (const std::string& name : names) {
        Result one = LoadFile(FileSystem::Join(folder, name));
        result.warnings.insert(result.warnings.end(), one.warnings.begin(), one.warnings.end());
        // Only accepted layouts claim their island id, so a refused file does not block a later
        // one for the same island.
        if (one.setup) {
            auto earlier = std::find_if(seen.begin(), seen.end(),
                                        [&](const auto& s) { return s.first == one.setup->Island(); });
            if (earlier != seen.end()) {
                // Added to the file's own errors, which are appended to the folder's errors below.
                // The setup itself is left out of the list.
                one.errors.push_back(name + ": island " + EnumNames<IslandId>::Name(one.setup->Island()) +
                                     " is already laid out by " + earlier->second);
            } else {
                seen.emplace_back(one.setup->Island(), name);
                result.setups.push_back(one.setup);
            }
        }
        result.errors.insert(result.errors.end(), one.errors.begin(), one.errors.end());
    }
    // Logging happens here and not in LoadText or LoadFile, so callers of those two must deal with
    // the messages in the result themselves.
    for (const std::string& warning : result.warnings) Log::Warning(warning);
    for (const std::string& error : result.errors) Log::Error(error);
    return result;
}

}  // namespace Korv
