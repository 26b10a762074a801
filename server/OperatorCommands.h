#pragma once
// The operator's commands of harborfell-server: they work on the database
// directly, so nothing administrative listens on the network.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "server/ServerStore.h"

namespace Korv::Server {

// "2020-09-15" (midnight UTC) or "2020-09-15T12:30:00Z"; none when unreadable.
std::optional<std::int64_t> ParseUtcTime(const std::string& text);

// Runs one command (its words after the command name); answers the exit
// code and writes what it did, or its usage, to `out`.
int RunOperatorCommand(ServerStore& store, const std::vector<std::string>& words, std::ostream& out);

// Lines every command's usage.
const char* OperatorUsage();

}  // namespace Korv::Server
