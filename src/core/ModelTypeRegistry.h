#pragma once
// The marked members of each model type, by type name, in declaration order.
// Stands in for reflection over member attributes.
#include <map>
#include <string>
#include <vector>

#include "core/ModelCounterAttribute.h"

namespace Korv {

struct MarkedMember {
    enum class Kind { Property, Field };
    std::string name;
    std::string typeName;  // the member's declared type
    Kind kind = Kind::Property;
    ModelCounterAttribute mark;
};

class ModelTypeRegistry {
public:
    // Replaces the marked members of a type.
    void Register(const std::string& typeName, std::vector<MarkedMember> members);
    // Empty for a type without marks.
    const std::vector<MarkedMember>& MembersOf(const std::string& typeName) const;

    // The marks of the game's model graph, from the application model down.
    static const ModelTypeRegistry& System();

private:
    std::map<std::string, std::vector<MarkedMember>> members_;
};

}  // namespace Korv
