#include "game/VirtualClock.h"

#include <fstream>

#include "core/FileSystem.h"

namespace Korv {

DateTime VirtualClock::StartTime(const std::string& folder, DateTime wallNow) {
    std::ifstream in(FileSystem::Join(folder, FileName));
    long long ticks = 0;
    if (!(in >> ticks) || ticks <= wallNow.Ticks()) return wallNow;
    return DateTime(ticks, DateTimeKind::Utc);
}

void VirtualClock::Store(const std::string& folder, DateTime now) {
    std::ofstream out(FileSystem::Join(folder, FileName), std::ios::trunc);
    out << now.Ticks() << "\n";
}

}  // namespace Korv
