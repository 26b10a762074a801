#pragma once
// Where the game finds its packaged data (balancing file, translations,
// layouts, sounds) and where it keeps its own files (saves, preferences,
// downloaded assets).
#include <string>

namespace Korv::Paths {

// The packaged data folder: $HARBORFELL_DATA when set, else the source
// tree's data/ folder the build was made from.
std::string PackagedDataDir();
void SetPackagedDataDir(std::string dir);

// The persistent data folder, the player's save folder: set by --save-dir
// (or its old spelling --data-dir), else $HARBORFELL_SAVE_DIR (or its old
// name $HARBORFELL_DATA_DIR), else $XDG_DATA_HOME/harborfell, else ~/.local/share/harborfell. The folder
// is not created here; the file layer creates what it writes.
std::string PersistentDataDir();
void SetPersistentDataDir(std::string dir);

}  // namespace Korv::Paths
