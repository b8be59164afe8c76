#include "frame/pools/HorizontalOrVerticalPoolGroup.h"

#include <algorithm>

#include "engine/Canvas.h"

engine::Vec2 HorizontalOrVerticalPoolGroup::getElementSize(int index) const {
    return cellSizeCallback ? cellSizeCallback(index) : m_CellSize;
}

void HorizontalOrVerticalPoolGroup::setAdapter(const std::vector<PoolItem>& items, bool toFirst) {
    if (!takeItems(items)) return;
    // The viewport's size must be current before the layout reads it.
    engine::Canvas::UpdateAll();
    calcSizeDelta();
    resetPool();
    checkToAddAtleast3Cells();
    // Frees those of the first three that lie outside the window.
    updateData();
    if (toFirst) scrollToFirst(0);
}

void HorizontalOrVerticalPoolGroup::scrollToLast(float d) {
    if (itemCount() > 0) scrollTo(itemCount() - 1, d, false);
}

void HorizontalOrVerticalPoolGroup::scrollTo(int, float, bool) {}

void HorizontalOrVerticalPoolGroup::checkToAddAtleast3Cells() {
    for (int index = 0; index < 3 && index < itemCount(); ++index) {
        bool shown = std::any_of(listPool.begin(), listPool.end(),
                                 [index](const PoolObject& po) { return po.index == index; });
        if (!shown) getPooledObject(index);
    }
}
