#pragma once
// A recycling list of one column, top to bottom; cells may differ in width and height.
#include "frame/pools/HorizontalOrVerticalPoolGroup.h"
#include "frame/utils/UIHelperEnum.h"

class VerticalPoolGroup : public HorizontalOrVerticalPoolGroup {
public:
    UIHelperEnum::VerticalAlignment m_ChildAlignment = UIHelperEnum::VerticalAlignment::UpperLeft;

    void calcSizeDelta() override;
    void updateData() override;
    void scrollTo(int index, float duration, bool cancelIfFitInMaskHeight) override;
    void checkCancelDragIfFits() override;
};
