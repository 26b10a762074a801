#pragma once
// The road agent view templates, one per walker base key: each is a builder
// that makes the walker's view (its sprites by heading and its speed) under
// a parent.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/assets/AssetCollection.h"

namespace Korv {

class GameObject;
class RoadAgentView;

using RoadAgentViewBuilder = std::function<RoadAgentView*(GameObject* parent)>;

class RoadAgentViewTemplate {
public:
    RoadAgentViewTemplate(std::string walkerBaseKey, RoadAgentViewBuilder build)
        : _walkerBaseKey(std::move(walkerBaseKey)), _build(std::move(build)) {}
    const std::string& WalkerBaseKey() const { return _walkerBaseKey; }
    const RoadAgentViewBuilder& Build() const { return _build; }

private:
    std::string _walkerBaseKey;
    RoadAgentViewBuilder _build;
};

class RoadAgentsAssetCollection : public AssetCollection<std::optional<RoadAgentViewTemplate>, std::string,
                                                         RoadAgentViewBuilder, RoadAgentsAssetCollection> {
public:
    using AssetCollection::AssetCollection;

protected:
    void GetAssetKeyValue(const std::optional<RoadAgentViewTemplate>& element, std::string& key,
                          RoadAgentViewBuilder& value) const override {
        key = element->WalkerBaseKey();
        value = element->Build();
    }
};

}  // namespace Korv
