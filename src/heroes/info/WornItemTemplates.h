#pragma once
// The built-in templates of the worn-item widgets: the equipment, artifact, stone and gem slots the
// equipment and gem tabs build, the stone cell and box, and the stone, equipment and gem popups.
// Builders take the parent node and a child name; the paths they wire are found from the node's place
// in the template being built, so a tab builds the same wherever the screen puts it.
#include <string>

#include "engine/Types.h"
#include "state/items/ItemModel.h"

namespace engine {
class TreeBuilder;
}
enum class SlotGem : int;

namespace WornItemTemplates {

// The stone popups and the worn equipment and gem popups (the app at start, tests in set-up).
void RegisterAll();

// The node's path from the template root ("" for the root).
std::string PathOf(engine::TreeBuilder& b);
std::string Join(const std::string& at, const std::string& name);
// The text at path (from the template root) reads the translation of key when instantiated.
void Caption(engine::TreeBuilder& b, const std::string& path, const std::string& key);

void StoneCell(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position);
void StoneBox(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position);
void SlotEquipmentChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                        EquipmentType type);
void SlotArtifactChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position);
void SlotStoneChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position);
// slotIndex is the server's slot number the slot's button passes.
void SlotGemChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position, SlotGem slot,
                  int slotIndex);

}  // namespace WornItemTemplates
