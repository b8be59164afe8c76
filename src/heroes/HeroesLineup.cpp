/*
 * Fills two kinds of team strip. HeroesLineup reuses the heads already in its list and only
 * switches or refills them, while LineUp destroys its heads and builds new ones from a template at
 * each set-up. In both, a hero whose genWeapon is below 1 is not shown openly: the first strip
 * gives it a hidden head, the second leaves it out.
 */
#include "heroes/HeroesLineup.h"

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

void HeroesLineup::SetLineup(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel, bool showHpBar,
                             bool /*hideEmptyHero*/) {
    // The heads set the count: with 5 heads and 3 heroes the last two switch off, and a sixth hero
    // would not appear.
    for (size_t i = 0; i < m_LstGoHeroHead.size(); ++i) {
        HeroHeadClickable* head = m_LstGoHeroHead[i].get();
        if (!head) continue;
        if (i >= lstHeroModel.size()) {
            head->sceneObject()->SetActive(false);
            continue;
        }
        head->sceneObject()->SetActive(true);
        const auto& hero = lstHeroModel[i];
        if (!hero || hero->genWeapon < 1) {
            if (head->m_HeroHeadUI) head->m_HeroHeadUI->SetHeroSecret();
            // Written to the shared model, so every other holder of this hero sees the 5 too.
            if (hero) hero->m_Star = 5;
            continue;
        }
        head->SetHeroModel(hero, showHpBar);
    }
}

void HeroesLineup::SetEmpty() {
    for (auto& head : m_LstGoHeroHead)
        if (head) head->sceneObject()->SetActive(false);
}

void HeroesLineup::SetLineUpSecret() {
    for (auto& head : m_LstGoHeroHead) {
        if (!head) continue;
        head->sceneObject()->SetActive(true);
        if (head->m_HeroHeadUI) head->m_HeroHeadUI->SetHeroSecret();
    }
}

void LineUp::SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHero, std::shared_ptr<PetModel> petmodel,
                   bool /*showHp*/, bool secret) {
    // Removed at once, because the new heads reuse the names Head0, Head1 and so on.
    for (auto& head : m_Heads)
        if (head) engine::DestroyImmediate(head.get());
    m_Heads.clear();
    if (petmodel && m_PetHeadUI) m_PetHeadUI->SetPetId(petmodel->m_PetId, 1);
    auto headTemplate = engine::Resources::LoadTemplate(kHeadTemplatePath);
    // The old heads are gone by now, and the sample head keeps its state.
    if (!headTemplate) return;
    int shown = 0;
    for (const auto& hero : lstHero) {
        if (!hero || hero->genWeapon < 1) continue;
        // Only placed heroes count. From {A, null, B, C, D} the front row gets A, B and C, and D
        // goes to the back as Head3.
        engine::SceneObject* row = shown < kFrontRow ? tf_front.get() : tf_back.get();
        ++shown;
        engine::SceneObject* copy = engine::Instantiate(headTemplate, row);
        if (!copy) continue;
        // Named by place in the line-up, so each head has its own path.
        copy->SetName("Head" + std::to_string(shown - 1));
        m_Heads.emplace_back(copy);
        auto* head = copy->Get<HeroHeadClickable>();
        // A secret head gets no click callback, so it cannot open the hero's sheet.
        if (head && secret) {
            if (head->m_HeroHeadUI) head->m_HeroHeadUI->SetHeroSecret();
        } else if (head) {
            head->SetHeroModel(hero, false);
            // The callback keeps only the key, so the hero is looked up afresh at each click and
            // is not held alive by the head.
            const int64_t heroKey = hero->m_HeroKey;
            head->SetClickCallback([heroKey](HeroHeadClickable*) {
                if (auto max = DbManager::GetInstance().GetHeroMaxModelCopy(heroKey))
                    PopupHeroBriefInfo::ShowUp(max);
            });
        }
        copy->SetActive(true);
    }
    if (m_headUI) m_headUI->sceneObject()->SetActive(false);
}

void LineUp::RegisterTemplate() {
    engine::Templates::Register(kHeadTemplatePath, [](engine::TreeBuilder& b) {
        // A head of the cell's size: the row's layout places it beside the others.
        DialogTemplates::Centred(b, {0, 0}, {100, 100});
        ItemCellTemplates::BuildHeroHeadView(b, "");
    });
}
