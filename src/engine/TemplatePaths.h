#pragma once
// The paths of every registered template and the names of every registered scene, for checks that walk
// all of them (the registries themselves stay private to Template.cpp and SceneManager.cpp).
#include <string>
#include <vector>

namespace engine {

// In path order.
std::vector<std::string> RegisteredTemplatePaths();
// In name order.
std::vector<std::string> RegisteredSceneNames();

}  // namespace engine
