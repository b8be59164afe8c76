#pragma once
// The built-in templates of the pet screens: the scene "MonsterScene" and its cards, the pet popup
// with its three tabs, the pet preview, the pet picker with its cell, and the draggable pet head.
namespace PetTemplates {

inline constexpr const char* kSceneLayoutPath = "Prefabs/Misc/MonsterScene";
// A two-state mark (ToggleScript with "On" and "Off"), the page dots and tier marks.
inline constexpr const char* kToggleMarkPath = "Prefabs/Misc/PetToggleMark";

void RegisterAll();

}  // namespace PetTemplates
