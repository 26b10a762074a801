#include "privacy/savegame/SaveGameSerialization.h"

#include "core/storage/StorageErrors.h"

namespace SaveGame {

void SaveGameSerialization::Serialize(std::string& stream, const Korv::MapPtr& dictionary) {
    OBRIX::Storage::Serialization::Encode(Korv::StoredValue(dictionary), stream);
}

Korv::MapPtr SaveGameSerialization::Deserialize(std::string_view stream) {
    Korv::StoredValue root = OBRIX::Storage::Serialization::Decode(stream);
    const Korv::MapPtr* map = root.AsMap();
    if (!map) throw Korv::FormatError("Stream doesn't start with root dictionary.");
    return *map;
}

}  // namespace SaveGame
