/*
 * Builds, saves and releases one play session from a single table of rows, each tying a Game
 * member to the code that makes it and to its save and release steps. The constructor runs the
 * rows from top to bottom, so an object can use what earlier rows made. Serialize and Release walk
 * the same rows, sorted by step numbers that are independent of the build order. A keyed object is
 * built on an entry of the save root; an entry holding a value of the wrong kind is renamed and
 * kept while the object is built again.
 */
#include "game/Game.h"
#include "game/QuestActionWorld.h"

#include "island/BuildingProperties.h"
#include "chests/KeyDealsPopupRequest.h"
#include "content/localization/Localization.h"
#include "shop/ShopPopupRequest.h"
#include "social/SocialInteractionPopupRequest.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

#include "backend/FacebookStateManager.h"
#include "backend/FirebaseManager.h"
#include "backend/GameServer.h"
#include "content/assets/RequestableAssets.h"
#include "core/DeploymentSettings.h"
#include "core/GameVersion.h"
#include "core/Log.h"
#include "core/ParsingUtility.h"
#include "core/storage/StorageErrors.h"
#include "core/storage/StoredValue.h"
#include "core/Paths.h"
#include "game/Device.h"
#include "platform/LocalLiveOpsService.h"
#include "game/constants/KorvGameConstants.h"
#include "game/SpecialRewardGrants.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "analytics/AdMobInterstitialAdsProperties.h"
#include "analytics/AdMobVideoAdsProperties.h"
#include "analytics/AdProvidersShowChanceProperties.h"
#include "analytics/GameEventSequenceProperties.h"
#include "analytics/GameTuneProperties.h"
#include "analytics/HUDVideoButtonProperties.h"
#include "analytics/InterstitialAdsProperties.h"
#include "analytics/VideoAdsProperties.h"
#include "backend/FacebookProperties.h"
#include "backend/GameSparksProperties.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/IOSDeviceProperties.h"
#include "core/performance/PerformanceMonitorProperties.h"
#include "economy/CurrenciesTraderProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/GameStateProperties.h"
#include "economy/ProfitMultiplierProperties.h"
#include "economy/StartingCurrenciesProperties.h"
#include "island/ExpansionCostProperties.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "privacy/AboutYouProperties.h"
#include "privacy/CrossPromoProperties.h"
#include "privacy/NewsletterProperties.h"
#include "privacy/RatingRequesterProperties.h"
#include "quests/QuestsManagerProperties.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/FlyingStartDealProperties.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "social/FriendsManagerProperties.h"
#include "social/IslandVisitingCurrencyProperties.h"
#include "worldmap/IslandConnectionGraphProperties.h"

