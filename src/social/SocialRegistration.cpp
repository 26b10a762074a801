/*
 * Connects the social features to code that does not know their classes. It does so at two
 * moments: the visited island hooks are filled while this file's static objects are initialised,
 * and the popups are added when RegisterSocial is called. The hooks take and return base types, so
 * the concrete island and view classes are named only here.
 */
#include "social/SocialRegistration.h"

#include <memory>

#include "engine/GameObject.h"
#include "island/VisitedIslandHooks.h"
#include "social/AvatarView.h"
#include "social/FriendItemView.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"
#include "social/SocialInteractionPopupRequest.h"
#include "social/VisitingIsland.h"
#include "social/VisitingIslandView.h"
#include "island/RoadView.h"
#include "island/IslandViewTemplates.h"

namespace Korv {

namespace {
// The islands manager and its view build and show the visited island
// through these.
const bool visitedIslandHooksSet = [] {
    // The constant exists only to make this function run once at start-up; its value carries no
    // meaning.
    VisitedIslandHooks& hooks = VisitedIslandHooks::Get();
    hooks.pull = [](IslandVisitingManager& manager, const std::string& userId, IslandVisitingSource source,
                    VisitedIslandHooks::PulledCallback onSuccess, VisitedIslandHooks::FailedCallback onError) {
        manager.PullIslandsData(userId, source, std::move(onSuccess), std::move(onError));
    };
    hooks.isIslandUnlocked = [](const IslandsVisitingData& data, IslandId islandId) {
        return data.IsIslandUnlocked(islandId);
    };
    hooks.create = [](const IslandsVisitingData& data, IslandSetupPtr setup,
                      const VisitedIslandServices& s) -> std::unique_ptr<BaseIsland> {
        StorageDictionary storage;
        // Reads the island from setup, so it has to come before the next statement, which moves
        // setup away.
        storage.Set(BaseIsland::IsometricGridStorageKey, data.GetIsometricGridData(setup->Island()));
        // The properties are dereferenced here, so the services must carry a non-null pointer to
        // them.
        return std::make_unique<VisitingIsland>(storage, std::move(setup), s.timing, *s.properties, s.islandsManager,
                                                s.gameState, s.islandVisitingCurrencyManager, s.routineRunner,
                                                s.weatherPerformanceListener, s.currenciesTrader, data.UserId());
    };
    // A null island gives false, since a dynamic_cast of null is null.
    hooks.isVisitedIsland = [](BaseIsland* island) { return dynamic_cast<VisitingIsland*>(island) != nullptr; };
    hooks.createView = [](GameObject* parent) -> BaseIslandView* {
        GameObject* object = GameObject::Create("VisitingIslandView", parent);
        auto* view = object->AddComponent<VisitingIslandView>();
        IslandViewTemplates::BuildIslandScene(view, IslandViewTemplates::SharedArt(),
                                              [view](const IslandViewTemplates::IslandScene& scene) {
                                                  // The visiting grid view is added to the scene's own
                                                  // grid object and then made known to the island
                                                  // view.
                                                  auto* grid = scene.grid->AddComponent<VisitingIslandIsometricGridView>();
                                                  grid->SetRoadViewTemplate(RoadView::Template(
                                                      IslandViewTemplates::RoadLayer, IslandViewTemplates::ObjectLayer));
                                                  view->SetGridView(grid);
                                              });
        return view;
    };
    hooks.initializeView = [](BaseIslandView* base, BaseIsland* island, Timing* timing) {
        auto* view = dynamic_cast<VisitingIslandView*>(base);
        // False tells the caller that the view is of another kind, or null, and that nothing was
        // initialised.
        if (view == nullptr) return false;
        view->Initialize(dynamic_cast<VisitingIsland*>(island), timing);
        return true;
    };
    hooks.displayName = [](const IslandsVisitingData& data) { return data.DisplayName; };
    return true;
}();
}  // namespace

void RegisterSocial(FeatureRegistry& registry) {
    // Each popup is registered under its class, the same type that SocialInteractionPopupRequest
    // names with typeid. The factories only build; nothing is created during registration.
    registry.popups.Add<SocialInteractionPopup>([](GameObject* p) { return SocialInteractionPopup::Create(p); });
    registry.popups.Add<RemoveFriendPopup>([](GameObject* p) { return RemoveFriendPopup::Create(p); });
    registry.popups.Add<ChangeAvatarPopup>([](GameObject* p) { return ChangeAvatarPopup::Create(p); });
    // The name is the key for push messages, so changing it cuts off messages that use the old
    // one. Each call makes a new request, opening on the friend list.
    registry.popups.AddPushMessagePopup("friendspopup", [] {
        return std::make_shared<SocialInteractionPopupRequest>(SocialInteractionPopup::PopupTab::FriendList);
    });
}

}  // namespace Korv
