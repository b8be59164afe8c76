#pragma once
// The labyrinth's heads, cards and popups under "Prefabs/Vuzivadida/".
#include <string>

namespace engine {
class TreeBuilder;
}

namespace MFPopupTemplates {

void RegisterAll();
// The text at path (from the template root) shows the translation of key when the template is made.
void Caption(engine::TreeBuilder& b, const std::string& path, const char* key);
// A child path under at ("" for the root).
std::string Join(const std::string& at, const std::string& name);

}  // namespace MFPopupTemplates