namespace Korv {

// The game's own loopback stand-in for the live-ops service and the content
// host, started on first use: it serves data/LiveOps.
static Platform::LocalLiveOpsService* LocalService() {
    // Both callers test the result for null before asking for BaseUrl, so without a service the
    // endpoint stays empty and the content host stays unset.
    const std::string data = Paths::PackagedDataDir();
    return Platform::LocalLiveOpsService::Shared(data + "/LiveOps/schedule.json", Paths::PersistentDataDir(),
                                                 data + "/LiveOps/Assets", data + "/Art");
}

// The live-ops service's address: the setting "liveops.host"; without one,
// the game's own loopback stand-in serving data/LiveOps/schedule.json, unless
// "liveops.standin" is off (the test programs: an answer racing the wall
// clock would make every game test depend on the machine's load).
static LiveOpsEventsWebManager::Endpoint LiveOpsEndpoint() {
    // The flag in the result is true in the last case only, where the address is the local
    // service's own. A configured host wins before LocalService is called at all. An empty address
    // comes back when the local service is switched off or not available.
    const std::string host = DeploymentSettings::Get("liveops.host", "");
    if (!host.empty()) return {host, false};
    // Only the exact text "off" switches the local service off. An unset setting reads as "on",
    // and a value such as "false" or "0" leaves it on as well.
    if (DeploymentSettings::Get("liveops.standin", "on") == "off") return {"", false};
    auto* service = LocalService();
    if (!service) return {"", false};
    return {service->BaseUrl(), true};
}

// Without "content.host" the stand-in serves the announcement packages
// while "content.local_packages" is true (as shipped; off unless set, so the
// test programs' scenes play without announcements over them).
static void UseLocalContentHostWhenNoneIsSet() {
    // A configured content host wins, so the local address is not put over it. The test below
    // wants the exact text "true": an unset setting reads as "false", and "1" or "on" leaves the
    // content host untouched too.
    if (!DeploymentSettings::Get(RequestableAssets::ContentHostSetting, "").empty()) return;
    if (DeploymentSettings::Get("content.local_packages", "false") != "true") return;
    if (auto* service = LocalService()) RequestableAssets::SetLocalContentHost(service->BaseUrl());
}

// Handed to PopupManager as a plain function, which gives the queue access to the popup a push
// message asks for. HasPopupRequest is tested before claiming, and null stands for no request.
PopupRequestPtr ClaimOpeningPushMessagePopup() {
    IFirebaseMessagingPopupRequest& pushMessage = FirebaseManager::MessagingPopupRequest();
    return pushMessage.HasPopupRequest() ? pushMessage.ClaimPopupRequest() : nullptr;
}

// What outlives the session and is handed to its objects.
struct Game::Outside {
    // These are references, and Outside itself lives only while the Game constructor runs. A row's
    // Make may pass the objects on, but it must not keep a reference to the Outside it was given.
    GameServer& gameServer;
    Device& device;
    Korv::FacebookStateManager& facebookStateManager;
    GameSparksServer& backend;
    User& user;
    IAPStore& iapStore;
    Multipliers& multipliers;
    WebService& webService;
    // Refers to the constructor's by-value parameter, which is gone once the constructor returns.
    // The other members refer to objects that live outside the session.
    const std::vector<IslandSetupPtr>& islandSetups;
};

namespace {

// How a row's object is saved. The number is its step in Game::Serialize.
// Its Serialize writes into the entry it was given at construction.
template <int Step>
struct Serialized {};
// The game root stores the object's own dictionary under its key.
template <int Step>
struct StoredByRoot {};
// The object's implementation writes into the entry it was given.
template <int Step>
struct ImplementationSerialized {};
// The object writes into its entry itself, outside Game::Serialize.
struct WritesItsEntryItself {};

// How a row's object is released. The number is its step in Game::Release:
// Released in the session's own order, before the update notice is let go;
// ReleasedAfterwards after it, so no manager of an ended session still
// follows anything that outlives it.
template <int Step>
struct Released {};
// Steps start from 1 again in this group. ReleaseStep adds AfterwardsBase, so
// ReleasedAfterwards<1> becomes 101 and sorts behind Released<23>.
template <int Step>
struct ReleasedAfterwards {};
// Gives step 0 and a null release function, so the row is left out of ReleaseRows and the null is
// not called.
struct NotReleased {};

// Puts both release groups on one number line: Released gives 1 to 99 and ReleasedAfterwards 101
// and up. One sort then orders everything, and Release tells the groups apart with one comparison.
// No row gets exactly 100.
constexpr int AfterwardsBase = 100;

// The fallback for a save form without a number, here WritesItsEntryItself; 0 keeps the row out of
// SaveRows. The overloads below are more specialized, so a form that carries a step picks its own.
// A new numbered form needs an overload too: without one it would land here, get 0 and go unsaved
// with no compile error.
template <typename Save>
constexpr int SaveStep(Save) {
    return 0;
}
template <int Step>
constexpr int SaveStep(Serialized<Step>) {
    return Step;
}
template <int Step>
constexpr int SaveStep(StoredByRoot<Step>) {
    return Step;
}
template <int Step>
constexpr int SaveStep(ImplementationSerialized<Step>) {
    return Step;
}
// There is no catch-all among the ReleaseStep overloads, unlike SaveStep, so a release form
// without an overload fails to compile.
constexpr int ReleaseStep(NotReleased) { return 0; }
template <int Step>
constexpr int ReleaseStep(Released<Step>) {
    // Keeps a step of 100 or more from sliding into the group released afterwards, and 0 from
    // dropping the row out of the release order.
    static_assert(Step > 0 && Step < AfterwardsBase);
    return Step;
}
template <int Step>
constexpr int ReleaseStep(ReleasedAfterwards<Step>) {
    // A step of 0 would give exactly AfterwardsBase, which the greater-than test in Release counts
    // with the first group.
    static_assert(Step > 0);
    return AfterwardsBase + Step;
}

// Tells Keyed at compile time which save function a row gets: true for StoredByRoot with any step,
// false for other forms. The variable template after it does the same for
// ImplementationSerialized.
template <typename S>
inline constexpr bool IsStored = false;
template <int Step>
inline constexpr bool IsStored<StoredByRoot<Step>> = true;
template <typename S>
inline constexpr bool IsImplementationSerialized = false;
template <int Step>
inline constexpr bool IsImplementationSerialized<ImplementationSerialized<Step>> = true;

// Checks that the call compiles on a non-const object; the return type does not matter. Keyed
// demands it for objects that save themselves, and Unkeyed refuses it. An unkeyed object that
// gains a Serialize() therefore stops the build instead of silently going unsaved.
template <typename T>
concept Serializes = requires(T& object) { object.Serialize(); };
template <typename T>
concept Releases = requires(T& object) { object.Release(); };

// Gets an object's type from a pointer to the Game member that holds it through a smart pointer:
// for &Game::_timing the result is Korv::Timing. A member that holds a plain value has no
// element_type and cannot be used here.
template <auto Member>
using ObjectOf = typename std::remove_reference_t<decltype(std::declval<Game&>().*Member)>::element_type;

// All islands' buildings; none while the islands manager has no islands.
template <typename M>
int TotalBuildingCount(M& islandsManager) {
    // Decided at compile time by whether M has GetTotalBuildingCount. Because M is a template
    // parameter, the branch not taken is discarded, so the function also compiles for a type
    // without that method and then counts 0.
    if constexpr (requires { islandsManager.GetTotalBuildingCount(); })
        return islandsManager.GetTotalBuildingCount();
    else
        return 0;
}

// This helper and the next dereference objects made by earlier rows: FeatureFlags can be used in
// rows after Properties, and Queries in rows after LiveOpsEventsManager.
FeatureFlagProperties& FeatureFlags(Game& g) { return *g.Properties().Fixed<Slots::FeatureFlagProperties>(); }
LiveOpsEventQueryManager& Queries(Game& g) { return g.LiveOpsEventsManager().QueryManager(); }

// What the quests ask of the live-ops events, the social network, the
// islands and the buildings, which sit above them.
QuestFactoryLinks QuestLinks(Game& g) {
    // Goes through the buildings in order and returns the first whose BaseKey equals the name, or
    // null for an unknown name. Null entries in the list are skipped. The pointer belongs to the
    // properties, and the callbacks below look it up at each call instead of keeping it.
    auto find = [&g](const std::string& name) -> const BuildingProperties* {
        for (const auto& building : g.Properties().Fixed<Slots::AllBuildingProperties>()) {
            if (building && building->BaseKey() == name) return building.get();
        }
        return nullptr;
    };
    // The callbacks that capture g, directly or inside their copy of find, hold a reference to the
    // game, so they must not be called after the session has been destroyed.
    QuestFactoryLinks links;
    // Queries(g) is evaluated when the callback runs, not here, so quests get the multiplier in
    // force at that moment. The island counts below work in the same way.
    links.xpMultiplier = [&g] { return Queries(g).GetXPMultiplier(); };
    // Unlike the callbacks around it, this address is taken at once, so FacebookManager has to
    // exist before the quest factory's row runs.
    links.facebookEvents = &g.FacebookManager().EventsImplementation();
    links.totalLockedExpansionCount = [&g] { return g.IslandsManager().GetTotalLockedExpansionCount(); };
    links.lockedIslandCount = [&g] { return g.IslandsManager().IslandsLocked(); };
    links.isBuilding = [find](const std::string& name) { return find(name) != nullptr; };
    // An unknown building counts as locked at any level; the null test comes first, so IsUnlocked
    // is not called on nothing.
    links.isBuildingUnlocked = [find](const std::string& name, std::int32_t level) {
        const BuildingProperties* building = find(name);
        return building && building->IsUnlocked(level);
    };
    // Makes a new request at each call. The key-spending and chest-opening types lead to the
    // shop's chests tab, the island visits and friend gifts to the social popup, and
    // PurchaseKeyDeal to the key deals. For other types the result is null, which the caller has
    // to expect.
    links.showMePopup = [](QuestType type) -> PopupRequestPtr {
        switch (type) {
            case QuestType::SpendSilverKeys:
            case QuestType::SpendGoldKeys:
            case QuestType::SpendDiamondKeys:
            case QuestType::OpenWoodenChest:
            case QuestType::OpenSilverChest:
            case QuestType::OpenGoldChest:
            case QuestType::OpenDiamondChest:
                return std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests, true);
            case QuestType::VisitIslandLeaderboard:
                return std::make_shared<SocialInteractionPopupRequest>(
                    SocialInteractionPopup::PopupTab::LeaderboardGlobal);
            // Visiting a friend and sending a gift share the friend list, while the leaderboard
            // visit above opens the same popup at another tab.
            case QuestType::VisitIslandFriend:
            case QuestType::SendFriendGift:
                return std::make_shared<SocialInteractionPopupRequest>(SocialInteractionPopup::PopupTab::FriendList);
            case QuestType::PurchaseKeyDeal:
                return std::make_shared<KeyDealsPopupRequest>();
            default:
                return nullptr;
        }
    };
    links.actionWorld = std::make_shared<QuestActionWorld>(g);
    // A name that matches no building is used as the text itself, so a quest always gets a name to
    // show.
    links.buildingName = [find](const std::string& name) {
        const BuildingProperties* building = find(name);
        return building ? building->LocalizedName() : Translation::Localization::Literal(name);
    };
    return links;
}

// Shared by the rows of the three ad placements. The manager type M and its balancing p differ
// from row to row; the provider pool, the show chances and the other objects are the session's
// own. Both properties objects are dereferenced here, so neither may be null.
template <typename M>
std::unique_ptr<M> MakeVideoAdsManager(Game& g, StorageDictionary d, const std::shared_ptr<VideoAdsProperties>& p) {
    return std::make_unique<M>(d, g.AdProviderPool(), g.CriticalProcesses(), g.GameRoutineRunner(), *p,
                               *g.Properties().Fixed<Slots::AdProvidersShowChanceProperties>(), g.ConsentManager(), g.PopupManager());
}

// Whether the map is inside the value (itself a map or a list).
bool Holds(const StoredValue& value, const void* map) {
    // Compares by address, not by content: two maps with equal values are still two places in the
    // save, and the one wanted is the map an error came from. Maps and lists are searched in
    // depth, and a value of another kind ends its branch with false.
    if (const MapPtr* m = value.AsMap()) {
        if (m->get() == map) return true;
        for (const auto& [key, inner] : **m)
            if (Holds(inner, map)) return true;
    } else if (const ListPtr* l = value.AsList()) {
        for (const StoredValue& inner : **l)
            if (Holds(inner, map)) return true;
    }
    return false;
}

}  // namespace

// Turns one entry of the table into a Row. The member pointer is a template argument and Make is
// the type of a lambda without captures, so the functions stored in the row carry no state; they
// get the game, the Outside and the row at each call. The save and release forms are empty tag
// objects whose types choose both the step and the function.
template <auto Member, typename SaveForm, typename ReleaseForm, typename Make>
Game::Row Game::Keyed(const char* object, const char* key, SaveForm save, ReleaseForm release, Make,
                      void (*prepare)(Game&)) {
    using T = ObjectOf<Member>;
    // A lambda without captures can be created again from its type alone, which Make{} below
    // relies on. One with captures cannot.
    static_assert(std::is_empty_v<Make>, "a row is made from the objects before it, never from captured state");
    // The nulls are the functions filled in below. Save or release stays null when its step is 0,
    // and such a row is left out of SaveRows or ReleaseRows.
    Row row{object, key, SaveStep(save), ReleaseStep(release), nullptr, nullptr, nullptr, prepare};
    row.build = [](Game& g, const Outside& o, const Row& r) {
        // Runs before the entry is opened, so the object is built on whatever prepare has put
        // under the key. It stands outside the retry in BuildOnEntry and runs once: when the third
        // ad placement's copied entry turns out damaged and is set aside, the copy is not made a
        // second time.
        if (r.prepare) r.prepare(g);
        // Make can run several times, once for each damaged entry met and once more to succeed.
        // The member is assigned after Make has returned, so a failed try leaves it as it was.
        g.BuildOnEntry(r, [&](StorageDictionary d) { g.*Member = Make{}(g, o, std::move(d)); });
    };
    if constexpr (std::is_same_v<SaveForm, WritesItsEntryItself>) {
        // Nothing for Serialize to call.
    } else if constexpr (IsStored<SaveForm>) {
        // Sets the whole entry from the object, replacing what was under the key. This form is
        // therefore unsuitable for an entry that two objects share.
        row.save = [](Game& g, const Row& r) { g._storage.Set(r.storageKey, *(g.*Member)); };
    } else if constexpr (IsImplementationSerialized<SaveForm>) {
        static_assert(Serializes<std::remove_cvref_t<decltype(std::declval<T&>().Implementation())>>,
                      "a keyed object saved through its implementation needs the implementation's Serialize()");
        // The keyed object itself needs no Serialize() here; the one behind Implementation() does,
        // and it is fetched anew at each save.
        row.save = [](Game& g, const Row&) { (g.*Member)->Implementation().Serialize(); };
    } else {
        static_assert(Serializes<T>, "a keyed object saved by the game root needs Serialize()");
        row.save = [](Game& g, const Row&) { (g.*Member)->Serialize(); };
    }
    row.release = ReleaseOf<Member>(release);
    return row;
}

