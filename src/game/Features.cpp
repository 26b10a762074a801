// The one list that names every feature: each registers its balancing
// classes and its popups' builders here. A new feature adds
// its registration call to this list and touches nothing else outside its
// own folder.
#include "ui/FeatureRegistry.h"
#include "ui/UIRegistration.h"
#include "game/GameRegistration.h"
#include "analytics/AnalyticsRegistration.h"
#include "backend/BackendRegistration.h"
#include "buildings/BuildingsRegistration.h"
#include "chests/ChestShopItemViews.h"
#include "chests/ChestsRegistration.h"
#include "economy/EconomyRegistration.h"
#include "economy/city/EconomyCityRegistration.h"
#include "economy/trader/CurrenciesTraderRegistration.h"
#include "game/hud/HUDFlutteringDrift.h"
#include "island/GridTileFactory.h"
#include "island/IslandRegistration.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/LiveopsRegistration.h"
#include "minigames/MinigamesRegistration.h"
#include "minigames/daily/DailyRewardsRegistration.h"
#include "liveops/weekly/WeeklyChallengesRegistration.h"
#include "minigames/presents/PresentsRegistration.h"
#include "minigames/wheel/WheelRegistration.h"
#include "minigames/fishing/FishingRegistration.h"
#include "quests/QuestsRegistration.h"
#include "shop/CurrencyShopContent.h"
#include "shop/ShopRegistration.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupRegistration.h"
#include "social/SocialRegistration.h"
#include "privacy/PrivacyRegistration.h"

#include "privacy/AboutYouRegistration.h"
#include "worldmap/WorldmapRegistration.h"
#include "quests/tutorials/TutorialsRegistration.h"

namespace Korv {

namespace {

// Builds the registry on the first call and returns the same one afterwards. The table functions
// below come through here, so whichever is called first runs the whole list. A registration must
// not call one of those functions itself: it would enter the initialization of the same static
// object again, which C++ leaves undefined.
const FeatureRegistry& Features() {
    static const FeatureRegistry features = [] {
        FeatureRegistry registry;
        RegisterAnalytics(registry);
        RegisterWorldmap(registry);
        RegisterBuildings(registry);
        RegisterEconomy(registry);
        RegisterEconomyCity(registry);
        RegisterCurrenciesTrader(registry);
        RegisterQuests(registry);
        RegisterMinigames(registry);
        RegisterBackend(registry);
        RegisterPrivacy(registry);
        RegisterIsland(registry);
        RegisterChests(registry);
        RegisterLiveops(registry);
        RegisterShop(registry);
        RegisterShopPopup(registry);
        // The shop shows the chests' tab, which the chests build.
        ShopPopup::SetExternalTab(ShopMenuTabs::Chests, [](GameObject* parent, Vector2 size, Vector2 position) {
            // Runs when a tab is built, not at registration. The callbacks in the result keep the
            // bare content pointer, so they must not be called once that content has been
            // destroyed.
            ChestsShopContent* content = ChestsShopContent::Create(parent, size, position);
            return ShopPopupExternalTab{content->GetGameObject(),
                                        [content](PopupViewModel* vm) { content->Initialize(vm); },
                                        [content](std::shared_ptr<PopupSequence> s) { content->Show(std::move(s)); },
                                        [content] { content->Hide(); },
                                        [content](GameObject* tab, Vector2 size) { content->AttachTabBadge(tab, size); },
                                        [content] { return content->HasSale(); }};
        });
        // The chests' landmarks, the shop's sale packs and the thirty days of
        // gold drift the HUD's pictures.
        HUDFlutteringDrift::Register();
        // And the gold and cash packs, which the shop manager sells.
        for (const auto& pack : {std::pair{ShopMenuTabs::Gold, "Gold"}, std::pair{ShopMenuTabs::Cash, "Cash"}}) {
            // A plain copy: clang does not capture structured bindings.
            const char* currency = pack.second;
            // Reached twice, for the gold and for the cash tab. The captured currency pointer
            // stays valid after the loop because it points to a string literal, which lasts as
            // long as the program.
            ShopPopup::SetExternalTab(pack.first, [currency](GameObject* parent, Vector2 size, Vector2 position) {
                CurrencyShopContent* content = CurrencyShopContent::Create(parent, size, position);
                // The last two callbacks are left empty: unlike the chests' tab, these tabs attach
                // no badge and report no sale.
                return ShopPopupExternalTab{content->GetGameObject(),
                                            [content, currency](PopupViewModel* vm) { content->Initialize(vm, currency); },
                                            [content](std::shared_ptr<PopupSequence> s) { content->Show(std::move(s)); },
                                            [content] { content->Hide(); },
                                            {},
                                            {}};
            });
        }
        RegisterSocial(registry);
        RegisterAboutYou(registry);
        RegisterUI(registry);
        RegisterGame(registry);
        RegisterDailyRewards(registry);
        RegisterWeeklyChallenges(registry);
        RegisterPresents(registry);
        RegisterTutorials(registry);
        RegisterWheelOfFortune(registry);
        RegisterFishing(registry);
        // The registry is local until here, so callers see it after the last registration has run.
        // The external tabs and the HUD drift are not part of it: they are set through static
        // calls and take effect as a side effect of this single run.
        return registry;
    }();
    return features;
}

}  // namespace

// The registry is static and const, so the reference stays valid and the table does not change
// after the first call.
const BalancingFactory& BalancingFactoryTable() { return Features().balancing; }

const PopupBuilders& PopupBuilderTable() { return Features().popups; }

// Found in the registry by its type, while the balancing and the popups are plain members of it.
const GridTileFactory& GridTileFactoryTable() { return Features().Get<GridTileFactory>(); }

// Read by the game session when it builds its live-ops events manager.
const LiveOpsEventTypeTable& LiveOpsEventTypes() { return Features().Get<LiveOpsEventTypeTable>(); }

}  // namespace Korv
