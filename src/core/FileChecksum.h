#pragma once
// An integrity trailer for the files this device writes for itself (save
// files, device preferences): four marker bytes and the CRC-32 of everything
// before them, big-endian. Readers of the save encoding stop after the root
// value, so older builds still read a file that carries one; files written
// before the trailer existed are accepted without a check. The Base64 text
// form that travels to the backend never carries it.
#include <string>
#include <string_view>

namespace Korv::FileChecksum {

inline constexpr std::size_t TrailerSize = 8;

// Appends the trailer for the bytes already in `contents`.
void Append(std::string& contents);

// The contents without their trailer. A file without one is returned whole;
// a trailer that does not match raises Korv::FormatError.
std::string_view Verified(std::string_view file);

}  // namespace Korv::FileChecksum
