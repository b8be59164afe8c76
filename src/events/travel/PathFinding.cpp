/*
 * Finds the cheapest way between two nodes by spreading from Start, then follows the predecessors
 * back from End and reverses them. The marks of a search live on the nodes, which the map copy
 * shares with the caller's map. A second search over the same nodes therefore needs resetFinding
 * first, or nodes still marked visited are passed over.
 */
#include "events/travel/PathFinding.h"

#include <algorithm>

namespace {

// Nodes without a cost sort first, as the unreached start of a search does.
int64_t Key(const Node* node) {
    return node->MinCostToStart ? static_cast<int64_t>(*node->MinCostToStart) + node->StraightLineDistanceToEnd
                                : INT64_MIN;
}

}  // namespace

std::vector<Node*> PathFinding::GetShortestPathAstart() {
    // The same estimate for each node leaves the order to the cost alone: costs 3 and 5 give keys
    // 4 and 6.
    for (const auto& node : mMap.Nodes)
        if (node) node->StraightLineDistanceToEnd = 1;
    AstarSearch();
    if (!Start || !End) return {};
    if (Start == End) return {Start};
    if (End->owner != Type || !End->NearestToStart) return {};
    std::vector<Node*> path{End};
    BuildShortestPath(path, End);
    std::reverse(path.begin(), path.end());
    return path;
}

void PathFinding::AstarSearch() {
    if (!Start) return;
    NodeVisits = 0;
    Start->MinCostToStart = 0;
    std::vector<Node*> queue{Start};
    while (!queue.empty()) {
        // Entries are pointers, so lowering a node's cost also moves its older entries forward at
        // the next sort.
        std::stable_sort(queue.begin(), queue.end(), [](const Node* a, const Node* b) { return Key(a) < Key(b); });
        Node* node = queue.front();
        queue.erase(queue.begin());
        ++NodeVisits;
        // A node is queued again whenever its cost drops. With A-B 5, A-C 1 and C-B 2, B enters at
        // 5 and again at 3; the second entry is dropped here, though NodeVisits has counted it.
        if (node->Visited) continue;
        std::vector<Edge> edges = node->Connections;
        std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.Cost < b.Cost; });
        for (const Edge& edge : edges) {
            Node* next = edge.ConnectedNode;
            if (!next || next == node || next->Visited || next->owner != Type) continue;
            const int cost = node->MinCostToStart.value_or(0) + edge.Cost;
            // Only a strictly cheaper way replaces the one found before.
            if (next->MinCostToStart && cost >= *next->MinCostToStart) continue;
            next->MinCostToStart = cost;
            next->NearestToStart = node;
            queue.push_back(next);
        }
        node->Visited = true;
        if (node == End) return;
    }
}

void PathFinding::resetFinding() {
    for (const auto& node : mMap.Nodes) {
        if (!node) continue;
        node->Visited = false;
        node->NearestToStart = nullptr;
        node->MinCostToStart.reset();
    }
}

void PathFinding::BuildShortestPath(std::vector<Node*>& list, const Node* node) {
    // A predecessor chain never loops under strict relaxation; the bound guards a map built by hand.
    for (const Node* at = node; at && at->NearestToStart && list.size() <= 1u << 20; at = at->NearestToStart)
        list.push_back(at->NearestToStart);
}
