/*
 * Builds a scroll view whose content is filled by a vertical recycling list made from one cell
 * template.
 */
#include "frame/pools/VerticalPoolGroupTemplates.h"

#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/RevealTemplates.h"

namespace VerticalPoolGroupTemplates {

void ListChild(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size,
               engine::Vec2 cellSize, const std::string& cellTemplate) {
    RevealTemplates::BuildScrollView(
        b, at, position, size, RevealTemplates::ScrollAxis::Vertical,
        [](engine::TreeBuilder& content) {
            // Anchored along the viewport's top edge with a top-left pivot, so added height
            // extends downwards. The zero size is only a start: the list's layout sets the content
            // size.
            content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        },
        [&](engine::TreeBuilder& view) {
            view.Add<VerticalPoolGroup>([cellSize, cellTemplate](VerticalPoolGroup& g) {
                g.m_CellSize = cellSize;
                // No horizontal spacing, so a cell as wide as the viewport does not widen the
                // content.
                g.m_Spacing = {0, 8};
                g.m_CellPrefabs = {engine::Resources::LoadTemplate(cellTemplate)};
            });
            view.Ref(&VerticalPoolGroup::m_ScrollRect, at);
        });
}

}  // namespace VerticalPoolGroupTemplates
