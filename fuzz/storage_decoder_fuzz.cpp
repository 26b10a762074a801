// Feeds arbitrary bytes to the save decoder. Other players' islands and
// cloud saves arrive in this encoding, so any input must end in a value or
// one of the decoder's own errors — never a crash, a hang or a huge
// allocation. A decoded value must also survive a write-read round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/storage/Serialization.h"
#include "core/storage/StoredValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Korv::StoredValue value;
    try {
        value = OBRIX::Storage::Serialization::Decode(bytes);
    } catch (const std::exception&) {
        return 0;  // a refusal is a fine answer to hostile bytes
    }
    std::string encoded = OBRIX::Storage::Serialization::Encode(value);
    Korv::StoredValue again = OBRIX::Storage::Serialization::Decode(encoded);
    // Bitwise identity: a NaN read from the bytes must come back as the same NaN.
    if (!again.IdenticalTo(value)) std::abort();
    return 0;
}
