/*
 * Shows a rank by building the sprite name from its number, so level 3 loads "tarven_rank_3".
 */
#include "shop/tavern/TarvenQuestStar.h"

#include <string>

#include "engine/Image.h"
#include "frame/utils/UtilsScene.h"

void TarvenQuestStar::SetQuestStar(int level) {
    m_Level = level;
    if (m_ImageBackground)
        m_ImageBackground->SetSprite(Utils::LoadSprite(kAtlas, kRankPrefix + std::to_string(level)));
}