// The counterpart of Keyed for an object without an entry. There is no save function, and Make
// gets no dictionary. There is no retry either, since BuildOnEntry is not involved: a
// StoredKindError thrown here leaves the Game constructor.
template <auto Member, typename ReleaseForm, typename Make>
Game::Row Game::Unkeyed(const char* object, ReleaseForm release, Make) {
    using T = ObjectOf<Member>;
    static_assert(std::is_empty_v<Make>, "a row is made from the objects before it, never from captured state");
    static_assert(!Serializes<T>, "an object with Serialize() needs its entry in the game root");
    Row row{object, nullptr, 0, ReleaseStep(release), nullptr, nullptr, nullptr, nullptr};
    row.build = [](Game& g, const Outside& o, const Row& r) {
        // The empty key matches what ConstructionOrder gives for such a row, so a session's log
        // and the table can be compared entry by entry.
        g._constructionLog.push_back({r.object, ""});
        g.*Member = Make{}(g, o);
    };
    row.release = ReleaseOf<Member>(release);
    return row;
}

// Returns null for NotReleased, and otherwise a function that calls Release() on the object and
// passes over an empty member. The member is not reset: an object released early still exists
// while later ones are released, so references between them stay valid during the whole pass.
template <auto Member, typename ReleaseForm>
Game::ReleaseFunction Game::ReleaseOf(ReleaseForm) {
    using T = ObjectOf<Member>;
    if constexpr (std::is_same_v<ReleaseForm, NotReleased>) {
        return nullptr;
    } else {
        static_assert(Releases<T>, "an object the game root releases needs Release()");
        return [](Game& g) {
            if (T* object = (g.*Member).get()) object->Release();
        };
    }
}

// 1: absent, the save starts now, in this version.
Game::Row Game::FirstVersionRow() {
    // Written out by hand because _firstVersion is a plain value and not a pointer, so Keyed
    // cannot take it. It is the first entry to be saved and has nothing to release.
    Row row{"FirstVersion", FirstVersionStorageKey, SaveStep(StoredByRoot<1>{}), 0, nullptr, nullptr, nullptr, nullptr};
    row.build = [](Game& g, const Outside&, const Row& r) {
        // Set before the entry is looked at, so a save without one keeps the running version.
        g._firstVersion = KorvGameVersion::GetCurrentVersion();
        // BuildOnEntry writes the log line when there is an entry, and this branch writes it when
        // there is none. The log gets one line for the row either way.
        if (!g._storage.Contains(r.storageKey)) {
            g._constructionLog.push_back({r.object, r.storageKey});
            return;
        }
        g.BuildOnEntry(r, [&](StorageDictionary d) { g._firstVersion = KorvGameVersion(d); });
    };
    row.save = [](Game& g, const Row& r) { g._storage.Set(r.storageKey, g._firstVersion); };
    return row;
}

