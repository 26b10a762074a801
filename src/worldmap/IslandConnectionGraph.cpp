/*
 * Files the connections by island and searches routes over them with Dijkstra's algorithm. GetPath
 * is the cached way in; GeneratePath searches anew on each call and leaves the cache alone.
 */
#include "worldmap/IslandConnectionGraph.h"

#include <algorithm>

#include "worldmap/IslandConnectionProperties.h"

namespace Korv {

IslandConnectionGraph::IslandConnectionGraph(const std::vector<IslandConnectionPtr>& connections) {
    for (const IslandConnectionPtr& connection : connections) {
        if (!connection) continue;
        // Listed under both ends, so GetConnections also shows arrivals. GeneratePath must
        // therefore skip those that do not start at its current island.
        _islandConnections[connection->From()].push_back(connection);
        _islandConnections[connection->To()].push_back(connection);
    }
}

const std::vector<IslandConnectionPtr>& IslandConnectionGraph::GetConnections(IslandId islandId) const {
    // One shared empty list, so that a reference can be returned for an unknown island too.
    static const std::vector<IslandConnectionPtr> none;
    auto it = _islandConnections.find(islandId);
    return it == _islandConnections.end() ? none : it->second;
}

WorldMapPathPtr IslandConnectionGraph::GetPath(IslandId from, IslandId to) {
    const auto key = std::make_pair(from, to);
    if (auto it = _cachedPaths.find(key); it != _cachedPaths.end()) return it->second;
    WorldMapPathPtr path = GeneratePath(from, to);
    _cachedPaths.emplace(key, path);
    return path;
}

// Shortest path over one-way connections. The open list is sorted in full
// each pass; it never holds more than the islands. Equal distances leave it
// in the order they entered (a stable sort), so ties follow the balancing.
WorldMapPathPtr IslandConnectionGraph::GeneratePath(IslandId from, IslandId to) const {
    std::map<IslandId, WorldMapPathNode> nodes;
    std::map<IslandId, IslandId> predecessors;
    nodes.emplace(from, WorldMapPathNode(from, 0));
    predecessors.emplace(from, from);
    std::vector<IslandId> open{from};
    while (!open.empty()) {
        std::stable_sort(open.begin(), open.end(), [&](IslandId a, IslandId b) {
            return nodes.at(a).CompareTo(nodes.at(b)) < 0;
        });
        const IslandId current = open.front();
        open.erase(open.begin());
        // The front of the sorted list has its final distance, provided no duration is negative,
        // so the search can stop here.
        if (current == to) {
            std::vector<WorldMapPathNode> path;
            // Walks back from the destination, hence the reverse below. When both islands are the
            // same, the path is that single node with duration 0.
            for (IslandId at = to; at != from; at = predecessors.at(at)) path.push_back(nodes.at(at));
            path.push_back(nodes.at(from));
            std::reverse(path.begin(), path.end());
            const std::int32_t duration = nodes.at(to).Distance;
            return std::make_shared<const WorldMapPath>(duration, std::move(path));
        }
        auto list = _islandConnections.find(current);
        if (list == _islandConnections.end()) continue;
        const std::int32_t distance = nodes.at(current).Distance;
        for (const IslandConnectionPtr& connection : list->second) {
            if (connection->From() != current) continue;
            const std::int32_t candidate = distance + connection->Duration();
            auto found = nodes.find(connection->To());
            if (found == nodes.end()) {
                nodes.emplace(connection->To(), WorldMapPathNode(connection->To(), candidate));
                predecessors[connection->To()] = current;
                open.push_back(connection->To());
            } else if (candidate < found->second.Distance) {
                // A shorter way to an island already found: with A to C at 50, A to B at 20 and B
                // to C at 20, C drops from 50 to 40 and its predecessor becomes B. It is not added
                // again, as it is still in the open list.
                found->second.Distance = candidate;
                predecessors[connection->To()] = current;
            }
        }
    }
    return nullptr;
}

}  // namespace Korv
