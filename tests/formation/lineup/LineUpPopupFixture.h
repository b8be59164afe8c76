#pragma once
// The real line-up popup over its built template: the player's heroes in the inventory, the rule and
// the line-up handed in as the caller's own objects, and readers of what a player sees.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "frame/texts/LanguageSources.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "startup/TutorialManager.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

class LineUpPopupFixture : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        StaticData::Reset();
        TutorialManager::GetInstance().Reset();
        // A text with its place holder, as the real one has (the first source holding a key wins).
        auto source = std::make_shared<LanguageSource>();
        source->name = "LineUpTestTexts";
        source->languages = {"English", "Vietnamese"};
        source->terms["MSG_REQUIRE_HERO"] = {"Need {0} hero", "Need {0} hero"};
        LanguageSources::Add(source);
        dbfixture::UseKeyTexts({"LBL_NEXT", "MSG_FULL_HERO_FORMATION", "MSG_HERO_IS_DEATH"});
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        ItemCellTemplates::RegisterAll();
        PopupSkillDetailEnemy::RegisterTemplate();
        FormationTemplates::RegisterAll();
    }
    void TearDown() override {
        StaticData::Reset();
        PlayerInventory::ResetInstance();
        FeedbackFixture::TearDown();
    }

    // An owned hero of the player.
    static std::shared_ptr<HeroModel> Own(int64_t id, HeroFaction faction = HeroFaction::DARK, int level = 10,
                                          int stamina = 5, bool nft = false) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = 1;
        hero->m_SpineKey = static_cast<int>(id);
        hero->m_HeroName = "Hero" + std::to_string(id);
        hero->m_Faction = faction;
        hero->m_Class = HeroClass::MAGE;
        hero->m_Level = level;
        hero->m_Stamina = stamina;
        hero->m_IsHeroNFT = nft;
        hero->genWeapon = 1;
        PlayerInventory::GetInstance().AddHeroModel(hero);
        return hero;
    }
    static std::shared_ptr<HeroesFormation> LineUp(std::vector<std::vector<int64_t>> teams) {
        auto lineUp = std::make_shared<HeroesFormation>();
        for (auto& ids : teams) {
            HeroesTeam team;
            for (size_t i = 0; i < ids.size() && i < 6; ++i) team.m_LineUpHeroID[i] = ids[i];
            lineUp->m_Team.push_back(team);
        }
        return lineUp;
    }
    static std::shared_ptr<HeroesFormationRule> Rule(int teams) {
        auto rule = std::make_shared<HeroesFormationRule>();
        rule->countTeam = teams;
        return rule;
    }
    // Opened and started (the start runs in the next frame, then the end of that frame).
    PopupFormationDynamic* Started(PopupFormationDynamic* popup) {
        RunFrames(2);
        return popup;
    }
    // The player owns every hero of the teams; the popup opened on that line-up and started.
    PopupFormationDynamic* OpenOwning(std::vector<std::vector<int64_t>> teams, int ruleTeams = 1) {
        for (const auto& ids : teams)
            for (int64_t id : ids)
                if (id > 0 && !PlayerInventory::GetInstance().GetHeroModelById(id)) Own(id);
        return Started(
            PopupFormationDynamic::ShowUp(LineUp(std::move(teams)), nullptr, Rule(ruleTeams), nullptr));
    }
    static std::vector<int64_t> Slots(const HeroesFormation& lineUp, int team) {
        return lineUp.m_Team[static_cast<size_t>(team)].m_LineUpHeroID;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }
};
