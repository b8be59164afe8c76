/*
 * Looks up sprites by zero-based index: with three sprites, 2 is valid and 3 gives null.
 */
#include "frame/SpriteTable.h"

#include "engine/Debug.h"

std::shared_ptr<engine::Sprite> SpriteTable::GetSprite(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dictSprite.size()) {
        engine::Debug::LogError("Out of Range List Sprite");
        return nullptr;
    }
    return dictSprite[static_cast<size_t>(index)];
}
