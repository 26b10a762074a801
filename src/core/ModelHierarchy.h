#pragma once
// A node of the tree of expected live-instance counts, built from the marks
// of the model types, starting at the application model.
#include <string>
#include <vector>

#include "core/ModelCounterAttribute.h"
#include "core/ModelTypeRegistry.h"

namespace Korv {

class ModelHierarchy {
public:
    // A root: named after the type, expected once.
    explicit ModelHierarchy(const std::string& type,
                            const ModelTypeRegistry& registry = ModelTypeRegistry::System());
    ModelHierarchy(const std::string& type, std::string id, int minExpectedCount, int maxExpectedCount,
                   const ModelTypeRegistry& registry = ModelTypeRegistry::System());
    // Named by the mark's id, else its override type, else the type; the
    // children come from the override type when set.
    ModelHierarchy(const std::string& type, const ModelCounterAttribute& attribute,
                   const ModelTypeRegistry& registry = ModelTypeRegistry::System());

    // Marked properties first, then marked fields, each in declaration order.
    static std::vector<ModelHierarchy> GetChildren(const std::string& type, const ModelTypeRegistry& registry);
    // Both ends of the range included.
    bool HasExpectedCount(int alive) const { return alive >= _minExpectedCount && alive <= _maxExpectedCount; }

    std::string Id;
    std::vector<ModelHierarchy> Children;
    int MinExpectedCount() const { return _minExpectedCount; }
    int MaxExpectedCount() const { return _maxExpectedCount; }

private:
    int _minExpectedCount = 1;
    int _maxExpectedCount = 1;
};

}  // namespace Korv
