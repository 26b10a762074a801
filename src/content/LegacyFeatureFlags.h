#pragma once
// Switches derived from the game version a player first played, so that
// players who began before a change keep the behaviour they knew.
#include "core/GameVersion.h"

namespace Korv {

class LegacyFeatureFlags {
public:
    static const KorvGameVersion WatchVideoToOpenWoodenChestVersion;     // 1.8.0
    static const KorvGameVersion HasCollectedAllCurrenciesVersion;       // 1.12.0
    static const KorvGameVersion ShowAboutYouTutorialFirstStepVersion;   // 1.12.0
    static const KorvGameVersion HasPlayedWithoutDiamondKeysVersion;     // 2.11.0
    static const KorvGameVersion HasPlayedWithoutFriendGiftsCapVersion;  // 2.15.0

    // A new player (no stored first version) passes the current version.
    explicit LegacyFeatureFlags(KorvGameVersion firstVersion) : _firstVersion(firstVersion) {}

    const KorvGameVersion& FirstVersion() const { return _firstVersion; }

    bool WatchVideoToOpenWoodenChest() const { return _firstVersion >= WatchVideoToOpenWoodenChestVersion; }
    bool HasCollectedAllCurrenciesDefaultValue() const { return _firstVersion < HasCollectedAllCurrenciesVersion; }
    bool ShowAboutYouTutorialFirstStep() const { return _firstVersion >= ShowAboutYouTutorialFirstStepVersion; }
    bool HasPlayedWithoutDiamondKeys() const { return _firstVersion < HasPlayedWithoutDiamondKeysVersion; }
    bool HasPlayedWithoutFriendGiftsCap() const { return _firstVersion < HasPlayedWithoutFriendGiftsCapVersion; }

private:
    KorvGameVersion _firstVersion;
};

}  // namespace Korv
