#pragma once
// A recycling grid of equal cells (m_CellSize), in rows of m_ConstraintCount cells (start axis
// Horizontal) or columns of that many (Vertical); the last line may be short. A count below 1 counts
// as 1 (logged).
#include "frame/pools/BasePoolGroup.h"
#include "frame/utils/UIHelperEnum.h"

class GridPoolGroup : public BasePoolGroup {
public:
    UIHelperEnum::GridAlignment m_ChildAlignment = UIHelperEnum::GridAlignment::UpperLeft;
    UIHelperEnum::StartAxis m_StartAxis = UIHelperEnum::StartAxis::Horizontal;
    // Cells per row (Horizontal) or per column (Vertical).
    int m_ConstraintCount = 1;

    void setAdapter(const std::vector<PoolItem>& items, bool toFirst) override;
    void calcSizeDelta() override;
    void updateData() override;
    void scrollToLast(float duration) override;
    void checkCancelDragIfFits() override;

    // Brings the cell to the viewport's top-left corner as far as the content allows, on the axes the
    // scroll view had on; nothing when a fit flag is set and the cell already lies wholly inside the
    // viewport along that axis, or when the content would not move. duration <= 0 jumps.
    void scrollTo(int index, float duration, bool cancelIfFitInMaskWidth, bool cancelIfFitInMaskHeight);
};
