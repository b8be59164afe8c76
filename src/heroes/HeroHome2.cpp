/*
 * Shows one hero as a figure with faction, level, stars and name, and passes a click on the figure
 * to m_HeroHomeClickCb. LoadHero undoes HideHero, but a faction, name or level hidden by its own
 * call stays hidden through later loads.
 */
#include "heroes/HeroHome2.h"

#include "battle/record/HeroBattleInfo.h"
#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroStars.h"
#include "state/models/HeroModel.h"

void HeroHome2::LoadHero(std::shared_ptr<HeroModel> heroModel) {
    m_HeroModel = std::move(heroModel);
    if (m_GroupHero) m_GroupHero->SetActive(true);
    if (!m_HeroModel) return;
    const HeroModel& hero = *m_HeroModel;
    if (CanvasHero* figure = m_CanvasHero.get()) {
        figure->SetHeroInfo(HeroBattleInfo::Convert(hero), true);
        // The figure may keep the callback longer than this object lives, so it captures a Ref it
        // can test instead of a bare this. Model and callback are read at click time, so a click
        // reports the hero loaded last.
        engine::Ref<HeroHome2> self(this);
        figure->SetClickCallback([self] {
            if (self && self->m_HeroHomeClickCb) self->m_HeroHomeClickCb(self->m_HeroModel);
        });
    }
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(hero.m_Faction, 0));
    if (m_TextLevel) m_TextLevel->SetText("Lv." + std::to_string(hero.m_Level));
    if (m_HeroStar) m_HeroStar->SetStarNew(hero.m_Star);
    if (m_TextHeroName) m_TextHeroName->SetText(hero.m_HeroName);
}

void HeroHome2::SetHeroScaleHome(float scale) {
    if (m_CanvasHero) m_CanvasHero->SetScaleTweak(scale);
}

void HeroHome2::HideHero() {
    if (m_GroupHero) m_GroupHero->SetActive(false);
}

void HeroHome2::HideFaction() {
    if (m_ImageFaction) m_ImageFaction->sceneObject()->SetActive(false);
}

void HeroHome2::HideName() {
    if (m_TextHeroName) m_TextHeroName->sceneObject()->SetActive(false);
}

void HeroHome2::HideLevel() {
    if (m_TextLevel) m_TextLevel->sceneObject()->SetActive(false);
}
