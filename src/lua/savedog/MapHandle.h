#pragma once
// Lays a grid of markers over its object's picture: 51 columns by 26 rows, each cell noted in mapDic
// under the key "i_j".
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Template;
}

class MapHandle : public engine::Behaviour {
public:
    static constexpr int kColumns = 50;
    static constexpr int kRows = 25;

    void Start() override;
    static std::string KeyOf(int i, int j) { return std::to_string(i) + "_" + std::to_string(j); }

    // Set in the template.
    std::shared_ptr<const engine::Template> xxx;
    std::map<std::string, int> mapDic;
};
