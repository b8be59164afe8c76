#pragma once
// An asset of numbered sprites (button skins, rank frames) that screens pick by index.
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

class SpriteTable {
public:
    // The sprite at index; outside the list: the error "Out of Range List Sprite" and null.
    std::shared_ptr<engine::Sprite> GetSprite(int index) const;

    std::vector<std::shared_ptr<engine::Sprite>> dictSprite;
};
