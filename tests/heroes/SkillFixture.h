/*
 * Fills the static lists that link a gene to a skill, and makes a hero wearing four of those
 * genes. A skill is found in two steps: the body-part row turns the gene into a skill id, and the
 * skill row turns that id into a name and description. Rows are appended to the shared DbManager,
 * so a second call on the same data would list everything twice.
 */
#pragma once
// Static rows for a hero's four skill genes: weapon 10 (legend, mage), hat 20, tail 30, eye 40, with
// skills 110, 120, 130, 140; skill 150 belongs to gene 50, which no test hero wears.
#include <memory>
#include <string>

#include "content/DbManager.h"
#include "heroes/PartCat.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/HeroModel.h"
#include "state/models/SkillModel.h"

namespace skillfixture {

inline void PutSkillRows() {
    auto& db = DbManager::GetInstance();
    struct Gene {
        int gene;
        const char* part;
        const char* type;
        const char* clazz;
        int skill;
    };
    // Types and classes are spelled with mixed capitals on purpose for readers that must ignore
    // case, as in "Legend" and "legend". "strange" is no known type and reads as normal, and
    // "Priest" stands for the support class.
    for (const Gene& g :
         {Gene{10, "weapon", "Legend", "Mage", 110}, Gene{20, "hat", "normal", "warrior", 120},
          Gene{30, "tail", "normal", "Priest", 130}, Gene{40, "eye", "strange", "ranger", 140},
          Gene{50, "ear", "legend", "assassin", 150}}) {
        PartCat part(g.gene, g.part);
        part.mType = g.type;
        part.mClass = g.clazz;
        db.lstGenAll.push_back(part);
        auto row = std::make_shared<BodyPartSkillModel>();
        row->body_id = g.gene;
        row->skill_id = g.skill;
        db.m_ListBodyPartSkill.push_back(row);
        auto skill = std::make_shared<SkillModel>(g.skill, "Skill " + std::to_string(g.skill),
                                                  "does " + std::to_string(g.skill));
        // The icon id equals the skill id, so an expected icon can be worked out from the skill
        // alone.
        skill->m_IconId = g.skill;
        db.m_ListSkillModel.push_back(skill);
    }
}

// Only the key, the name and the four genes are set. Star, tier and stats keep the model's
// defaults, so a test that depends on them sets them itself.
inline std::shared_ptr<HeroModel> Hero() {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 7;
    hero->m_HeroName = "Mina";
    hero->genWeapon = 10;
    hero->genHat = 20;
    hero->genTail = 30;
    hero->genEye = 40;
    return hero;
}

}  // namespace skillfixture