// The session, one row per object in the order it is built: its key (none
// for an object that keeps nothing in the game root), how it is saved, how
// it is released, and how it is made from the objects built before it.
const std::vector<Game::Row>& Game::Rows() {
    // Filled on the first call and not changed afterwards, so the pointers that SaveRows and
    // ReleaseRows keep into it stay valid. Moving a row changes what exists when its object is
    // made: a Make that uses the object of a later row would dereference an empty member. Save and
    // release follow the step numbers, so there a move matters only between rows that share a
    // step.
    static const std::vector<Row> rows{
        FirstVersionRow(),
        Unkeyed<&Game::_legacyFeatureFlags>("LegacyFeatureFlags", NotReleased{},
            [](Game& g, const Outside&) { return std::make_unique<Korv::LegacyFeatureFlags>(g._firstVersion); }),
        Unkeyed<&Game::_tutorialIntermediary>("TutorialIntermediary", ReleasedAfterwards<1>{},
            [](Game&, const Outside&) { return std::make_unique<Korv::TutorialIntermediary>(); }),
        Unkeyed<&Game::_gameRoutineRunner>("GameRoutineRunner", Released<1>{},
            [](Game&, const Outside&) { return std::make_unique<Korv::RoutineRunner>(RoutineRunnerName); }),
        Unkeyed<&Game::_properties>("Properties", NotReleased{}, [](Game&, const Outside& o) {
            // The server's overridden values go in when the properties are made. Later rows read
            // their balancing from this object while they are built, so this row has to stay above
            // them.
            return std::make_unique<Korv::Properties>(o.gameServer.OverriddenGameProperties());
        }),
        Keyed<&Game::_timing>("Timing", TimingStorageKey, StoredByRoot<6>{}, NotReleased{},
            [](Game&, const Outside&, StorageDictionary d) { return std::make_unique<Korv::Timing>(d); }),
        Unkeyed<&Game::_performanceMonitor>("PerformanceMonitor", NotReleased{}, [](Game& g, const Outside&) {
            return std::make_unique<Korv::PerformanceMonitor>(g.Properties().Fixed<Slots::PerformanceMonitorProperties>());
        }),
        Unkeyed<&Game::_criticalProcesses>("CriticalProcesses", NotReleased{},
            [](Game&, const Outside&) { return std::make_unique<Korv::CriticalProcesses>(); }),
        Keyed<&Game::_gameSparksAutoSyncer>(
            "GameSparksAutoSyncer", GameSparksAutoSyncerStorageKey, Serialized<49>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::GameSparksAutoSyncer>(d, g.GameRoutineRunner(), o.backend.Authenticator(),
                                                                    *g.Properties().Fixed<Slots::GameSparksProperties>());
            }),
        Keyed<&Game::_requestableAssets>(
            "RequestableAssets", RequestableAssetsStorageKey, Serialized<41>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                // Has to come first, so that a local content host is already set when
                // RequestableAssets is constructed.
                UseLocalContentHostWhenNoneIsSet();
                return std::make_unique<Korv::RequestableAssets>(d, g.GameRoutineRunner());
            }),
        Unkeyed<&Game::_popupManager>("PopupManager", NotReleased{}, [](Game&, const Outside&) {
            return std::make_unique<Korv::PopupManager>(&ClaimOpeningPushMessagePopup);
        }),
        Keyed<&Game::_gameEventSequenceManager>(
            "GameEventSequenceManager", GameEventSequenceManagerStorageKey, Serialized<42>{}, Released<10>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::GameEventSequenceManager>(
                    d, g.Timing(), *g.Properties().Fixed<Slots::GameEventSequenceProperties>(), g.GameRoutineRunner(),
                    o.user.UserKey(), o.backend.AuthenticationController());
            }),
        Keyed<&Game::_aboutYouData>("AboutYouData", AboutYouDataStorageKey, Serialized<38>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::AboutYouData>(d, g.GameEventSequenceManager());
            }),
        Unkeyed<&Game::_consentManager>("ConsentManager", Released<18>{}, [](Game& g, const Outside& o) {
            // The intermediary is passed on here long before a tutorial manager exists. It breaks
            // a circle: live-ops events, islands and world map take the intermediary when they are
            // made, while the tutorial manager in turn needs the islands and the world map. The
            // TutorialManager row connects the two near the end.
            return std::make_unique<Korv::ConsentManager>(
                o.backend.CloudStorage(), o.user, o.backend.GooglePlayGamesService(), o.backend.GameCenterService(),
                o.facebookStateManager, g.PopupManager(), *g._tutorialIntermediary, FeatureFlags(g), g.AboutYouData());
        }),
        Unkeyed<&Game::_facebookManager>("FacebookManager", Released<22>{}, [](Game& g, const Outside& o) {
            return std::make_unique<Korv::FacebookManager>(o.facebookStateManager, g.ConsentManager(),
                                                           o.backend.AuthenticationController());
        }),
        Keyed<&Game::_gameStats>("GameStats", GameStatsStorageKey, StoredByRoot<8>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                // The app-event reporter lives as long as the social network's connection.
                return std::make_unique<Korv::GameStats>(d, &g.FacebookManager().EventsImplementation());
            }),
        Keyed<&Game::_gameState>(
            "GameState", GameStateStorageKey, StoredByRoot<7>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // Takes GameStats, so that row stands above this one although it is saved later:
                // GameState has save step 7 and GameStats step 8.
                return std::make_unique<Korv::GameState>(d, o.multipliers, g.PopupManager(), g.GameRoutineRunner(),
                                                         g.Properties().Fixed<Slots::GameStateProperties>(), FeatureFlags(g),
                                                         &g.GameEventSequenceManager(), g.LegacyFeatureFlags(),
                                                         g.GameStats());
            }),
        Keyed<&Game::_craneManager>("CraneManager", CraneManagerStorageKey, Serialized<16>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::CraneManager>(d, g.Timing(), g.PopupManager(),
                                                            &g.GameEventSequenceManager());
            }),
        Unkeyed<&Game::_storageWarningHandler>("StorageWarningHandler", Released<19>{}, [](Game& g, const Outside&) {
            return std::make_unique<Korv::StorageWarningHandler>(&g.PopupManager());
        }),
        Unkeyed<&Game::_localNotificationManager>("LocalNotificationManager", NotReleased{},
            [](Game&, const Outside& o) { return std::make_unique<Korv::LocalNotificationManager>(o.device.Settings()); }),
        Keyed<&Game::_adProviderPool>(
            "AdProviderPool", AdProviderPoolStorageKey, Serialized<2>{}, Released<3>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                Korv::Properties& p = g.Properties();
                return std::make_unique<Korv::AdProviderPool>(d, g.GameRoutineRunner(), o.user, g.CriticalProcesses(),
                                                              g.GameStats(), *p.Fixed<Slots::AdMobInterstitialAdsProperties>(),
                                                              *p.Fixed<Slots::AdMobVideoAdsProperties>(), g.AboutYouData(),
                                                              g.ConsentManager());
            }),
        // Each placement has its own balancing; the show chances are shared.
        Keyed<&Game::_videoAds1Manager>(
            "VideoAds1Manager", VideoAds1ManagerStorageKey, Serialized<3>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                // The member, the key, the manager type and the properties slot belong together in
                // each placement's row. A row copied for another placement has to change them all,
                // or two managers would share one entry or one balancing.
                return MakeVideoAdsManager<Korv::VideoAds1Manager>(g, d, g.Properties().Fixed<Slots::VideoAds1Properties>());
            }),
        Keyed<&Game::_videoAds2Manager>(
            "VideoAds2Manager", VideoAds2ManagerStorageKey, Serialized<4>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return MakeVideoAdsManager<Korv::VideoAds2Manager>(g, d, g.Properties().Fixed<Slots::VideoAds2Properties>());
            }),
        // The third placement keeps its own entry (so what it records
        // survives the session), saved right after the second's; a save from
        // before starts it from a copy of the second's.
        Keyed<&Game::_videoAds3Manager>(
            "VideoAds3Manager", VideoAds3ManagerStorageKey, Serialized<4>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                // Uses save step 4 like the second placement. InStepOrder keeps rows of one step
                // in table order, so the third follows the second without the later steps having
                // to move up.
                return MakeVideoAdsManager<Korv::VideoAds3Manager>(g, d, g.Properties().Fixed<Slots::VideoAds3Properties>());
            },
            [](Game& g) {
                // An entry of its own is left alone, so the copy is made for a save that lacks
                // one. With neither entry present nothing is written, and the manager is built on
                // what GetStorageDict gives for the missing key.
                if (g._storage.Contains(VideoAds3ManagerStorageKey)) return;
                // The maps inside a StoredValue are held through pointers, so a plain copy would
                // leave both placements writing into the same map. CloneValue gives the third one
                // its own.
                if (const StoredValue* second = g._storage.Find(VideoAds2ManagerStorageKey))
                    g._storage.SetValue(VideoAds3ManagerStorageKey, CloneValue(*second));
            }),
        Keyed<&Game::_hUDVideoButtonManager>(
            "HUDVideoButtonManager", HUDVideoManagerStorageKey, StoredByRoot<9>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::HUDVideoButtonManager>(
                    d, *g.Properties().Fixed<Slots::HUDVideoButtonProperties>(), g.VideoAds1Manager(), g.GameState(),
                    g.GameRoutineRunner(), g.PopupManager(), FeatureFlags(g));
            }),
        Keyed<&Game::_startingCurrenciesManager>(
            "StartingCurrenciesManager", StartingCurrenciesManagerStorageKey, Serialized<39>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::StartingCurrenciesManager>(
                    d, g.GameState(), g.VideoAds3Manager(), &g.GameEventSequenceManager(),
                    *g.Properties().Fixed<Slots::StartingCurrenciesProperties>(), o.device.LocalAbTestManager(),
                    g.LegacyFeatureFlags());
            }),
        Unkeyed<&Game::_freeKeysRewarder>("FreeKeysRewarder", NotReleased{}, [](Game& g, const Outside&) {
            return std::make_unique<Korv::FreeKeysRewarder>(g.PopupManager(), g.VideoAds1Manager(),
                                                            g.GameEventSequenceManager(),
                                                            *g.Properties().Fixed<Slots::FreeKeysRewarderProperties>(), FeatureFlags(g));
        }),
        Keyed<&Game::_buildingWarehouseManager>(
            "BuildingWarehouseManager", BuildingWarehouseManagerStorageKey, Serialized<17>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::BuildingWarehouseManager>(d, g.GameState(), g.Properties(),
                                                                        g.PopupManager(), &g.GameEventSequenceManager());
            }),
        Unkeyed<&Game::_goldProfitBuildingIAPConsumer>(
            "GoldProfitBuildingIAPConsumer", NotReleased{}, [](Game& g, const Outside&) {
                return std::make_unique<Korv::GoldProfitBuildingIAPConsumer>(g.BuildingWarehouseManager());
            }),
        Keyed<&Game::_expansionCostManager>(
            "ExpansionCostManager", ExpansionCostManagerStorageKey, Serialized<12>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::ExpansionCostManager>(d, *g.Properties().Fixed<Slots::ExpansionCostProperties>());
            }),
        Keyed<&Game::_friendsManager>(
            "FriendsManager", FriendsManagerStorageKey, Serialized<13>{}, Released<6>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::FriendsManager>(
                    d, g.GameState(), o.backend.Friends(), o.backend.Authenticator(),
                    *g.Properties().Fixed<Slots::FriendsManagerProperties>(), g.GameEventSequenceManager(), g.GameStats(),
                    g.GameRoutineRunner(), g.LegacyFeatureFlags());
            }),
        Keyed<&Game::_likeRegistrar>("LikeRegistrar", LikeRegistrarStorageKey, Serialized<14>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::LikeRegistrar>(d, o.backend.Likes(), g.FriendsManager(), g.GameStats(),
                                                             g.GameEventSequenceManager());
            }),
        Keyed<&Game::_islandVisitingManager>(
            "IslandVisitingManager", OtherIslandsDataStorageKey, Serialized<15>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // The key constant is not named after the object, and the same goes for
                // ArcadeManager and IslandVisitingCurrencyManager. Under a different key an
                // existing entry would not be found, and the object would start without its saved
                // data.
                return std::make_unique<Korv::IslandVisitingManager>(d, o.backend.IslandVisiting(), g.GameState(),
                                                                     g.LikeRegistrar(), g.GameSparksAutoSyncer());
            }),
        Keyed<&Game::_vIPGameManager>("VIPGameManager", VIPGameManagerStorageKey, Serialized<22>{}, Released<13>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::VIPGameManager>(d, o.gameServer.VIPSubscriptionManager(), g.Timing(),
                                                              FeatureFlags(g), g.GameRoutineRunner(), g.GameState());
            }),
        Keyed<&Game::_liveOpsEventsManager>(
            "LiveOpsEventsManager", LiveOpsEventsManagerStorageKey, Serialized<10>{}, Released<11>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // LiveOpsEventTypes() reads the feature registry. If no other table has been asked
                // for before, this call is the one that runs the features' registrations.
                return std::make_unique<Korv::LiveOpsEventsManager>(
                    d, o.iapStore, g.RequestableAssets(), g.PopupManager(), g.GameRoutineRunner(),
                    g.GoldProfitBuildingIAPConsumer(), g.GameStats(), g.GameState(), g.VIPGameManager(),
                    g.LocalNotificationManager(), g.Properties(), *g._tutorialIntermediary, LiveOpsEventTypes());
            }),
        // Shares the live-ops entry: it writes "AbTests" beside the events.
        Keyed<&Game::_liveOpsEventsWebManager>(
            "LiveOpsEventsWebManager", LiveOpsEventsManagerStorageKey, Serialized<47>{}, ReleasedAfterwards<2>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // Works on the entry of LiveOpsEventsManager, which saves at step 10, while this
                // object saves at step 47. Neither row may become StoredByRoot, which sets the
                // whole entry and would drop what the other one wrote. The endpoint is worked out
                // once, here, so a later change of the settings does not reach this object. The
                // lambda's user refers to the User itself and not to o, which no longer exists
                // when the lambda is called after construction.
                return std::make_unique<Korv::LiveOpsEventsWebManager>(
                    d, g.LiveOpsEventsManager(), g.GameRoutineRunner(), LiveOpsEndpoint(),
                    Korv::LiveOpsEventsWebManager::Form{KorvGameConstants::AppIdentifier,
                                                        KorvGameConstants::CurrentPlatform,
                                                        KorvGameVersion::GetCurrentVersion().ToString(),
                                                        [&user = o.user] { return user.InstallId(); }});
            }),
        Unkeyed<&Game::_quillonServerIAPSaleEventTrigger>(
            "QuillonServerIAPSaleEventTrigger", Released<12>{}, [](Game& g, const Outside& o) {
                // The pull is passed as two addresses inside the web service, its event and its
                // properties, so the web service has to outlive this object.
                return std::make_unique<Korv::QuillonServerIAPSaleEventTrigger>(
                    Korv::WebServicePull{&o.webService.PullRequestCompletedEvent, &o.webService.Properties()},
                    g.LiveOpsEventsManager(), Queries(g), g.RequestableAssets(), g.PopupManager(),
                    g.GameRoutineRunner(), *g.Properties().Fixed<Slots::QuillonServerIAPSaleEventTriggerProperties>(),
                    *g._tutorialIntermediary);
            }),
        Keyed<&Game::_diamondKeysCurrencyExchangeEventTrigger>(
            "DiamondKeysCurrencyExchangeEventTrigger", DiamondKeysCurrencyExchangeEventTriggerStorageKey,
            Serialized<11>{}, ReleasedAfterwards<3>{}, [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::DiamondKeysCurrencyExchangeEventTrigger>(
                    d, g.LiveOpsEventsManager(), g.GameState(), g.RequestableAssets(), g.PopupManager(),
                    g.GameRoutineRunner(), *g.Properties().Fixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>(),
                    *g.Properties().Fixed<Slots::GameStateProperties>(), *g._tutorialIntermediary);
            }),
        Unkeyed<&Game::_presentsEventManager>("PresentsEventManager", NotReleased{}, [](Game& g, const Outside&) {
            return std::make_unique<Korv::PresentsEventManager>(Queries(g));
        }),
        Unkeyed<&Game::_currencyConversionManager>(
            "CurrencyConversionManager", NotReleased{}, [](Game& g, const Outside&) {
                return std::make_unique<Korv::CurrencyConversionManager>(
                    g.GameState(), g.Properties().Fixed<Slots::CurrencyConversionsProperties>(), &g.PresentsEventManager(),
                    FeatureFlags(g), g.LegacyFeatureFlags());
            }),
        Unkeyed<&Game::_shopManager>("ShopManager", Released<21>{}, [](Game& g, const Outside& o) {
            return std::make_unique<Korv::ShopManager>(g.GameState(), o.iapStore, Queries(g));
        }),
        Keyed<&Game::_currenciesTrader>(
            "CurrenciesTrader", CurrenciesTraderStorageKey, Serialized<48>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::CurrenciesTrader>(d, g.Properties().Fixed<Slots::CurrenciesTraderProperties>(),
                                                                g.GameState(), g.GameRoutineRunner(), FeatureFlags(g));
            }),
        Keyed<&Game::_islandVisitingCurrencyManager>(
            "IslandVisitingCurrencyManager", IslandVisitingTokenManagerStorageKey, Serialized<23>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::IslandVisitingCurrencyManager>(
                    d, g.FriendsManager(), *g.Properties().Fixed<Slots::IslandVisitingCurrencyProperties>());
            }),
        // Its islands take their entries from the game root itself.
        Keyed<&Game::_islandsManager>(
            "IslandsManager", IslandsManagerStorageKey, Serialized<20>{}, Released<9>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // Gets the whole game root besides its own entry d. A value of the wrong kind can
                // therefore turn up in an entry other than IslandsManagerStorageKey, which is why
                // BuildOnEntry looks for the entry that holds the damage instead of blaming the
                // row's own key.
                return std::make_unique<Korv::IslandsManager>(
                    d, g._storage, o.islandSetups, &g.GameStats(), &g.IslandVisitingManager(), g.Properties(),
                    &g.GameRoutineRunner(), &g.Timing(), &o.multipliers, &g.GameState(), &g.CraneManager(),
                    &g.PopupManager(), &g.LocalNotificationManager(), &g.ExpansionCostManager(), &o.webService.Multipliers(),
                    g._tutorialIntermediary.get(), &g.PerformanceMonitor(), &g.IslandVisitingCurrencyManager(),
                    &g.PresentsEventManager(), &g.GameEventSequenceManager(), &Queries(g), &g.CurrenciesTrader());
            }),
        Keyed<&Game::_buildingsManager>(
            "BuildingsManager", BuildingsManagerStorageKey, Serialized<18>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::BuildingsManager>(d, g.GameState(), g.IslandsManager(),
                                                                g.BuildingWarehouseManager(), o.multipliers,
                                                                g.Properties());
            }),
        Keyed<&Game::_worldMap>("WorldMap", WorldMapStorageKey, Serialized<21>{}, ReleasedAfterwards<4>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::WorldMap>(d, g.Timing(), g.GameRoutineRunner(), o.multipliers,
                                                        g.GameState(), g.IslandsManager(),
                                                        *g.Properties().Fixed<Slots::IslandConnectionGraphProperties>(),
                                                        *g._tutorialIntermediary, g.GameEventSequenceManager());
            }),
        Keyed<&Game::_crossPromoPopupScheduler>(
            "CrossPromoPopupScheduler", CrossPromoStorageKey, Serialized<34>{}, Released<17>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::CrossPromoPopupScheduler>(d, g.PopupManager(), g.WorldMap(),
                                                                        g.GameState(), o.gameServer.CrossPromo(),
                                                                        *g.Properties().Fixed<Slots::CrossPromoProperties>());
            }),
        Keyed<&Game::_arcadeManager>("ArcadeManager", MinigamesManagerStorageKey, Serialized<25>{}, Released<8>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::ArcadeManager>(d, o.webService, g.GameState(),
                                                             g.GameEventSequenceManager(),
                                                             *g.Properties().Fixed<Slots::WheelOfFortuneProperties>(),
                                                             g.PresentsEventManager(), Queries(g));
            }),
        Keyed<&Game::_interstitialAdsManager>(
            "InterstitialAdsManager", InterstitialAdsManagerStorageKey, Serialized<5>{}, Released<5>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // Built this late because it needs IslandsManager, yet saved at step 5, before
                // most of the objects made above it. The separate step numbers make that possible.
                return std::make_unique<Korv::InterstitialAdsManager>(
                    d, g.GameState(), g.PopupManager(), g.IslandsManager(), g.AdProviderPool(), g.CriticalProcesses(),
                    o.iapStore, *g.Properties().Fixed<Slots::InterstitialAdsProperties>());
            }),
        Unkeyed<&Game::_questFactory>("QuestFactory", NotReleased{}, [](Game& g, const Outside&) {
            // QuestsManager, WeeklyChallengesEventManager and FishingEvent share this one factory,
            // so it has to be made before them. QuestLinks takes an address from FacebookManager
            // at once, and its callbacks reach the other objects later.
            return std::make_unique<Korv::QuestFactory>(g.GameState(), g.GameStats(), g.GameEventSequenceManager(),
                                                        g.VideoAds3Manager(), Queries(g), g.FacebookManager(),
                                                        g.IslandsManager(), g.GameRoutineRunner(), g.PopupManager(),
                                                        g.Properties(), g.WorldMap(), QuestLinks(g));
        }),
        Keyed<&Game::_questsManager>("QuestsManager", QuestsManagerStorageKey, Serialized<32>{}, ReleasedAfterwards<5>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::QuestsManager>(d, g.GameStats(), g.GameRoutineRunner(), *g._questFactory,
                                                             *g.Properties().Fixed<Slots::QuestsManagerProperties>());
            }),
        Keyed<&Game::_treasureChestManager>(
            "TreasureChestManager", TreasureChestManagerStorageKey, Serialized<19>{}, Released<20>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::TreasureChestManager>(
                    d, g.GameState(), g.LocalNotificationManager(), g.BuildingWarehouseManager(), g.GameRoutineRunner(),
                    g.PopupManager(), g.GameStats(), g.Properties(), g.VideoAds3Manager(), *g._tutorialIntermediary,
                    g.GameEventSequenceManager(), g.PresentsEventManager(), Queries(g), g.LegacyFeatureFlags(),
                    g.BuildingsManager(), o.iapStore);
            }),
        Keyed<&Game::_weeklyChallengesEventManager>(
            "WeeklyChallengesEventManager", WeeklyChallengesEventManagerStorageKey, StoredByRoot<50>{},
            ReleasedAfterwards<6>{}, [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::WeeklyChallengesEventManager>(
                    d, Queries(g), *g._questFactory, g.PopupManager(), g.GameRoutineRunner(), g.VideoAds3Manager(),
                    g.Properties(), g.TreasureChestManager(), g.LocalNotificationManager(), g.GameStats());
            }),
        Keyed<&Game::_fishingEvent>("FishingEvent", FishingEventStorageKey, Serialized<24>{}, ReleasedAfterwards<7>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::FishingEvent>(d, *g.Properties().Fixed<Slots::FishingEventProperties>(),
                                                            *g._questFactory, g.GameState(),
                                                            g.GameEventSequenceManager(), g.LocalNotificationManager(),
                                                            g.PopupManager(), g.GameRoutineRunner(), g.Timing());
            }),
        Keyed<&Game::_gameTuneManager>(
            "GameTuneManager", GameTuneManagerStorageKey, ImplementationSerialized<45>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::GameTuneManager>(d, g.GameState(), o.backend.CloudStorage(),
                                                               *g.Properties().Fixed<Slots::GameTuneProperties>(), FeatureFlags(g),
                                                               g.ConsentManager());
            }),
        Keyed<&Game::_keyDealsManager>(
            "KeyDealsManager", KeyDealsManagerStorageKey, Serialized<26>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::KeyDealsManager>(d, g.GameState(), g.GameStats(), o.multipliers,
                                                               g.BuildingWarehouseManager(),
                                                               g.GameEventSequenceManager(), g.IslandsManager(),
                                                               g.GameRoutineRunner(), g.Properties(),
                                                               g.BuildingsManager());
            }),
        Unkeyed<&Game::_comeBackNotificationsManager>(
            "ComeBackNotificationsManager", NotReleased{}, [](Game& g, const Outside&) {
                return std::make_unique<Korv::ComeBackNotificationsManager>(g.LocalNotificationManager());
            }),
        Keyed<&Game::_oneTimeOfferManager>(
            "OneTimeOfferManager", OneTimeOfferManagerStorageKey, Serialized<29>{}, Released<7>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::OneTimeOfferManager>(d, g.GameState(), g.GameStats(),
                                                                   g.BuildingWarehouseManager(),
                                                                   g.TreasureChestManager(), o.iapStore,
                                                                   g.GameTuneManager(), g.Properties(),
                                                                   g.BuildingsManager());
            }),
        Keyed<&Game::_serverGifts>("ServerGifts", ServerGiftsStorageKey, Serialized<30>{}, Released<2>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::ServerGifts>(d, o.webService, g.PopupManager(), g.Properties());
            }),
        Keyed<&Game::_leaderboardsManager>(
            "LeaderboardsManager", LeaderboardsManagerStorageKey, StoredByRoot<31>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::LeaderboardsManager>(d, g.GameState(), o.backend.Leaderboards(),
                                                                   g.LikeRegistrar(), g.GameSparksAutoSyncer(),
                                                                   g.IslandsManager());
            }),
        Keyed<&Game::_craneOfferManager>(
            "CraneOfferManager", CraneOfferManagerStorageKey, Serialized<33>{}, ReleasedAfterwards<10>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::CraneOfferManager>(d, g.CraneManager(), g.PopupManager(),
                                                                 g.GameRoutineRunner(), o.iapStore,
                                                                 *g.Properties().Fixed<Slots::CraneManagerOfferProperties>());
            }),
        Keyed<&Game::_flyingStartDealManager>(
            "FlyingStartDealManager", FlyingStartDealStorageKey, Serialized<35>{}, ReleasedAfterwards<9>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::FlyingStartDealManager>(d, *g._tutorialIntermediary, g.GameState(),
                                                                      g.GameRoutineRunner(), o.iapStore,
                                                                      *g.Properties().Fixed<Slots::FlyingStartDealProperties>());
            }),
        Keyed<&Game::_newsletterManager>(
            "NewsletterManager", NewsletterManagerStorageKey, Serialized<36>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                // Takes ServerGifts by way of the session, so it has to stay below that row.
                return std::make_unique<Korv::NewsletterManager>(d, o.webService, g.PopupManager(), g.ServerGifts(),
                                                                 g.GameRoutineRunner(),
                                                                 *g.Properties().Fixed<Slots::NewsletterProperties>(),
                                                                 g.GameEventSequenceManager());
            }),
        Keyed<&Game::_dailyRewardsManager>(
            "DailyRewardsManager", DailyRewardsManagerStorageKey, Serialized<27>{}, ReleasedAfterwards<8>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::DailyRewardsManager>(d, g.GameState(), g.LocalNotificationManager(),
                                                                   g.PopupManager(), g.GameStats(),
                                                                   *g.Properties().Fixed<Slots::DailyRewardsProperties>(),
                                                                   g.VideoAds3Manager(), g.GameEventSequenceManager());
            }),
        Keyed<&Game::_profitMultiplier>(
            "ProfitMultiplier", ProfitMultiplierStorageKey, Serialized<28>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::ProfitMultiplier>(d, g.IslandsManager(), g.PopupManager(),
                                                                g.Properties().Fixed<Slots::ProfitMultiplierProperties>(),
                                                                g.VideoAds3Manager(), g.GameState(), FeatureFlags(g));
            }),
        Unkeyed<&Game::_specialRewardDistributor>(
            "SpecialRewardDistributor", NotReleased{}, [](Game& g, const Outside&) {
                // The grants are put together from the cranes, the chests and the weekly
                // challenges, so this row has to follow all three.
                return std::make_unique<Korv::SpecialRewardDistributor>(
                    g.GameState(), SessionSpecialRewardGrants(g.CraneManager(), g.TreasureChestManager(),
                                                              g.WeeklyChallengesEventManager()));
            }),
        Unkeyed<&Game::_socialLoginManager>("SocialLoginManager", Released<15>{}, [](Game& g, const Outside& o) {
            return std::make_unique<Korv::SocialLoginManager>(g.PopupManager(), o.device.Settings(), o.backend,
                                                              g.ConsentManager());
        }),
        Keyed<&Game::_deviceAnalytics>("DeviceAnalytics", DeviceAnalyticsStorageKey, Serialized<44>{}, NotReleased{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::DeviceAnalytics>(d, *g.Properties().Fixed<Slots::IOSDeviceProperties>());
            }),
        Keyed<&Game::_ratingRequester>(
            "RatingRequester", RatingRequesterStorageKey, Serialized<37>{}, Released<4>{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::RatingRequester>(d, o.webService, g.PopupManager(), g.GameState(),
                                                               FeatureFlags(g),
                                                               *g.Properties().Fixed<Slots::RatingRequesterProperties>());
            }),
        Unkeyed<&Game::_engagementTracker>("EngagementTracker", NotReleased{}, [](Game& g, const Outside&) {
            return std::make_unique<Korv::EngagementTracker>(g.GameRoutineRunner());
        }),
        Keyed<&Game::_temporaryGoldSubscriptionManager>(
            "TemporaryGoldSubscriptionManager", TemporaryGoldSubscriptionManagerKey, Serialized<43>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::TemporaryGoldSubscriptionManager>(
                    d, g.GameState(), g.PopupManager(), *g.Properties().Fixed<Slots::TemporaryGoldSubscriptionProperties>(),
                    o.iapStore);
            }),
        Unkeyed<&Game::_appleATTManager>("AppleATTManager", NotReleased{}, [](Game& g, const Outside&) {
            // Has to stay above the TutorialManager row, which takes its address.
            return std::make_unique<Korv::AppleATTManager>(g.PopupManager(), FeatureFlags(g), g.GameRoutineRunner());
        }),
        // The manager and its tutorials write into their entry themselves.
        Keyed<&Game::_tutorialManager>(
            "TutorialManager", TutorialManagerStorageKey, WritesItsEntryItself{}, ReleasedAfterwards<11>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                // With the guided start off, an empty entry is marked as done before the manager
                // reads it. An entry that already holds something is left alone, so the progress
                // in an existing save is not overwritten.
                if (Korv::TutorialManager::GuidedStartOff() && d.InternalDictionary()->empty())
                    Korv::TutorialManager::WriteGuidedStartDone(d);
                // Nearly everything is passed by address, and some of it belongs to other objects,
                // such as the wheel inside ArcadeManager and the ongoing quests inside
                // QuestsManager. Each of those rows has to stand above this one.
                auto manager = std::make_unique<Korv::TutorialManager>(
                    d, &g.GameState(), &g.GameStats(), &g.WorldMap(), &g.PopupManager(), &g.IslandsManager(),
                    &g.CraneManager(), &g.BuildingWarehouseManager(), &g.TreasureChestManager(),
                    &g.CurrencyConversionManager(), &g.FishingEvent(), &g.AboutYouData(), &FeatureFlags(g),
                    g.Properties().Fixed<Slots::AboutYouProperties>().get(), &g.ArcadeManager().WheelOfFortune(),
                    &g.StartingCurrenciesManager(), &g.PresentsEventManager(),
                    &g.QuestsManager().OngoingQuestsManager(), &g.InterstitialAdsManager(), &g.LegacyFeatureFlags(),
                    &g.FacebookManager(), &g.WeeklyChallengesEventManager(), &g.BuildingsManager(),
                    &g.AppleATTManager());
                // From here on the objects that were given the intermediary earlier can reach the
                // tutorials. The manager may be registered before it is stored in the game,
                // because moving a unique_ptr does not move the object it points to. If the
                // constructor above throws, this line is not reached and the retry registers the
                // manager that succeeds.
                g._tutorialIntermediary->SetTutorialManager(*manager);
                return manager;
            }),
        Keyed<&Game::_featureAnnouncementManager>(
            "FeatureAnnouncementManager", FeatureAnnouncementManagerStorageKey, Serialized<40>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::FeatureAnnouncementManager>(d, g.PopupManager(), o.webService,
                                                                          g.GameRoutineRunner(), g._firstVersion);
            }),
        Keyed<&Game::_updateCheckManager>(
            "UpdateCheckManager", UpdateCheckManagerStorageKey, Serialized<46>{}, Released<14>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::UpdateCheckManager>(d, g.GameRoutineRunner(), g.CriticalProcesses(),
                                                                  g.PopupManager());
            }),
        Unkeyed<&Game::_facebookLinkRewarder>("FacebookLinkRewarder", Released<16>{}, [](Game& g, const Outside& o) {
            return std::make_unique<Korv::FacebookLinkRewarder>(o.facebookStateManager, g.PopupManager(),
                                                                *g.Properties().Fixed<Slots::FacebookProperties>());
        }),
        Keyed<&Game::_giftCodeIssuer>("GiftCodeIssuer", GiftCodeIssuerStorageKey, Serialized<51>{}, NotReleased{},
            [](Game& g, const Outside& o, StorageDictionary d) {
                return std::make_unique<Korv::GiftCodeIssuer>(
                    d, g.PopupManager(), o.user,
                    Korv::GiftCodeIssuer::GiftCodes(g.Properties().Fixed<Slots::GiftCodeProperties>()));
            }),
        Unkeyed<&Game::_buildingPackProductConsumer>(
            "BuildingPackProductConsumer", NotReleased{}, [](Game& g, const Outside&) {
                return std::make_unique<Korv::BuildingPackProductConsumer>(g.GameState(), g.BuildingWarehouseManager());
            }),
        Keyed<&Game::_localNotificationPermissionRequester>(
            "LocalNotificationPermissionRequester", LocalNotificationPermissionRequesterStorageKey, Serialized<52>{},
            NotReleased{}, [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::LocalNotificationPermissionRequester>(
                    d, g.LocalNotificationManager(), g.PopupManager(), g.DailyRewardsManager(),
                    g.TreasureChestManager(), g.IslandsManager());
            }),
        Keyed<&Game::_deepLinkingManager>(
            "DeepLinkingManager", DeepLinkingManagerStorageKey, Serialized<53>{}, Released<23>{},
            [](Game& g, const Outside&, StorageDictionary d) {
                return std::make_unique<Korv::DeepLinkingManager>(d, g.PopupManager(), g.Properties());
            }),
        Unkeyed<&Game::_legacyStarterDealProductConsumer>(
            "LegacyStarterDealProductConsumer", NotReleased{}, [](Game& g, const Outside&) {
                // The lambdas below capture this reference by reference, which binds them to the
                // CraneManager itself and not to the local name, so they stay usable after Make
                // has returned.
                Korv::CraneManager& cranes = g.CraneManager();
                return std::make_unique<Korv::LegacyStarterDealProductConsumer>(
                    g.GameState(), Korv::LegacyStarterDealProductConsumer::Cranes{
                                       [&cranes] { return cranes.TotalCraneCount(); },
                                       [&cranes](int count) { cranes.AddCranes(count); }});
            }),
        Unkeyed<&Game::_productConsumers>("ProductConsumers", NotReleased{}, [](Game& g, const Outside&) {
            // The list holds bare pointers to objects the session owns, so this row comes after
            // every consumer it names. A new product consumer has to be added here as well as
            // getting its own row above.
            return std::make_unique<Korv::ProductConsumers>(std::vector<IProductConsumer*>{
                &g.ShopManager(), &g.CraneManager(), &g.TreasureChestManager(), &g.FlyingStartDealManager(),
                &g.BuildingWarehouseManager(), &g.BuildingPackProductConsumer(), &g.GoldProfitBuildingIAPConsumer(),
                &g.TemporaryGoldSubscriptionManager(), &g.CraneOfferManager(), g._legacyStarterDealProductConsumer.get()});
        }),
    };
    return rows;
}

