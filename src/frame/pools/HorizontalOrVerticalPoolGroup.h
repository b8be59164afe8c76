#pragma once
// Base of the single-row and single-column recycling lists: cells may differ in size (the size
// callback), and after new items the pool always holds at least min(3, n) cell objects.
#include "frame/pools/BasePoolGroup.h"

class HorizontalOrVerticalPoolGroup : public BasePoolGroup {
public:
    // The size of cell index; asked several times per layout, so it must answer the same each time.
    void howToUseCellSize(CellSizeDelegate func) { cellSizeCallback = std::move(func); }
    // The size callback's answer, else m_CellSize.
    engine::Vec2 getElementSize(int index) const;

    void setAdapter(const std::vector<PoolItem>& items, bool toFirst) override;
    void scrollToLast(float duration) override;
    // Brings the cell to the viewport's start along the list's axis as far as the content allows;
    // nothing when cancelIfFitInMask is set and the cell lies wholly inside the viewport along it.
    // Nothing at this level.
    virtual void scrollTo(int index, float duration, bool cancelIfFitInMask);

protected:
    // Takes a cell object for each of the items 0, 1 and 2 that no pool object shows.
    void checkToAddAtleast3Cells();
};
