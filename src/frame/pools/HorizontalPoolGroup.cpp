/*
 * Lays out one row of cells and scrolls it along x. The layout first gathers all the sizes,
 * because vertical alignment and centring need the final height and width, and then records one
 * position per cell. Window updates and scrolling are left to inherited code, called here for the
 * horizontal axis only.
 */
#include "frame/pools/HorizontalPoolGroup.h"

#include <algorithm>

#include "engine/ScrollView.h"

using engine::Vec2;
using Alignment = UIHelperEnum::HorizontalAlignment;

void HorizontalPoolGroup::calcSizeDelta() {
    BasePoolGroup::calcSizeDelta();
    const int n = itemCount();
    const Vec2 gap = m_Spacing, view = viewSize();
    for (int i = 0; i < n; ++i) listCellSize.push_back(getElementSize(i));

    float width = 0, height = view.y;
    for (const Vec2& s : listCellSize) {
        width += s.x + gap.x;
        height = std::max(height, s.y + gap.y);
    }
    // An empty row has no width (the spacing after the last cell is not taken back from nothing).
    if (n > 0) width -= gap.x;

    // Cells 100 and 150 wide with spacing 10 make a row of 260; centred in a viewport of 400 it
    // starts at x 70, with the second cell at 180.
    float x = contentCenter && view.x > width ? (view.x - width) / 2 : 0;
    for (const Vec2& s : listCellSize) {
        float offset = 0;
        if (m_ChildAlignment == Alignment::LowerLeft)
            offset = s.y - height;
        else if (m_ChildAlignment == Alignment::MiddleLeft)
            offset = s.y / 2 - height / 2;
        listCellPos.push_back({x, gap.y + offset});
        x += s.x + gap.x;
    }
    setContentSize({width, height});
    checkCancelDragIfFits();
}

void HorizontalPoolGroup::updateData() { updateWindow(true, false); }

void HorizontalPoolGroup::scrollTo(int index, float d, bool cancelIfFitInMaskWidth) {
    if (cancelIfFitInMaskWidth && isFitInMaskWidth(index)) return;
    pointFrom = contentPosition();
    pointTo = pointFrom;
    pointTo.x = scrollTargetX(index);
    startScroll(d, true, false);
}

void HorizontalPoolGroup::checkCancelDragIfFits() {
    engine::ScrollView* sr = m_ScrollRect.get();
    if (!m_CancelDragIfFits || !sr || !horizontal) return;
    // A row exactly as wide as the viewport counts as fitting, so the scroll view is disabled.
    sr->SetEnabled(contentSize().x > viewSize().x);
}
