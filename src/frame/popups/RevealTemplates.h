#pragma once
// The built-in templates of the reward popups (the reveals, the plain item lists and the full-screen
// effect) and what they share: making a filled item cell and the scroll-view builder of their grids.
// RegisterAll puts every template in place (the app at start, tests in their set-up).
#include <functional>
#include <memory>
#include <string>

#include "engine/Types.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Template;
class TreeBuilder;
}  // namespace engine
class GameItem;

namespace RevealTemplates {

// PopupShowBonusEffect, PopupShowBonusEffect2, PopupShowBonus, PopupShowGameItems (both forms),
// PopupShowGameItemsSpecial with its tick cell, and PopupFullScreenEffect.
void RegisterAll();

// A cell of the item-cell template under parent, filled with item (not greyed); null when the template
// is null or has no GameItem.
GameItem* MakeCell(const std::shared_ptr<const engine::Template>& cellTemplate, engine::SceneObject* parent,
                   const ModelObject& item);

enum class ScrollAxis { Horizontal, Vertical };

// A child of b (at path `at` from the template root, named by its last segment): a scroll view of that
// placement along one axis, with a masking "Viewport" and its "Content"; content sets up the content
// node (its rectangle, its layout) and view (when set) adds to the scroll view's node. The scroll view's
// content and viewport are wired.
void BuildScrollView(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size,
                     ScrollAxis axis, const std::function<void(engine::TreeBuilder& content)>& content,
                     const std::function<void(engine::TreeBuilder& view)>& view = {});

// Lays the content node out as one row of cells at their own size, from the left, spacing apart with
// ends pads at each end, the node as wide as its cells.
void RowOfCells(engine::TreeBuilder& content, float spacing, float ends = 0);

}  // namespace RevealTemplates
