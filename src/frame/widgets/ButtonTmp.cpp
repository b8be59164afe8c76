/*
 * Looks up a button's sprite by type number in a table resource, which must load first.
 */
#include "frame/widgets/ButtonTmp.h"

#include "engine/Resources.h"
#include "frame/widgets/SpriteTable.h"

std::shared_ptr<engine::Sprite> ButtonManeger::LoadSpite(int type) {
    auto table = engine::Resources::Load<SpriteTable>("TableObj/ButtonImg");
    if (!table) return nullptr;
    return table->GetSprite(type);
}
