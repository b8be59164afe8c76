#pragma once
// One row of the static feature-configuration table: screens show or hide a feature by isOpen.
#include <string>
#include <utility>

class ConfigFunction {
public:
    ConfigFunction() = default;
    ConfigFunction(int id_, std::string name_, int isOpen_)
        : id(id_), name(std::move(name_)), isOpen(isOpen_) {}

    int id = -1;
    std::string name;
    int isOpen = -1;
};
