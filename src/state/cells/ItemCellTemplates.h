#pragma once
// The built-in templates of the item cell, its views and companions, and the builders they share: a
// view's builder fills the node it is given, so the same tree serves as a child of the cell and as a
// template of its own. RegisterAll puts every template in place (the app at start, tests in set-up).
#include <string>

namespace engine {
class TreeBuilder;
}

namespace ItemCellTemplates {

inline constexpr const char* kConsumableUIPath = "Prefabs/ItemInfo/ItemConsumableUI";
inline constexpr const char* kEquipmentUIPath = "Prefabs/ItemInfo/ItemEquipmentUI";
inline constexpr const char* kShardUIPath = "Prefabs/ItemInfo/ItemShardUI";
// Star objects each star row holds.
inline constexpr int kStarCount = 6;

// "Prefabs/ItemInfo/GameItem", "ItemIconClazz", "ItemConsumableUI", "ItemEquipmentUI", "ItemShardUI"
// and "Prefabs/_UI/ItemShowToast".
void RegisterAll();

// Each builder makes node b (whose path from the template root is at, "" for the root) the view: its
// rectangle, the component with every picture, text and object wired, and a button calling its tap.
void BuildConsumableView(engine::TreeBuilder& b, const std::string& at);
void BuildEquipmentView(engine::TreeBuilder& b, const std::string& at);
void BuildGemView(engine::TreeBuilder& b, const std::string& at);
void BuildShardView(engine::TreeBuilder& b, const std::string& at);
void BuildArtifactView(engine::TreeBuilder& b, const std::string& at);
void BuildAvatarView(engine::TreeBuilder& b, const std::string& at);
void BuildAvatarFrameView(engine::TreeBuilder& b, const std::string& at);
void BuildVipExpView(engine::TreeBuilder& b, const std::string& at);
// The hero head of the cell: HeroHeadUI and HeroHeadClickable with frames, icons, level and stars.
void BuildHeroHeadView(engine::TreeBuilder& b, const std::string& at);
// The whole cell: GameItem with all eight views (hidden until an item is set), the action button, the
// done overlay, the description line and the highlight skeleton.
void BuildGameItem(engine::TreeBuilder& b, const std::string& at);
void BuildIconItemClazz(engine::TreeBuilder& b, const std::string& at);

}  // namespace ItemCellTemplates
