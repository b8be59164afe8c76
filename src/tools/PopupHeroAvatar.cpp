/*
 * Shows one battle test record's picture and hides again on close. Init draws from the model copy
 * of PopupHeroStat::ModelOf, then setStar takes a fresh one for the skills. A null record leaves
 * the old picture standing.
 */
#include "tools/PopupHeroAvatar.h"

#include "battle/record/HeroBattleInfo.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "heroes/CanvasHero.h"
#include "heroes/PartCatUtilNew.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/PopupHeroStat.h"

void PopupHeroAvatar::Init(std::shared_ptr<BattleHeroTest> hero) {
    mHero = std::move(hero);
    if (!mHero) return;
    auto model = PopupHeroStat::ModelOf(*mHero);
    // Written into the copy first, so head and figure both receive the record's values.
    model->m_Star = mHero->star;
    model->m_Tier = mHero->tier;
    if (iconHero) iconHero->SetSprite(PartCatUtilNew::Instance().GetCatHeadSprite(*model));
    if (labelName) labelName->SetText(PopupHeroStat::Label(*mHero, model->m_HeroName, " "));
    if (m_CanvasHero) m_CanvasHero->SetHeroInfo(HeroBattleInfo::Convert(*model), true);
    setStar();
}

void PopupHeroAvatar::setStar() {
    if (mHero) PopupHeroStat::ShowSkills(m_LstSkillButton, layoutGrp, *PopupHeroStat::ModelOf(*mHero));
}

void PopupHeroAvatar::OnClose() { sceneObject()->SetActive(false); }
