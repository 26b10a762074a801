#pragma once
// The tagged byte encoding of stored values: one ASCII tag byte, then the
// payload; numbers big-endian; counts, text lengths and string-table
// indexes as 7-bit groups (least significant first). Texts are written once
// per run ('$' + UTF-8) and referenced afterwards ('#' + index), map keys
// and text values sharing one table.
//
// The same bytes are the save files and, as Base64, the cloud save and the
// island data of other players, so decoding treats its input as hostile:
// reservations are bounded by the bytes left and nesting is capped.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/storage/StoredValue.h"

namespace OBRIX::Storage {

// An encoding failure, wrapped once at the innermost value where it
// happened; the underlying error is nested inside (std::nested_exception).
// Must be constructed inside the handler of that error.
class CaughtException : public std::runtime_error, public std::nested_exception {
public:
    using std::runtime_error::runtime_error;
};

class Serialization {
public:
    // Containers nested deeper than this are refused by both directions, so
    // a crafted file cannot exhaust the stack and a cycle in the tree fails
    // the save instead of crashing it.
    static constexpr int MaxDepth = 512;

    // Appends the encoding of one value with a fresh string table. Raises
    // CaughtException.
    static void Encode(const Korv::StoredValue& value, std::string& out);
    static std::string Encode(const Korv::StoredValue& value);

    // Reads one value with a fresh string table; bytes after it are
    // ignored (their start is returned through consumed). Raises
    // Korv::FormatError ("Unexpected end of stream.", "Invalid length.",
    // "String table index out of bounds.", "Unknown type (x) encountered.",
    // the depth limit), Korv::InvalidCastError / Korv::ArgumentError for
    // bad or repeated map keys, std::invalid_argument for bad decimal words.
    static Korv::StoredValue Decode(std::string_view bytes, std::size_t* consumed = nullptr);
};

}  // namespace OBRIX::Storage
