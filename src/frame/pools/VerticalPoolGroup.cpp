/*
 * Stacks cells in one column and scrolls it along y. The layout takes two passes, since right and
 * centre alignment need the final width: the widest cell plus spacing, or the viewport's width if
 * that is larger. Window updates and scrolling go through inherited code, called here for the
 * vertical axis only.
 */
#include "frame/pools/VerticalPoolGroup.h"

#include <algorithm>

#include "engine/ScrollView.h"

using engine::Vec2;
using Alignment = UIHelperEnum::VerticalAlignment;

void VerticalPoolGroup::calcSizeDelta() {
    BasePoolGroup::calcSizeDelta();
    const int n = itemCount();
    const Vec2 gap = m_Spacing, view = viewSize();
    for (int i = 0; i < n; ++i) listCellSize.push_back(getElementSize(i));

    float height = 0, width = view.x;
    for (const Vec2& s : listCellSize) {
        height += s.y + gap.y;
        width = std::max(width, s.x + gap.x);
    }
    // An empty column has no height (the spacing after the last cell is not taken back from nothing).
    if (n > 0) height -= gap.y;

    // Positions run downwards as negative y: cells 100 and 60 high with spacing 8 lie at 0 and
    // -108, in content 168 high.
    float y = 0;
    for (const Vec2& s : listCellSize) {
        float offset = 0;
        if (m_ChildAlignment == Alignment::UpperRight)
            offset = width - s.x;
        else if (m_ChildAlignment == Alignment::UpperCenter)
            offset = width / 2 - s.x / 2;
        listCellPos.push_back({gap.x + offset, y});
        y -= s.y + gap.y;
    }
    setContentSize({width, height});
    checkCancelDragIfFits();
}

void VerticalPoolGroup::updateData() { updateWindow(false, true); }

void VerticalPoolGroup::scrollTo(int index, float d, bool cancelIfFitInMaskHeight) {
    if (cancelIfFitInMaskHeight && isFitInMaskHeight(index)) return;
    pointFrom = contentPosition();
    // Starting from the current position keeps x as it is, since only y is replaced.
    pointTo = pointFrom;
    pointTo.y = scrollTargetY(index);
    startScroll(d, false, true);
}

void VerticalPoolGroup::checkCancelDragIfFits() {
    engine::ScrollView* sr = m_ScrollRect.get();
    if (!m_CancelDragIfFits || !sr || !vertical) return;
    sr->SetEnabled(contentSize().y > viewSize().y);
}
