#pragma once
// The paths of every registered template, for checks that walk all of them (the registry itself stays
// private to Template.cpp).
#include <string>
#include <vector>

namespace engine {

// In path order.
std::vector<std::string> RegisteredTemplatePaths();

}  // namespace engine
