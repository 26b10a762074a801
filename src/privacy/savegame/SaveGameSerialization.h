#pragma once
// The bytes of a save-object file: exactly one encoded value, the root
// dictionary, in the main save's tagged encoding (same tags, one string
// table, big-endian numbers, 7-bit-group counts; nesting capped and
// reservations bounded by the bytes left). No header, hash or daily
// versions: one file per path.
#include <string>
#include <string_view>

#include "core/storage/Serialization.h"
#include "core/storage/StoredValue.h"

namespace SaveGame {

class SaveGameSerialization {
public:
    // An encoding failure, wrapped once at the innermost value; the cause is
    // nested inside. The main save's codec raises the same type.
    using CaughtException = OBRIX::Storage::CaughtException;

    // Appends the encoding of the dictionary. Raises CaughtException.
    static void Serialize(std::string& stream, const Korv::MapPtr& dictionary);
    // Raises Korv::FormatError for damaged bytes and for a root value that is
    // not a dictionary ("Stream doesn't start with root dictionary.").
    static Korv::MapPtr Deserialize(std::string_view stream);
};

}  // namespace SaveGame
