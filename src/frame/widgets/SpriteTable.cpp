/*
 * Hands out sprites by number and teaches the resource system to build such a table from numbered
 * pictures.
 */
#include "frame/widgets/SpriteTable.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

std::shared_ptr<engine::Sprite> SpriteTable::GetSprite(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dictSprite.size()) {
        engine::Debug::LogError("Out of Range List Sprite");
        return nullptr;
    }
    return dictSprite[static_cast<size_t>(index)];
}

void SpriteTable::InstallLoader() {
    // A function-local static is initialised once, so repeated calls add a single loader.
    static const bool installed = [] {
        engine::Resources::AddLoader<SpriteTable>(
            [](const std::string& path) -> std::shared_ptr<SpriteTable> {
                auto table = std::make_shared<SpriteTable>();
                // The list's size is the next number to try: with "/0" and "/1" present it probes
                // "/2", finds nothing and stops at two sprites. A gap in the numbers therefore
                // ends the table.
                while (auto sprite = engine::Resources::Probe<engine::Sprite>(
                           path + "/" + std::to_string(table->dictSprite.size())))
                    table->dictSprite.push_back(std::move(sprite));
                return table->dictSprite.empty() ? nullptr : table;
            });
        return true;
    }();
    (void)installed;
}
