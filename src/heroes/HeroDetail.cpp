/*
 * Builds the label over a hero figure and fills it from a HeroModel. Build lays out the child
 * widgets and binds them by path to the component's references; SetHeroDetail then writes the
 * hero's values and applies the show flags, while SetPercent moves the HP bar alone. A fill also
 * changes the hero itself, since its skill list is rebuilt on the way to deciding the wild mark.
 */
#include "heroes/HeroDetail.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroStars.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/HeroModel.h"

namespace {

template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
    if (!ref) return;
    // A SceneObject is switched directly, a component through the object it sits on.
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        ref->SetActive(on);
    } else {
        ref->sceneObject()->SetActive(on);
    }
}

}  // namespace

void HeroDetail::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<HeroDetail>();
    HeroStars::Build(b, path, {0, 40}, 20);
    ImageChild(b, "Faction", {-70, 12}, {28, 28});
    ImageChild(b, "Wild", {70, 12}, {28, 28});
    TextChild(b, "Level", {-20, 12}, {80, 26}, 18);
    TextChild(b, "Name", {0, -14}, {200, 26}, 20);
    b.Child("Hp", [](engine::TreeBuilder& hp) {
        hp.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -34}, {120, 12}).Add<engine::Slider>();
    });
    // These paths repeat the child names given above, so renaming a child means changing its Ref
    // too; "Stars" is the name HeroStars::Build gives its child.
    b.Ref(&HeroDetail::m_heroStar, path + "Stars")
        .Ref(&HeroDetail::m_faction, path + "Faction")
        .Ref(&HeroDetail::m_Wild, path + "Wild")
        .Ref(&HeroDetail::m_level, path + "Level")
        .Ref(&HeroDetail::m_name, path + "Name")
        .Ref(&HeroDetail::m_slider, path + "Hp");
}

void HeroDetail::SetHeroDetail(HeroModel& hero, bool showHp) {
    sceneObject()->SetActive(true);
    if (m_faction) m_faction->SetSprite(ResourceHelper::LoadFactionSprite(hero.m_Faction, 0));
    if (m_level) m_level->SetText("Lv. " + std::to_string(hero.m_Level));
    if (m_name) m_name->SetText(hero.m_HeroName);
    if (m_heroStar) m_heroStar->SetStarNew(hero.m_Star);
    Show(m_faction, showFaction);
    Show(m_level, showLevel);
    Show(m_heroStar, showHeroStar);
    Show(m_name, showName);
    Show(m_slider, showHp);
    if (m_slider) m_slider->SetValue(static_cast<float>(hero.GetHpPercent()) / 100.0f);

    const DbManager& db = DbManager::GetInstance();
    const std::array<int, 4> genes{hero.genWeapon, hero.genHat, hero.genTail, hero.genEye};
    // A reference, so the clear and the pushes change the hero's own list; m_ListSkillId must not
    // be null.
    std::vector<int>& skills = *hero.m_ListSkillId;
    skills.clear();
    for (int gene : genes) {
        // A gene without a body-part skill row adds nothing.
        if (auto row = db.GetBodyPartskill(gene)) skills.push_back(row->skill_id);
    }
    bool legendary = false;
    for (int skillId : skills) {
        const int gene = db.GetBodyIdSkill(skillId);
        // A skill counts only when the gene it maps back to is one of the hero's four.
        if (std::find(genes.begin(), genes.end(), gene) == genes.end()) continue;
        const std::string* type = db.GetHeroSkillType(gene);
        if (type && HeroModel::SetSkillType(*type) == SkillType::LEGEND) legendary = true;
    }
    Show(m_Wild, hero.m_IsHeroNFT && legendary);
}

// Takes the bar's own scale, not a percentage: the 45 percent that SetHeroDetail divides by 100 is
// 0.45 here.
void HeroDetail::SetPercent(float value) {
    if (m_slider) m_slider->SetValue(value);
}