namespace {

// The rows that have a step, in step order; rows of one step in table order.
std::vector<const Game::Row*> InStepOrder(const std::vector<Game::Row>& rows, int Game::Row::*step) {
    // The step argument is a pointer to one of Row's two step fields, so the same code orders
    // saving and releasing. The result points into rows, so the vector passed in has to outlive
    // it; both callers pass the static table. Rows with step 0 are dropped.
    std::vector<const Game::Row*> ordered;
    for (const Game::Row& row : rows)
        if (row.*step > 0) ordered.push_back(&row);
    // The sort has to be stable because rows may share a step: the second and third ad placements
    // both have save step 4 and stay in table order. A plain std::sort would be free to swap them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Game::Row* a, const Game::Row* b) { return a->*step < b->*step; });
    return ordered;
}

std::vector<std::string> Names(const std::vector<const Game::Row*>& rows) {
    std::vector<std::string> names;
    for (const Game::Row* row : rows) names.push_back(row->object);
    return names;
}

}  // namespace

// Sorted once and then reused. The list begins with FirstVersion at step 1 and AdProviderPool at
// step 2; TutorialManager is not in it, since its save form gives 0.
const std::vector<const Game::Row*>& Game::SaveRows() {
    static const std::vector<const Row*> rows = InStepOrder(Rows(), &Row::saveStep);
    return rows;
}

