#pragma once
// Layout parts the war popups share.
#include <string>

#include "engine/Types.h"

namespace engine {
class TreeBuilder;
}

namespace WarTemplates {

inline constexpr int kLineupHeads = 6;

// A line-up strip child `name` of parent at position, its path from the template root being at.
void LineupChild(engine::TreeBuilder& parent, const std::string& at, const std::string& name,
                 engine::Vec2 position, float headSize);

}  // namespace WarTemplates
