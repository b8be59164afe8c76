#pragma once
// A cost-ordered search over a graph of nodes that may pass only through nodes of one owner. The map
// owns its nodes; edges and predecessors point at nodes of the same map.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

class Node;

class Edge {
public:
    int Cost = 0;
    Node* ConnectedNode = nullptr;
};

class Node {
public:
    Node(int id, std::string name, int typeBuild) : name(std::move(name)), id(id), typeBuild(typeBuild) {}

    std::string name;
    int id = 0;
    int numberPlayer = 0;
    int typeBuild = 0;
    std::vector<int> listIDNode;
    int owner = 0;
    int64_t timecoundownAtk = 0;
    int64_t timecountdownDef = 0;
    engine::Vec3 mPos;
    Node* NearestToStart = nullptr;
    int StraightLineDistanceToEnd = 0;
    std::vector<Edge> Connections;
    std::optional<int> MinCostToStart;
    bool Visited = false;
    int indexAttack = 0;
};

class Map {
public:
    std::vector<std::shared_ptr<Node>> Nodes;
    // A copy sharing the node list's nodes.
    Map ShallowCopy() const { return *this; }
};

class PathFinding {
public:
    PathFinding(const Map& map, Node* start, Node* end, int type)
        : mMap(map.ShallowCopy()), Start(start), End(end), Type(type) {}

    // Start first, End last; [Start] when Start is End; empty when End is never reached through nodes of
    // owner Type (or is not of that owner itself).
    std::vector<Node*> GetShortestPathAstart();
    // Clears the marks of a search (visits, predecessors and costs), so the map serves another one.
    void resetFinding();
    // Appends node's predecessors, nearest first.
    static void BuildShortestPath(std::vector<Node*>& list, const Node* node);

    Map mMap;
    Node* Start = nullptr;
    Node* End = nullptr;
    int NodeVisits = 0;
    int Type = 0;

private:
    void AstarSearch();
};
