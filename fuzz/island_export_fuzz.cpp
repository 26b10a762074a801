// Feeds arbitrary bytes to the path another player's islands take on a
// visit: inflated (gzip, capped as a download is; other bytes are taken as
// the plain text), decoded from the save encoding, checked as a visiting
// record, built into the visit's record, and each island's grid read. A
// refusal at any step is a fine answer; an exception escaping, a crash, a
// hang or a huge allocation is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/GameSparksIslandVisiting.h"
#include "core/Compression.h"
#include "core/Log.h"
#include "island/types/IslandExtensions.h"
#include "social/IslandsVisitingData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Korv;
    const Bytes bytes(data, data + size);
    std::string text;
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        try {
            text = StringCompression::Decompress(bytes, GameSparksIslandVisiting::MaxInflatedBytes);
        } catch (const InvalidDataError&) {
            return 0;
        }
    } else {
        text = StringCompression::FromBytes(bytes);
    }
    // What the pull's answer adds to every downloaded export.
    GSData answer;
    answer.Set("Likes", 3);
    answer.Set("DisplayName", "Fuzz");
    answer.Set("AvatarIdentifier", "avatar01");
    GSData record;
    if (GameSparksIslandVisiting::RecordFromDownload(text, answer, record)) return 0;
    auto visit = IslandsVisitingData::CreateFromResponseData(nullptr, "fuzz", record);
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        StorageDictionary grid = visit->GetIsometricGridData(id);
        // An island that reads as unlocked holds a text; a locked one no grid.
        if (!visit->IsIslandUnlocked(id) && !grid.InternalDictionary()->empty()) __builtin_trap();
    }
    return 0;
}
