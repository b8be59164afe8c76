#pragma once
// What the breakthrough and enable panels do alike with their row of hero material slots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class HeroMaterialSlot;
class HeroModel;
class ItemModel;

namespace HeroMaterialPanels {

using Slots = std::vector<engine::Ref<HeroMaterialSlot>>;

// Slot indexes from firstIndex in list order, and each slot's delegate.
void NumberSlots(const Slots& slots, int firstIndex, std::function<std::vector<int64_t>(int)> delegate);
// The material ids of every slot but the one of that index, then the hero's id (when there is one).
std::vector<int64_t> IdsOutsideSlot(const Slots& slots, int slotIndexNotCountIn, const HeroModel* hero);
// The ids of the visible slots into ids; false, with a log line per slot, when any is not met.
bool CollectMetSlots(const Slots& slots, std::vector<int64_t>& ids);
// Takes the visible slots' heroes and the hero out of the inventory; what they wore, back in the bag.
std::vector<std::shared_ptr<ItemModel>> DeleteMaterialHeroes(const Slots& slots, const HeroModel* hero);
// The inventory's heroes, sorted, of the faction, neither locked nor the hero itself.
std::vector<std::shared_ptr<HeroModel>> FillableHeroes(const HeroModel& hero);
// The heroes of list the slot's requirement takes (its key, else its star and faction).
std::vector<std::shared_ptr<HeroModel>> FitSlot(const HeroMaterialSlot& slot,
                                                const std::vector<std::shared_ptr<HeroModel>>& list);
// The template at path instantiated under parent (the top canvas when null); null when missing.
engine::SceneObject* InstantiatePanel(const char* path, engine::SceneObject* parent);
// A row of count slots "Slot1".."SlotN" side by side in a child named at (its path from the root).
void BuildSlotRow(engine::TreeBuilder& parent, const std::string& at, int count);

}  // namespace HeroMaterialPanels
