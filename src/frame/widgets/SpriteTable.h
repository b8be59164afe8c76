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

    // Lets Resources::Load<SpriteTable>(path) read a table from pictures: the sprites at path + "/0",
    // "/1", ... up to the first missing one; nothing when there is no "/0". Installed once.
    static void InstallLoader();

    std::vector<std::shared_ptr<engine::Sprite>> dictSprite;
};
