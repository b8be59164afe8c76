#pragma once
// The built-in vertical recycling list of list screens.
#include <string>

#include "engine/Types.h"

namespace engine {
class TreeBuilder;
}

namespace VerticalPoolGroupTemplates {

// A child of b at path `at` from the template root (named by its last segment): a vertical scroll view of
// that placement with a VerticalPoolGroup whose cells of cellSize are made from the template at
// cellTemplate, 8 units apart, from the top.
void ListChild(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size,
               engine::Vec2 cellSize, const std::string& cellTemplate);

}  // namespace VerticalPoolGroupTemplates
