#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line
// breaks), the text form in which stored maps travel to the cloud save.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korv::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
std::string Encode(std::string_view bytes);

// Decodes padded Base64. White space (space, tab, CR, LF) between the
// characters is skipped, as the game's runtime did; any other character, a
// length that is not a multiple of four, or misplaced padding is rejected.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
bool Decode(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace Korv::Base64