// Begins with the routine runner at 1 and ends its first group with DeepLinkingManager at 23. The
// second group runs from TutorialIntermediary at 101 to TutorialManager at 111.
const std::vector<const Game::Row*>& Game::ReleaseRows() {
    static const std::vector<const Row*> rows = InStepOrder(Rows(), &Row::releaseStep);
    return rows;
}

std::vector<Game::ConstructionStep> Game::ConstructionOrder() {
    std::vector<ConstructionStep> steps;
    // Taken from the table, so no session has to be built to learn the order. A null key becomes
    // an empty string, because a std::string must not be made from a null pointer.
    for (const Row& row : Rows()) steps.push_back({row.object, row.storageKey ? row.storageKey : ""});
    return steps;
}

std::vector<std::string> Game::SerializeOrder() { return Names(SaveRows()); }

std::vector<std::string> Game::ReleaseOrder() { return Names(ReleaseRows()); }

// Builds a keyed object and gets it past damaged data. A StoredKindError tells which map and key
// held a value of the wrong kind; the root entry around that place is renamed and the object is
// built again. Other exceptions pass through untouched. The log line is written once, however many
// tries follow.
void Game::BuildOnEntry(const Row& row, const std::function<void(StorageDictionary)>& build) {
    _constructionLog.push_back({row.object, row.storageKey});
    // Damage set aside while building this object: meeting one of them
    // again means the object, not the save, is at fault.
    std::vector<std::string> setAsideHere;
    // The loop ends: each turn that neither returns nor throws adds a new name to setAsideHere,
    // and a name that is already there is thrown on.
    for (;;) {
        try {
            // The dictionary is fetched again on each turn, because the entry it came from may
            // have been moved away after the last one.
            build(_storage.GetStorageDict(row.storageKey));
            return;
        } catch (const StoredKindError& e) {
            // The map is used as an address to search for. The entry found can differ from
            // row.storageKey when the object reads other parts of the root.
            std::string damaged = RootEntryHolding(e.Map(), e.Key());
            // An empty name means the map was not found in the root, so there is nothing to set
            // aside. The second test stops an endless retry. If building fails on entry A, A is
            // renamed and the object is tried again; a failure on A once more is thrown to the
            // caller, while a failure on B sets B aside and allows another try.
            if (damaged.empty() ||
                std::find(setAsideHere.begin(), setAsideHere.end(), damaged) != setAsideHere.end())
                throw;
            SetAside(damaged, row.object, e.what());
            setAsideHere.push_back(damaged);
        }
    }
}

