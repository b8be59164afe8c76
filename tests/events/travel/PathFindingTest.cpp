// The owner-bound search: cheapest paths, the owner filter, a start that is the end, an end never
// reached, and a second search after the marks are cleared.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/travel/PathFinding.h"

namespace {

struct Link {
    char from, to;
    int cost;
};

// A map of named nodes (owner 1 unless listed in owners) and one-way links.
struct Graph {
    Map map;
    std::map<char, Node*> nodes;
    // The map owns the nodes, and the letters point to them without owning, so those pointers last
    // as long as the map's nodes do. Both letters of each link must occur in names, because
    // looking up an unknown one gives a null node.
    Graph(const std::string& names, const std::vector<Link>& links, const std::map<char, int>& owners = {}) {
        for (char c : names) {
            auto node = std::make_shared<Node>(static_cast<int>(c), std::string(1, c), 0);
            // Owner 1 is also the owner the tests search for, so only nodes listed with another
            // owner block a path.
            node->owner = owners.count(c) ? owners.at(c) : 1;
            nodes[c] = node.get();
            map.Nodes.push_back(node);
        }
        for (const Link& l : links) nodes[l.from]->Connections.push_back(Edge{l.cost, nodes[l.to]});
    }
    static std::string Names(const std::vector<Node*>& path) {
        std::string out;
        for (const Node* n : path) out += n->name;
        return out;
    }
};

// In the first case A reaches C directly for 5, then through D for 1 + 1 = 2, so C's cost and its
// previous node must both be replaced. The owner filter applies to the end as well as to the nodes
// in between.
TEST(PathFindingTest, FindsTheCheapestPathThroughTheOwnersNodes) {
    struct Case {
        const char* name;
        std::string nodes;
        std::vector<Link> links;
        std::map<char, int> owners;
        char from, to;
        std::string path;
        int cost;  // of the end; -1 when not reached
    } cases[] = {
        {"a cheaper way found later replaces the first", "ACD", {{'A', 'C', 5}, {'A', 'D', 1}, {'D', 'C', 1}}, {},
         'A', 'C', "ADC", 2},
        {"a dearer way found later does not", "ABDE",
         {{'A', 'B', 1}, {'A', 'D', 2}, {'B', 'E', 1}, {'D', 'E', 5}}, {}, 'A', 'E', "ABE", 2},
        {"another owner's node blocks the way", "ABC", {{'A', 'B', 1}, {'B', 'C', 1}}, {{'B', 2}}, 'A', 'C', "",
         -1},
        {"an end of another owner is not returned", "AB", {{'A', 'B', 1}}, {{'B', 2}}, 'A', 'B', "", -1},
        {"the start as the end", "AB", {{'A', 'B', 1}}, {}, 'A', 'A', "A", 0},
        {"an end without a way to it", "ABC", {{'A', 'B', 1}}, {}, 'A', 'C', "", -1},
        {"a cycle back to the start", "ABC", {{'A', 'B', 1}, {'B', 'A', 1}, {'B', 'C', 3}}, {}, 'A', 'C', "ABC", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g(c.nodes, c.links, c.owners);
        PathFinding search(g.map, g.nodes[c.from], g.nodes[c.to], 1);
        EXPECT_EQ(Graph::Names(search.GetShortestPathAstart()), c.path);
        const Node* end = g.nodes[c.to];
        // The cost is optional and stays empty on a node that was not reached, which the table
        // writes as -1. The start has a cost of 0, so the two cannot be mixed up.
        EXPECT_EQ(end->MinCostToStart.value_or(-1), c.cost);
        EXPECT_GE(search.NodeVisits, 1);
    }
}

TEST(PathFindingTest, TheMarksAreClearedBeforeASecondSearch) {
    // The searches share C: from A it costs 1 + 1 = 2, from D it costs 1 directly against 4 + 1 +
    // 1 = 6 through A and B.
    Graph g("ABCD", {{'A', 'B', 1}, {'B', 'C', 1}, {'D', 'C', 1}, {'D', 'A', 4}});
    PathFinding first(g.map, g.nodes['A'], g.nodes['C'], 1);
    EXPECT_EQ(Graph::Names(first.GetShortestPathAstart()), "ABC");
    // The marks live in the nodes and not in the search object, so without this call the second
    // search would start from the first one's visits and costs.
    first.resetFinding();
    for (const auto& node : g.map.Nodes) {
        EXPECT_FALSE(node->Visited);
        EXPECT_EQ(node->NearestToStart, nullptr);
        EXPECT_FALSE(node->MinCostToStart.has_value());
    }
    PathFinding second(g.map, g.nodes['D'], g.nodes['C'], 1);
    EXPECT_EQ(Graph::Names(second.GetShortestPathAstart()), "DC");
    // The 2 left by the first search must be gone, or this would not be the cost from D.
    EXPECT_EQ(*g.nodes['C']->MinCostToStart, 1);
    // The copy shares the nodes: a search through it marks the map's own.
    EXPECT_TRUE(g.nodes['D']->Visited);
}

// A null start is allowed: the path is empty and no node is visited.
TEST(PathFindingTest, NoStartFindsNothing) {
    Graph g("AB", {{'A', 'B', 1}});
    PathFinding search(g.map, nullptr, g.nodes['B'], 1);
    EXPECT_TRUE(search.GetShortestPathAstart().empty());
    EXPECT_EQ(search.NodeVisits, 0);
}

}  // namespace
