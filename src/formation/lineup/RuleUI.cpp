/*
 * Switches the marks of one hero cell to match the hero's rule verdicts. SetRuleShowCondition
 * hides every mark first and then shows those that apply, so a cell reused for another hero keeps
 * no mark of the earlier one.
 */
#include "formation/lineup/RuleUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "formation/lineup/HeroRuleModel.h"
#include "state/models/HeroModel.h"

namespace {

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void RuleUI::HideAll() {
    // The reference is tested before sceneObject() is called on it; Show only guards against a
    // null object.
    Show(m_ImgFaction ? m_ImgFaction->sceneObject() : nullptr, false);
    Show(m_ImgClass ? m_ImgClass->sceneObject() : nullptr, false);
    Show(m_GoHero.get(), false);
    Show(m_GoSupport.get(), false);
    Show(m_GoNotAuthorized.get(), false);
}

void RuleUI::SetRuleShowCondition(const HeroRuleModel& hero) {
    HideAll();
    sceneObject()->SetActive(true);
    if (hero.IsBan()) {
        Show(m_GoNotAuthorized.get(), true);
        // Several verdicts can refuse the same hero, and then their marks show together.
        for (const auto& [type, verdict] : hero.infoRule) {
            if (verdict != HeroRuleModel::VERDICT_NOT_AUTHORIZED) continue;
            if (type == HeroRuleModel::RULE_HEROES) {
                Show(m_GoHero.get(), true);
            } else if (type == HeroRuleModel::RULE_CLASS && m_ImgClass) {
                // Without a hero model the image is still shown, with the sprite it already had.
                if (hero.m_HeroModel)
                    m_ImgClass->SetSprite(ResourceHelper::LoadClassSprite(hero.m_HeroModel->m_Class));
                Show(m_ImgClass->sceneObject(), true);
            } else if (type == HeroRuleModel::RULE_FACTION && m_ImgFaction) {
                if (hero.m_HeroModel)
                    m_ImgFaction->SetSprite(
                        ResourceHelper::LoadFactionSprite(hero.m_HeroModel->m_Faction, 0));
                Show(m_ImgFaction->sceneObject(), true);
            }
        }
    }
    // This does not depend on the ban, so a banned support hero shows both marks.
    if (hero.IsSP()) Show(m_GoSupport.get(), true);
}
