#pragma once
// The one-way connections between the islands and the shortest routes over
// them, in seconds of travel. Built once from the balancing data; a route is
// searched once per (from, to) pair and then served from the cache, a
// missing route too.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "island/types/IslandId.h"

namespace Korv {

class IslandConnectionProperties;

class WorldMapPathNode {
public:
    WorldMapPathNode(IslandId island, std::int32_t distance) : _island(island), Distance(distance) {}
    IslandId Island() const { return _island; }
    // Compares the distances only.
    int CompareTo(const WorldMapPathNode& other) const {
        return Distance < other.Distance ? -1 : (Distance > other.Distance ? 1 : 0);
    }

private:
    IslandId _island;

public:
    // Seconds from the start of the search.
    std::int32_t Distance;
};

class WorldMapPath {
public:
    WorldMapPath(std::int32_t durationSeconds, std::vector<WorldMapPathNode> path)
        : DurationSeconds(durationSeconds), _path(std::move(path)) {}
    // From the start island to the destination, both included.
    const std::vector<WorldMapPathNode>& Path() const { return _path; }
    const std::int32_t DurationSeconds;

private:
    std::vector<WorldMapPathNode> _path;
};

using WorldMapPathPtr = std::shared_ptr<const WorldMapPath>;
using IslandConnectionPtr = std::shared_ptr<IslandConnectionProperties>;

class IslandConnectionGraph {
public:
    explicit IslandConnectionGraph(const std::vector<IslandConnectionPtr>& connections);

    // The connections leaving and reaching the island, in balancing order;
    // the graph's own list, so a reveal check copies nothing.
    const std::vector<IslandConnectionPtr>& GetConnections(IslandId islandId) const;
    // The shortest route, or null when none exists.
    WorldMapPathPtr GetPath(IslandId from, IslandId to);
    WorldMapPathPtr GeneratePath(IslandId from, IslandId to) const;

private:
    std::map<IslandId, std::vector<IslandConnectionPtr>> _islandConnections;
    std::map<std::pair<IslandId, IslandId>, WorldMapPathPtr> _cachedPaths;
};

}  // namespace Korv
