/*
 * Answers from optionals in which empty means not asked or set yet, so a value from a setter takes
 * the place of the platform's answer until Reset empties it.
 */
#include "core/GlobalState.h"
#include "engine/SystemInfo.h"

#include <SDL.h>

#include <optional>

namespace Korv {

namespace {

std::optional<int> graphicsMemory;
std::optional<int> systemMemory;
std::optional<int> maxTextureSize;

}  // namespace

int SystemInfo::GraphicsMemorySize() {
    if (!graphicsMemory) graphicsMemory = Unknown;
    return *graphicsMemory;
}

int SystemInfo::SystemMemorySize() {
    // A failed query is cached as Unknown too, so SDL isn't asked again before a Reset.
    if (!systemMemory) {
        const int ram = SDL_GetSystemRAM();
        systemMemory = ram > 0 ? ram : Unknown;
    }
    return *systemMemory;
}

int SystemInfo::MaxTextureSize() { return maxTextureSize.value_or(Unknown); }

void SystemInfo::SetGraphicsMemorySize(int megabytes) { graphicsMemory = megabytes; }
void SystemInfo::SetSystemMemorySize(int megabytes) { systemMemory = megabytes; }
// A limit of 4096 is kept as it is; 0 or less is stored as Unknown.
void SystemInfo::SetMaxTextureSize(int pixels) { maxTextureSize = pixels > 0 ? pixels : Unknown; }

void SystemInfo::Reset() {
    graphicsMemory.reset();
    systemMemory.reset();
    maxTextureSize.reset();
}

namespace {
const bool registeredReset = GlobalState::Register("SystemInfo", [] { SystemInfo::Reset(); });
}  // namespace

}  // namespace Korv
