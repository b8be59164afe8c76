#pragma once
// The artifact and amulet pickers of the tool equipment tab and its saved slots: released artifacts
// only, amulets up to id 10 with one effect line chosen; each hands the choice to its caller.
#include <cstdint>
#include <functional>
#include <memory>

class HeroStoneModel;
class ItemArtifact;

namespace ToolEquipmentPickers {

struct AmuletChoice {
    std::shared_ptr<HeroStoneModel> amulet;
    int effect = -1;  // the group of the chosen line in the amulet's effects
    int index = -1;   // the line's place in that group
};

// Opens the artifact picker over the released artifacts; the artifact used there (logged with the hero
// id) goes to picked.
void PickArtifact(int64_t heroId, std::function<void(const std::shared_ptr<ItemArtifact>&)> picked);
// Opens the amulet picker; the use button logs the choice, hands it to picked and closes the picker.
void PickAmulet(std::function<void(const AmuletChoice&)> picked);

}  // namespace ToolEquipmentPickers
