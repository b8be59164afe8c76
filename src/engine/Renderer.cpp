/*
 * Holds a renderer's sorting layer and property overrides, and works out the order in which
 * renderers are drawn. DrawOrder numbers the tree, gives each enabled renderer a path of sort
 * levels from the outermost group down to itself, then compares the paths level by level. The
 * result is computed afresh on each call, so changes to layers, orders or parents need no
 * notification.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"

namespace engine {

void Renderer::SetSortingLayer(const std::string& name) {
    m_sortingLayer = SortingLayers::Validate(name, "renderer " + path());
}

// A negative index from the look-up becomes 0.
int Renderer::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(m_sortingLayer)); }

// An empty result means no override is set, which keeps it apart from a stored 0.
std::optional<float> Renderer::GetFloat(const std::string& name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> Renderer::GetColor(const std::string& name) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? std::nullopt : std::optional<Color>(it->second);
}

void Renderer::ClearProperties() {
    m_floats.clear();
    m_colors.clear();
}

std::vector<Renderer*> Renderer::DrawOrder() {
    // One level of a renderer's sort path: a group above it, or the renderer itself last.
    struct Level {
        int layer, order, tree;
        bool operator==(const Level&) const = default;
    };
    // Position in the walk over the roots; it breaks ties between equal layer and order.
    std::unordered_map<const SceneObject*, int> treeIndex;
    for (SceneObject* root : SceneObject::AllRoots())
        root->Walk(false, [&](const SceneObject& o) {
            treeIndex.emplace(&o, static_cast<int>(treeIndex.size()));
            return true;
        });

    struct Entry {
        Renderer* renderer;
        std::vector<Level> path;
    };
    std::vector<Entry> entries;
    for (Renderer* r : SceneObject::FindAll<Renderer>()) {
        if (!r->enabled()) continue;
        Entry e{r, {}};
        // Starts at the renderer's own object, so a group there counts as a level above the
        // renderer. Levels are gathered innermost first, hence the reverse below.
        for (const SceneObject* o = r->sceneObject(); o; o = o->parent())
            if (SortingGroup* g = o->Get<SortingGroup>(); g && g->enabled())
                e.path.push_back({g->sortingLayerIndex(), g->sortingOrder(), treeIndex[o]});
        std::reverse(e.path.begin(), e.path.end());
        e.path.push_back({r->sortingLayerIndex(), r->sortingOrder(), treeIndex[r->sceneObject()]});
        entries.push_back(std::move(e));
    }
    // The first differing level decides. A renderer of order -10 in a group of order 5 has orders
    // (5, -10) and is drawn after an ungrouped one of order 3 in the same layer, because 5 > 3
    // settles it. Renderers with equal paths, such as two on one object, keep their FindAll order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        size_t n = std::min(a.path.size(), b.path.size());
        for (size_t i = 0; i < n; ++i) {
            const Level &x = a.path[i], &y = b.path[i];
            if (x == y) continue;
            if (x.layer != y.layer) return x.layer < y.layer;
            if (x.order != y.order) return x.order < y.order;
            return x.tree < y.tree;
        }
        return a.path.size() < b.path.size();
    });
    std::vector<Renderer*> out;
    for (auto& e : entries) out.push_back(e.renderer);
    return out;
}

}  // namespace engine
