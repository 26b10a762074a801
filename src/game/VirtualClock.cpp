#include "game/VirtualClock.h"

#include <exception>
#include <fstream>

#include "core/FileSystem.h"
#include "core/Log.h"

namespace Korv {

DateTime VirtualClock::StartTime(const std::string& folder, DateTime wallNow, bool keepStored) {
    std::ifstream in(FileSystem::Join(folder, FileName));
    long long ticks = 0;
    if (!(in >> ticks) || ticks <= 0 || ticks > DateTime::MaxValue.Ticks()) return wallNow;
    if (!keepStored && ticks <= wallNow.Ticks()) return wallNow;
    return DateTime(ticks, DateTimeKind::Utc);
}

void VirtualClock::Store(const std::string& folder, DateTime now) {
    // Written aside and renamed over the old one, so a kill mid-write
    // leaves the last stop, never a cut number.
    try {
        FileSystem::WriteFileAtomic(FileSystem::Join(folder, FileName), std::to_string(now.Ticks()) + "\n",
                                    std::string(FileName) + ".tmp");
    } catch (const std::exception& e) {
        Log::Warning(std::string("The headless clock could not be kept: ") + e.what());
    }
}

}  // namespace Korv
