/*
 * Checks a layer name when it is set and looks its index up afresh, using 0 once the name is no
 * longer defined.
 */
#include "engine/SortingGroup.h"

#include <algorithm>

#include "engine/SortingLayers.h"

namespace engine {

void SortingGroup::SetSortingLayer(const std::string& name) {
    m_sortingLayer = SortingLayers::Validate(name, "sorting group " + path());
}

int SortingGroup::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(m_sortingLayer)); }

}  // namespace engine
