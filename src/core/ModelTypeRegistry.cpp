/*
 * Keeps the marks in a table keyed by type name and answers lookups in it. System fills the table
 * once through BuildSystem, and ModelHierarchy walks it by passing a member's type name, or its
 * override type, back to MembersOf. Such a name must match its Register key exactly, since one
 * without an entry yields an empty list and so becomes a leaf.
 */
#include "core/ModelTypeRegistry.h"

namespace Korv {

void ModelTypeRegistry::Register(const std::string& typeName, std::vector<MarkedMember> members) {
    members_[typeName] = std::move(members);
}

// The reference points into the map or at one shared empty list, so registering the same type
// again changes the list a caller still holds.
const std::vector<MarkedMember>& ModelTypeRegistry::MembersOf(const std::string& typeName) const {
    static const std::vector<MarkedMember> none;
    auto it = members_.find(typeName);
    return it == members_.end() ? none : it->second;
}

namespace {

MarkedMember One(const std::string& name, std::optional<std::string> id = std::nullopt) {
    return {name, name, MarkedMember::Kind::Property, ModelCounterAttribute(1, std::nullopt, std::move(id))};
}

// The count is a total, not a number per parent: nine islands with one RoadBuilder each give 9.
MarkedMember Nine(const std::string& name) {
    return {name, name, MarkedMember::Kind::Property, ModelCounterAttribute(9)};
}

ModelTypeRegistry BuildSystem() {
    ModelTypeRegistry r;
    r.Register("Model", {One("Device"), One("Forever"), One("Game"), One("GameQuitter")});
    r.Register("Device", {One("LocalAbTestManager"), One("Settings"), One("User")});
    r.Register("Forever", {One("GameServer"), One("FacebookStateManager")});
    r.Register("GameServer", {One("CrossPromo"), One("GameSparksServer"), One("IAPStore"), One("VIPSubscriptionManager"),
                              One("WebService"), {"ServerRoutineRunner", "RoutineRunner", MarkedMember::Kind::Property,
                                                  ModelCounterAttribute(1, std::nullopt, "ServerRoutineRunner")}});
    // Three members in this table have the type RoutineRunner, so each mark carries its own id;
    // without it their nodes would all be called RoutineRunner.
    r.Register("GameSparksServer", {{"RoutineRunner", "RoutineRunner", MarkedMember::Kind::Property,
                                     ModelCounterAttribute(1, std::nullopt, "GameSparksRoutineRunner")}});
    // The play-session root marks each manager it builds; the managers
    // register theirs as they are built.
    r.Register("Game", {{"GameRoutineRunner", "RoutineRunner", MarkedMember::Kind::Property,
                         ModelCounterAttribute(1, std::nullopt, "GameRoutineRunner")},
                        One("IslandsManager")});
    r.Register("IslandsManager",
               {{"_islands", "List<Island>", MarkedMember::Kind::Field, ModelCounterAttribute(9, "Island")},
                {"_presentWalkerBalloonWaveController", "PresentWalkerBalloonWaveController", MarkedMember::Kind::Field,
                 ModelCounterAttribute(1)}});
    // Island's own marks, then those it inherits from BaseIsland.
    r.Register("Island", {Nine("BuildingBuilder"), Nine("CityAdvisor"), Nine("ExpansionManager"), Nine("IslandState"),
                          Nine("RoadBuilder"), Nine("WalkerBalloonSpawner"), Nine("CameraOperator"),
                          Nine("IsometricGrid"), Nine("RoadAgentManager"), Nine("WalkerManager"),
                          Nine("WeatherManager")});
    // MembersOf follows no inheritance, so these five marks also stand in Island's list, and a
    // change here needs the same change there.
    r.Register("BaseIsland", {Nine("CameraOperator"), Nine("IsometricGrid"), Nine("RoadAgentManager"),
                              Nine("WalkerManager"), Nine("WeatherManager")});
    r.Register("IAPStore", {{"_iapCatalog", "IAPCatalog", MarkedMember::Kind::Field, ModelCounterAttribute(1)}});
    return r;
}

}  // namespace

const ModelTypeRegistry& ModelTypeRegistry::System() {
    // Built on the first call; the language guarantees a single build even when several threads
    // arrive together.
    static const ModelTypeRegistry system = BuildSystem();
    return system;
}

}  // namespace Korv
