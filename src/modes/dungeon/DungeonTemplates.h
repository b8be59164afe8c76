#pragma once
// Builders the dungeon's built-in templates share.
#include <string>

namespace engine {
class TreeBuilder;
}

namespace DungeonTemplates {

// Sets the Text at path (from the template root) to the translation of key when the template is made.
void Caption(engine::TreeBuilder& b, const std::string& path, const char* key);

}  // namespace DungeonTemplates
