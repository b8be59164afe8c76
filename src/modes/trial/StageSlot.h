#pragma once
// What both trials' stage slots show of their stage: the number, the head of the opponent's first hero
// (kept when the opponent has none) and the defeated mark on every stage but the current one.
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "state/models/HeroModel.h"

namespace StageSlot {

template <class Slot, class Info>
void Fill(Slot& slot, const Info& stage) {
    if (slot.m_GoDeath) slot.m_GoDeath->SetActive(!stage.m_Enable);
    if (slot.m_ImageHead && !stage.m_LstHeroModel.empty() && stage.m_LstHeroModel[0])
        slot.m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(stage.m_LstHeroModel[0]->m_HeroKey));
    if (slot.m_TextStage) slot.m_TextStage->SetText(std::to_string(stage.m_StageId));
}

}  // namespace StageSlot