std::string Game::RootEntryHolding(const void* map, const std::string& key) const {
    // When the error comes from the root map itself, its key already names the entry, provided
    // that entry is still there. Otherwise the entries are searched for the map, and the first one
    // that contains it is returned. A wrong value under "x" in a map nested inside entry "y" gives
    // "y", because whole root entries are what SetAside can move.
    const StoredMap& root = *_storage.InternalDictionary();
    if (&root == map) return root.Find(key) ? key : std::string();
    for (const auto& [entry, value] : root)
        if (Holds(value, map)) return entry;
    // The map belongs to no entry of this root; BuildOnEntry takes the empty name as a reason to
    // throw the error on.
    return {};
}

// Moves a root entry to a new name instead of deleting it, so its data stays in the save while the
// object finds nothing under its usual key. A key that is not in the root changes nothing.
void Game::SetAside(const std::string& key, const std::string& object, const std::string& reason) {
    const StoredValue* value = _storage.Find(key);
    if (!value) return;
    std::string asideKey;
    // Takes the first free number, so entries set aside earlier are not overwritten: with 1 and 2
    // taken, the new one gets 3.
    for (int n = 1;; ++n) {
        asideKey = key + SetAsideSuffix + std::to_string(n);
        if (!_storage.Contains(asideKey)) break;
    }
    // The value is stored under the new name before the old entry goes, because value points into
    // the root and Remove would take away what it points to.
    _storage.SetValue(asideKey, *value);
    _storage.Remove(key);
    // Records the new name, not the original key, so the list leads to where the data is now.
    _setAsideEntries.push_back(asideKey);
    Log::Error("[Korv] The saved entry \"" + key + "\" could not be read (" + reason + "); it is kept as \"" +
               asideKey + "\" and " + object + " starts afresh.");
}

