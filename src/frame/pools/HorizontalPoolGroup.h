#pragma once
// A recycling list of one row, left to right; cells may differ in width and height.
#include "frame/pools/HorizontalOrVerticalPoolGroup.h"
#include "frame/utils/UIHelperEnum.h"

class HorizontalPoolGroup : public HorizontalOrVerticalPoolGroup {
public:
    UIHelperEnum::HorizontalAlignment m_ChildAlignment = UIHelperEnum::HorizontalAlignment::UpperLeft;
    // Centres a row shorter than the viewport.
    bool contentCenter = false;

    void calcSizeDelta() override;
    void updateData() override;
    void scrollTo(int index, float duration, bool cancelIfFitInMaskWidth) override;
    void checkCancelDragIfFits() override;
};
