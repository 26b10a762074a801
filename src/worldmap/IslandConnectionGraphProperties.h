#pragma once
// Not a balancing object of its own: the island connections, gathered from their balancing objects.
// The registry builds it once.

#include <memory>
#include <vector>

namespace Korv {

class IslandConnectionProperties;

class IslandConnectionGraphProperties {
public:
    IslandConnectionGraphProperties(
        std::vector<std::shared_ptr<Korv::IslandConnectionProperties>> islandConnectionProperties);

    const std::vector<std::shared_ptr<Korv::IslandConnectionProperties>>& IslandConnectionsProperties() const {
        return _islandConnectionProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::IslandConnectionProperties>> _islandConnectionProperties;
};

}  // namespace Korv