Game::Game(StorageDictionary storage, Device& device, GameServer& gameServer,
           Korv::FacebookStateManager& facebookStateManager, std::vector<IslandSetupPtr> islandSetups)
    : _storage(std::move(storage)),
      _device(device),
      _gameServer(gameServer),
      _facebookStateManager(facebookStateManager),
      _webService(&gameServer.WebService()) {
    // Made after the initializer list because the multipliers and the web service are reached
    // through _webService. The values stand in the order of Outside's members, which this form of
    // initialization relies on.
    const Outside outside{gameServer,
                          device,
                          facebookStateManager,
                          gameServer.GameSparksServer(),
                          device.User(),
                          gameServer.IAPStore(),
                          _webService->Multipliers(),
                          *_webService,
                          islandSetups};
    // Each row is passed to its own build function, since that function captures nothing and has
    // to read the name, the key and the prepare step from somewhere.
    for (const Row& row : Rows()) row.build(*this, outside, row);

    // Has to follow the last row: the level and the gold come from GameState, and the building
    // count from IslandsManager.
    _gameStats->CountSession(_gameState->Level(), _gameState->Balance()->GetValue("Gold"),
                             TotalBuildingCount(*_islandsManager));
    // Subscribes first and then runs the handler once by hand with the properties already there.
    // An update flag that arrived before this session is noticed that way, as well as one in a
    // later answer. The callback holds this, so Release has to drop the subscription before the
    // game goes away.
    _pullRequestCompleted = _webService->PullRequestCompletedEvent.Subscribe(
        [this](const WebService::PropertiesMap& properties) { OnPullRequestCompleted(properties); });
    OnPullRequestCompleted(_webService->Properties());
}

// Release may have been called by the owner already; its flag then makes this call do nothing.
Game::~Game() { Release(); }

void Game::OnPullRequestCompleted(const WebService::PropertiesMap& properties) {
    // A missing flag reads as false. Nothing is called in that case, so an answer without the flag
    // does not take back an update that was shown before.
    if (ParsingUtility::Get(properties, UpdateAvailableKey, false)) _gameState->ShowUpdate();
}

void Game::Serialize() {
    // Writes into the game's own root and follows the save steps, not the build order. The row
    // goes along so that a StoredByRoot object can be set under its key.
    for (const Row* row : SaveRows()) row->save(*this, *row);
}

void Game::Release() {
    if (_released) return;
    // Set before the first object is released, so a call that comes back here from inside one of
    // them returns at once.
    _released = true;
    for (const Row* row : ReleaseRows()) {
        // The first row above 100 drops the subscription, so the update notice no longer reaches
        // the game while the second group is released. For example, DeepLinkingManager at 23 is
        // released with the subscription still there, and TutorialIntermediary at 101 without it.
        // Later rows repeat the call on a subscription that is already dropped.
        if (row->releaseStep > AfterwardsBase) _pullRequestCompleted.Reset();
        row->release(*this);
    }
    // With the rows above, the subscription is gone by now. This line keeps that true for a table
    // that has no row in the second group.
    _pullRequestCompleted.Reset();
}

void Game::ApplicationPaused(bool paused) {
    // The members are used without a null test, since the constructor has filled them. An object
    // that has to react to pausing must be added here by hand; the table has no column for it.
    _adProviderPool->ApplicationPaused(paused);
    _engagementTracker->ApplicationPaused(paused);
    _localNotificationManager->ApplicationPaused(paused);
    _facebookManager->OnApplicationPause(paused);
    _friendsManager->ApplicationPaused(paused);
}

void Game::ApplicationQuit() {
    // Quitting is passed to these two objects and does not save or release anything here;
    // Serialize and Release are separate calls.
    _engagementTracker->ApplicationQuit();
    _localNotificationManager->ApplicationQuit();
}

}  // namespace Korv
