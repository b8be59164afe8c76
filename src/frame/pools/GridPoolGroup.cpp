/*
 * Lays out equal-sized cells in rows or columns and scrolls to a chosen cell. setAdapter drives
 * the sequence: copy the items, compute positions and content size, free the cells, then refill
 * the window through the base class.
 */
#include "frame/pools/GridPoolGroup.h"

#include <algorithm>
#include <string>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/ScrollView.h"

using engine::Vec2;
using Alignment = UIHelperEnum::GridAlignment;

void GridPoolGroup::setAdapter(const std::vector<PoolItem>& items, bool toFirst) {
    if (!takeItems(items)) return;
    // The viewport's size must be current before the layout reads it.
    engine::Canvas::UpdateAll();
    calcSizeDelta();
    // Freeing the cells makes updateData fill them again; those still in use would otherwise keep
    // showing the previous items.
    resetPool();
    updateData();
    if (toFirst) scrollToFirst(0);
}

void GridPoolGroup::calcSizeDelta() {
    BasePoolGroup::calcSizeDelta();
    int count = m_ConstraintCount;
    if (count < 1) {
        // No number of lines holds the items otherwise.
        engine::Debug::LogWarning("GridPoolGroup: constraint count " + std::to_string(count) +
                                  " is below 1; laid out as 1");
        count = 1;
    }
    const int n = itemCount();
    int lines = 0;
    // Counts lines rounded up: 7 items with 3 per line give held 0, 3 and 6, so 3 lines.
    for (int held = 0; held < n; held += count) ++lines;

    const Vec2 cell = m_CellSize, gap = m_Spacing, view = viewSize();
    const Vec2 step = cell + gap;
    // An empty grid has no size (the spacing after the last line is not taken back from nothing).
    auto span = [](float stepLength, int cells, float spacing) {
        return cells > 0 ? stepLength * static_cast<float>(cells) - spacing : 0.f;
    };
    Vec2 content;
    if (m_StartAxis == UIHelperEnum::StartAxis::Horizontal) {
        // The width is that of a full row, so a partly filled last row starts at the same x as the
        // others. With a viewport of 500 and a row of 320, UpperRight starts at 180 and
        // UpperCenter at 90.
        float rowWidth = span(step.x, count, gap.x);
        content = {std::max(view.x, rowWidth), span(step.y, lines, gap.y)};
        float rowStart = 0;
        if (m_ChildAlignment == Alignment::UpperRight)
            rowStart = content.x - rowWidth;
        else if (m_ChildAlignment == Alignment::UpperCenter)
            rowStart = (content.x - rowWidth) / 2;
        for (int i = 0; i < n; ++i) {
            int line = i / count, place = i % count;
            listCellPos.push_back(
                {rowStart + step.x * static_cast<float>(place), -step.y * static_cast<float>(line)});
            listCellSize.push_back(cell);
        }
    } else {
        float columnHeight = span(step.y, count, gap.y);
        content = {span(step.x, lines, gap.x), std::max(view.y, columnHeight)};
        // Offsets are zero or negative because y grows upward: a column of 320 in a height of 500
        // starts at -180 for LowerLeft and -90 for MiddleLeft.
        float columnTop = 0;
        if (m_ChildAlignment == Alignment::LowerLeft)
            columnTop = columnHeight - content.y;
        else if (m_ChildAlignment == Alignment::MiddleLeft)
            columnTop = (columnHeight - content.y) / 2;
        for (int i = 0; i < n; ++i) {
            int line = i / count, place = i % count;
            listCellPos.push_back(
                {step.x * static_cast<float>(line), columnTop - step.y * static_cast<float>(place)});
            listCellSize.push_back(cell);
        }
    }
    // The size is set first because the drag check reads it back.
    setContentSize(content);
    checkCancelDragIfFits();
}

void GridPoolGroup::updateData() { updateWindow(true, true); }

void GridPoolGroup::scrollToLast(float d) {
    if (itemCount() > 0) scrollTo(itemCount() - 1, d, false, false);
}

void GridPoolGroup::checkCancelDragIfFits() {
    engine::ScrollView* sr = m_ScrollRect.get();
    if (!m_CancelDragIfFits || !sr) return;
    // With both axes on, the height decides.
    if (horizontal) sr->SetEnabled(contentSize().x > viewSize().x);
    if (vertical) sr->SetEnabled(contentSize().y > viewSize().y);
}

void GridPoolGroup::scrollTo(int index, float d, bool cancelIfFitInMaskWidth, bool cancelIfFitInMaskHeight) {
    // One fitting axis whose flag is set is enough to cancel the scroll.
    if ((cancelIfFitInMaskWidth && isFitInMaskWidth(index)) ||
        (cancelIfFitInMaskHeight && isFitInMaskHeight(index)))
        return;
    pointFrom = contentPosition();
    // Starting from the current position leaves an axis that is switched off where it is.
    pointTo = pointFrom;
    if (horizontal) pointTo.x = scrollTargetX(index);
    if (vertical) pointTo.y = scrollTargetY(index);
    startScroll(d, true, true);
}
