/*
 * Builds the tree by recursion: constructing a node calls GetChildren for its type, which
 * constructs one child per marked member, and each child does the same for its own type. The
 * descent ends at types without marks, so the registered marks must not lead back to a type
 * already on the path.
 */
#include "core/ModelHierarchy.h"

namespace Korv {

ModelHierarchy::ModelHierarchy(const std::string& type, const ModelTypeRegistry& registry)
    : ModelHierarchy(type, type, 1, 1, registry) {}

ModelHierarchy::ModelHierarchy(const std::string& type, std::string id, int minExpectedCount, int maxExpectedCount,
                               const ModelTypeRegistry& registry)
    : Id(std::move(id)),
      Children(GetChildren(type, registry)),
      _minExpectedCount(minExpectedCount),
      _maxExpectedCount(maxExpectedCount) {}

// For the member _islands, of type List<Island> with count 9 and override type Island, this gives
// a node called Island whose children come from Island's marks.
ModelHierarchy::ModelHierarchy(const std::string& type, const ModelCounterAttribute& attribute,
                               const ModelTypeRegistry& registry)
    : Id(attribute.OverrideId ? *attribute.OverrideId : attribute.OverrideType ? *attribute.OverrideType : type),
      Children(GetChildren(attribute.OverrideType ? *attribute.OverrideType : type, registry)),
      _minExpectedCount(attribute.MinExpectedCount),
      _maxExpectedCount(attribute.MaxExpectedCount) {}

std::vector<ModelHierarchy> ModelHierarchy::GetChildren(const std::string& type, const ModelTypeRegistry& registry) {
    std::vector<ModelHierarchy> children;
    const auto& members = registry.MembersOf(type);
    for (auto kind : {MarkedMember::Kind::Property, MarkedMember::Kind::Field})
        for (const auto& m : members)
            if (m.kind == kind) children.emplace_back(m.typeName, m.mark, registry);
    return children;
}

}  // namespace Korv
