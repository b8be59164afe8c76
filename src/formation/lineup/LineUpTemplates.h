#pragma once
// The built-in templates of the line-up popup: the popup itself and its picker's hero cell.
namespace LineUpTemplates {

inline constexpr const char* kCellTemplatePath = "Prefabs/Common/CellHeroThumbFormation";

void RegisterAll();

}  // namespace LineUpTemplates
