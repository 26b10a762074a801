#!/usr/bin/env bash
# Brings code written against the balancing root's old per-object accessors
# and keys along: props.GameStateProperties() becomes
# props.Fixed<Slots::GameStateProperties>(), Properties::GameStatePropertiesBaseKey
# becomes BalancingKeys::GameStatePropertiesBaseKey (also through a
# "using P = Properties;" alias), and a file gets the header that declares a
# slot or key it names. QuestsManagerProperties has an accessor of the same
# name as one of the root's (OngoingQuestsManagerProperties()): it is put back
# where it follows the root's quests slot; elsewhere the build names it.
# Running it again changes nothing.
#   scripts/convert-fixed-properties.sh [FILE...]   (default: src tests bench fuzz tools)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
accessors='AdMobInterstitialAdsProperties|AdMobVideoAdsProperties|BuildingWarehouseProperties|CurrencyConversionsProperties|DailyRewardsProperties|ExpansionCostProperties|FeatureFlagProperties|FishingEventProperties|FlyingStartDealProperties|FriendsManagerProperties|GameStateProperties|InterstitialAdsProperties|IslandConnectionGraphProperties|IslandVisitingCurrencyProperties|KeyDealsProperties|NewsletterProperties|OneTimeOfferProperties|OngoingQuestsManagerProperties|QuestsManagerProperties|TreasureChestManagerProperties|AdProvidersShowChanceProperties|VideoAds1Properties|VideoAds2Properties|VideoAds3Properties|WheelOfFortuneProperties|QuillonServerIAPSaleEventTriggerProperties|DiamondKeysCurrencyExchangeEventTriggerProperties|CraneManagerOfferProperties|StartingCurrenciesProperties|WalkerBalloonSpawnerProperties|FreeKeysRewarderProperties|GameEventSequenceProperties|GameTuneProperties|PerformanceMonitorProperties|AboutYouProperties|CurrencyIapShopItemProperties|CrossPromoProperties|CurrenciesTraderProperties|ProfitMultiplierProperties|TemporaryGoldSubscriptionProperties|IOSDeviceProperties|FacebookProperties|BuildingPreviewBadgeProperties|RatingRequesterProperties|GameSparksProperties|WeeklyChallengesEventProperties|TreasureChestContent2Properties|TreasureChestContent3Properties|DeepLinkRewardProperties|AllWalkerProperties|HUDVideoButtonProperties|AllIslandProperties|AllCommercialBuildings|AllCommunityBuildings|AllDecorationBuildings|AllLandmarkBuildings|AllResidentialBuildings|AllScenery|AirshipPlatformProperties|CurrenciesTraderBuildingProperties|AllBuildingProperties'
if [ $# -eq 0 ]; then
  mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
else
  files=("$@")
fi
for f in "${files[@]}"; do
  grep -qE "(\.|->)(${accessors})\(\)|\bProperties::[A-Za-z0-9]+(BaseKey|TypeKey|PropertiesKey)\b|using P = Properties;" "$f" || continue
  sed -E -i \
    -e "s/(\.|->)(${accessors})\(\)/\1Fixed<Slots::\2>()/g" \
    -e 's/\b(Korv::)?Properties::([A-Za-z0-9]+(BaseKey|TypeKey|PropertiesKey))\b/\1BalancingKeys::\2/g' \
    -e 's/(Fixed<Slots::QuestsManagerProperties>\(\)->)Fixed<Slots::OngoingQuestsManagerProperties>\(\)/\1OngoingQuestsManagerProperties()/g' "$f"
  if grep -q "using P = Properties;" "$f"; then
    sed -E -i 's/\bP::([A-Za-z0-9]+(BaseKey|TypeKey|PropertiesKey))\b/BalancingKeys::\1/g' "$f"
    grep -qE '\bP::' "$f" || sed -i '/^[[:space:]]*using P = Properties;$/d' "$f"
  fi
  echo "converted $f"
done
python3 - "${files[@]}" <<'PY'
# Each slot or key a file names needs the header declaring it.
import os, re, sys
decl = {}
for root, _, names in os.walk('src'):
    for name in names:
        if not name.endswith('.h'):
            continue
        path = os.path.join(root, name)
        text = open(path).read()
        for m in re.finditer(r'^struct (\w+) : Fixed(?:List)?Slot<', text, re.M):
            decl['Slots::' + m.group(1)] = path[4:]
        if 'namespace BalancingKeys' in text:
            for m in re.finditer(r'^inline constexpr std::string_view (\w+) =', text, re.M):
                decl['BalancingKeys::' + m.group(1)] = path[4:]
for path in sys.argv[1:]:
    text = open(path).read()
    need = set()
    for used in set(re.findall(r'\b((?:Slots|BalancingKeys)::\w+)', text)):
        header = decl.get(used)
        if header and path != 'src/' + header and '#include "%s"' % header not in text:
            need.add(header)
    if need:
        includes = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
        at = includes[-1].end() if includes else 0
        text = text[:at] + ''.join('#include "%s"\n' % h for h in sorted(need)) + text[at:]
        open(path, 'w').write(text)
        print('included', ', '.join(sorted(need)), 'in', path)
PY
