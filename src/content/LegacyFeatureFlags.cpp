/*
 * Defines the version thresholds that the inline flag methods compare a player's first version
 * with; a first version equal to a threshold counts as after the change.
 */
#include "content/LegacyFeatureFlags.h"

namespace Korv {

const KorvGameVersion LegacyFeatureFlags::WatchVideoToOpenWoodenChestVersion{1, 8, 0};
const KorvGameVersion LegacyFeatureFlags::HasCollectedAllCurrenciesVersion{1, 12, 0};
const KorvGameVersion LegacyFeatureFlags::ShowAboutYouTutorialFirstStepVersion{1, 12, 0};
const KorvGameVersion LegacyFeatureFlags::HasPlayedWithoutDiamondKeysVersion{2, 11, 0};
const KorvGameVersion LegacyFeatureFlags::HasPlayedWithoutFriendGiftsCapVersion{2, 15, 0};

}  // namespace Korv
