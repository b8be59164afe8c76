#pragma once
// Sorts the renderers below it as one unit: the group takes its place among other renderers and
// groups by (sorting layer, sorting order); inside it, its renderers sort by their own.
#include <string>

#include "engine/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    // An undefined layer becomes "Default" with a warning.
    const std::string& sortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<SortingGroup>(*this);
    }

private:
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
};

}  // namespace engine
