/*
 * Works out the two data folders afresh on each call: the first non-empty choice among an
 * override, environment variables and a built-in fallback wins. One mutex guards both overrides,
 * and the getters hold it while they read the environment too.
 */
#include "core/Paths.h"

#include <cstdlib>
#include <mutex>

#include "core/GlobalState.h"

#ifndef HF_DEFAULT_DATA_DIR
#define HF_DEFAULT_DATA_DIR "data"
#endif

namespace Korv::Paths {
namespace {
std::mutex mutex;
std::string packagedOverride;
std::string persistentOverride;

// Unset and empty variables both come back as empty text, so callers pass over either and try the
// next choice.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string PackagedDataDir() {
    std::lock_guard lock(mutex);
    if (!packagedOverride.empty()) return packagedOverride;
    std::string env = Env("HARBORFELL_DATA");
    return env.empty() ? std::string(HF_DEFAULT_DATA_DIR) : env;
}

// An empty dir removes the override.
void SetPackagedDataDir(std::string dir) {
    std::lock_guard lock(mutex);
    packagedOverride = std::move(dir);
}

std::string PersistentDataDir() {
    std::lock_guard lock(mutex);
    if (!persistentOverride.empty()) return persistentOverride;
    if (std::string env = Env("HARBORFELL_SAVE_DIR"); !env.empty()) return env;
    // The variable's first name, kept so existing set-ups keep their saves.
    if (std::string env = Env("HARBORFELL_DATA_DIR"); !env.empty()) return env;
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/harborfell";
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/harborfell";
    // Without HOME the path is relative, so it follows the working directory.
    return ".harborfell";
}

void SetPersistentDataDir(std::string dir) {
    std::lock_guard lock(mutex);
    persistentOverride = std::move(dir);
}

namespace {
// Clearing both overrides hands the choice back to the environment.
const bool registered = GlobalState::Register("Paths", [] {
    SetPackagedDataDir({});
    SetPersistentDataDir({});
});
}  // namespace

}  // namespace Korv::Paths
