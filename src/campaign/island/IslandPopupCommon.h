#pragma once
// What the home island's popups share: the row rule of the level tables, the price line with its red
// numbers and ready flag, the level text, the upgrade effect and the building titles.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BasePopup;
class CelestialModel;

namespace IslandPopupCommon {

inline constexpr const char* kTemplateFolder = "Prefabs/CelestialIsland/";
inline constexpr const char* kLackColor = "#E4614B";
inline constexpr const char* kAtlas = "CloudVillage";
inline constexpr const char* kUpgradeSkeleton = "Spine/Misc2/Upgrade_item1";
inline constexpr const char* kUpgradeAnimation = "Cast";
inline constexpr const char* kUpgradeSound = "_Sfx/upgrade_big";

// Row index of a table, or null: for a thing at level L the next step is Row(L), its yield Row(L - 1).
template <class T>
std::shared_ptr<T> Row(const std::vector<std::shared_ptr<T>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)];
}

// The translation of a text key, and a text in lower case.
std::string Tr(const char* key);
std::string Lower(std::string text);

// "Lv." and the level.
std::string LevelText(int level);

// Fills the gold and Stone of Void numbers of a price, red where the player has less; clears ready
// (and sets the lacking flags given) when anything lacks. formatStone: the stone also through FormatK.
void ShowPrice(engine::Text* gold, engine::Text* stone, int64_t reqGold, int64_t reqStone, bool formatStone,
               bool& ready, bool* lackGold = nullptr, bool* lackStone = nullptr);

// Shows or hides an object behind a reference.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool on);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

// Both icons from the island atlas, at native size times percent.
void SetIcons(engine::Image* curr, engine::Image* next, const std::string& sprite, float percent);

// The upgrade effect loaded into the two skeleton widgets, when a popup starts.
void LoadUpgradeEffect(const engine::Ref<engine::SceneObject>& spine1,
                       const engine::Ref<engine::SceneObject>& spine2);
// Both skeletons shown, each playing "Cast" once (they hide at its end), and the sound, after an
// upgrade reply.
void PlayUpgradeEffect(const engine::Ref<engine::SceneObject>& spine1,
                       const engine::Ref<engine::SceneObject>& spine2);
// True for the first island popup that takes a given upgrade reply: that one applies its rewards, so a
// reply is rewarded once however many popups are open, and also when none of them shows its record.
bool TakeRewardsOf(const std::vector<uint8_t>* data);

// The island model of the session, made when missing.
CelestialModel& Island();

// The reward list of a reply from position `from` on, added to the inventory.
void ApplyRewards(const std::vector<int64_t>& longs, size_t from);

// The reply's long list; empty when it does not read.
std::vector<int64_t> Longs(const std::vector<uint8_t>* data);

// Redraws the island when its scene is open.
void RefreshIsland();

}  // namespace IslandPopupCommon

class BuildingModel;

namespace IslandPopupCommon {

// One technology line of the research or military house panel: its level, its requirement line (the
// maximum text, or the house level it needs with the upgrade button hidden) and its yield.
struct TechLine {
    engine::Text* level = nullptr;
    engine::Text* requirement = nullptr;
    engine::SceneObject* upgradeButton = nullptr;
    engine::Text* info = nullptr;
};
void FillTechLine(const BuildingModel& house, int typeTech, const TechLine& line,
                  const std::string& maxLevelText);

// Opens the upgrade popup in technology mode for the house's technology, refilling fill with the
// building it reports after an upgrade.
void OpenTechUpgrade(std::shared_ptr<BuildingModel> house, int typeTech,
                     std::function<void(std::shared_ptr<BuildingModel>)> refill);

}  // namespace IslandPopupCommon
