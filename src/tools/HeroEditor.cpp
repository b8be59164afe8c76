/*
 * Binds a battle unit's description to a row of SkillEditor components and moves it to and from a
 * text file. The hook calls initData whenever the unit gets a description, which throws away the
 * old editors and makes one entry per skill. Saving copies the edited skills back into the
 * description by index, rebuilds the unit and then writes the JSON; reloading parses the file into
 * a new description and rebuilds the unit from that. Both paths therefore run back into initData,
 * and both rely on mSkills and the description's skill list keeping the same order.
 */
#include "tools/HeroEditor.h"

#include <string>

#include "battle/JSONClass.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillMelee.h"
#include "battle/units/BattleHero.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "frame/base/DevHooks.h"
#include "tools/ExportFolder.h"
#include "tools/SkillEditor.h"

// Looks for an editor on the unit's own object before adding one, so repeated SetHeroInfo calls
// reuse a single editor and its receivers instead of stacking up new ones.
void HeroEditor::RegisterHook() {
    DevHooks::Get().bindHeroEditor = [](BattleHero& hero, const std::shared_ptr<HeroBattleInfo>& info) {
        engine::SceneObject* object = hero.sceneObject();
        HeroEditor* editor = object->Get<HeroEditor>();
        if (!editor) editor = object->Add<HeroEditor>();
        if (editor) editor->initData(info, &hero);
    };
}

// Saving and reloading both take their path from here, which is what lets a reload find the file a
// save wrote. For example, key 12 gives "Heroes/12.txt", while a gene-mixed description is named
// by its weapon gene and ignores the key.
std::optional<std::filesystem::path> HeroEditor::FileOf(const HeroBattleInfo& info) {
    if (info.m_AnimationType == HeroAnimationType::SPINE_MIX_GEN)
        return ExportFolder::PathOf({"GenWeapon", std::to_string(info.genWeapon) + ".txt"});
    return ExportFolder::PathOf({"Heroes", std::to_string(info.m_HeroKey) + ".txt"});
}

void HeroEditor::Awake() {
    // The receivers hold a Ref and test it on each call, so a command that arrives after the
    // editor is destroyed does nothing.
    engine::Ref<HeroEditor> self(this);
    AddReceiver("saveHeroJson", [self](const engine::ReceiverArg&) {
        if (self) self->saveHeroJson();
    });
    AddReceiver("ReloadHeroInfo", [self](const engine::ReceiverArg&) {
        if (self) self->ReloadHeroInfo();
    });
    AddReceiver("addSkill", [self](const engine::ReceiverArg&) {
        if (self) self->addSkill();
    });
    AddReceiver("removeSkill", [self](const engine::ReceiverArg&) {
        if (self) self->removeSkill();
    });
}

// Rebinding starts from nothing: the old editors are destroyed and the list is cleared before the
// new skills are read. A null description leaves the editor unbound, with key 0 and no entries.
void HeroEditor::initData(std::shared_ptr<HeroBattleInfo> info, BattleHero* hero) {
    battleHero = engine::Ref<BattleHero>(hero);
    m_HeroBattleInfo = std::move(info);
    cacheHeroKey = m_HeroBattleInfo ? m_HeroBattleInfo->m_HeroKey : 0;
    for (const engine::Ref<SkillEditor>& editor : mSkills)
        if (editor) engine::Destroy(editor.get());
    mSkills.clear();
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill) return;
    // A null result is stored too, because entry i must stand for skill i. With three skills of
    // which the second is not editable, mSkills holds editor, null, editor.
    for (const std::shared_ptr<BaseSkill>& skill : *m_HeroBattleInfo->m_ListHeroSkill)
        mSkills.emplace_back(addSkill(skill));
}

// Makes the editor component for an existing skill but does not record it; initData puts the
// result into mSkills. Null comes back for a null skill, for a type the editor does not know, or
// when the component cannot be added.
SkillEditor* HeroEditor::addSkill(std::shared_ptr<BaseSkill> mSkill) {
    if (!mSkill) return nullptr;
    if (SkillEditor::TypeOf(mSkill.get()) == SkillEditor::SkillType::NO_IDENTIFY) {
        engine::Debug::Log("HeroEditor: skill of type " + std::to_string(mSkill->m_SkillType) + " of hero " +
                           std::to_string(cacheHeroKey) + " is not editable");
        return nullptr;
    }
    SkillEditor* editor = sceneObject()->Add<SkillEditor>();
    if (editor) editor->initData(std::move(mSkill));
    return editor;
}

// Adds a blank melee skill at the end of both lists, so their sizes stay equal. The editor and the
// description each get their own SkillMelee object here; saveHeroJson later puts the editor's
// skill in place of the description's one.
SkillEditor* HeroEditor::addSkill() {
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill) return nullptr;
    SkillEditor* editor = sceneObject()->Add<SkillEditor>();
    if (!editor) return nullptr;
    editor->initData(std::make_shared<SkillMelee>("", 0));
    mSkills.emplace_back(editor);
    m_HeroBattleInfo->m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("", 0));
    return editor;
}

// Drops the last entry of both lists. Each side is checked on its own, so an empty list or a null
// editor is no obstacle.
void HeroEditor::removeSkill() {
    if (!mSkills.empty()) {
        if (mSkills.back()) engine::Destroy(mSkills.back().get());
        mSkills.pop_back();
    }
    if (m_HeroBattleInfo && m_HeroBattleInfo->m_ListHeroSkill && !m_HeroBattleInfo->m_ListHeroSkill->empty())
        m_HeroBattleInfo->m_ListHeroSkill->pop_back();
}

// All checks, including the one for the path, come before the first skill is replaced, so a
// refused save leaves the description as it was.
bool HeroEditor::saveHeroJson() {
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill) {
        engine::Debug::LogError("HeroEditor: no description to save");
        return false;
    }
    HeroBattleInfo::SkillList& skills = *m_HeroBattleInfo->m_ListHeroSkill;
    engine::Debug::Log(std::to_string(mSkills.size()) + " " + std::to_string(skills.size()));
    // Every skill needs its editor: a description holding a skill that cannot be edited is not saved.
    bool complete = mSkills.size() == skills.size();
    // Equal sizes are not enough, since a skill that cannot be edited still has a null entry; one
    // such entry makes the whole save fail.
    for (const engine::Ref<SkillEditor>& editor : mSkills) complete = complete && editor;
    if (!complete) {
        engine::Debug::LogError("HeroEditor: hero " + std::to_string(cacheHeroKey) +
                                " holds a skill without an editor; not saved");
        return false;
    }
    BattleHero* hero = battleHero.get();
    if (!hero) {
        engine::Debug::LogError("HeroEditor: the unit is gone; not saved");
        return false;
    }
    const std::optional<std::filesystem::path> path = FileOf(*m_HeroBattleInfo);
    if (!path) return false;
    // Must run before SetHeroInfo, because the hook called from there destroys these editors and
    // refills mSkills.
    for (size_t i = 0; i < skills.size(); ++i) skills[i] = mSkills[i]->getSkill();

    // This local pointer keeps the description alive and fixed through the rebuild, during which
    // initData assigns m_HeroBattleInfo again.
    std::shared_ptr<HeroBattleInfo> info = m_HeroBattleInfo;
    hero->SetHeroInfo(info);

    const std::string text = info->ToJSONObject().ToString();
    const bool gene = info->m_AnimationType == HeroAnimationType::SPINE_MIX_GEN;
    const bool written = ExportFolder::WriteText(*path, text);
    engine::Debug::Log(std::string(gene ? "------ Write db gen to file: " : "------ Write db heroes to file: ") +
                       path->string());
    // Gene-mixed descriptions stay out of the hero table. Others are added only when the table
    // reports no spine for their key, and this happens whether or not the write succeeded.
    if (!gene) {
        DbBattleHeroes& table = DbBattleHeroes::GetInstance();
        const bool has = table.IsHeroHasSpine(info->m_HeroKey);
        engine::Debug::Log("IsHeroHasSpine " + std::to_string(info->m_HeroKey) + " " + (has ? "true" : "false"));
        if (!has) table.addHero(info);
    }
    return written;
}

bool HeroEditor::ReloadHeroInfo() {
    // The first current skill is the source of the battle pool handed to the reloaded skills, so a
    // description without one cannot be reloaded.
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill || m_HeroBattleInfo->m_ListHeroSkill->empty() ||
        !m_HeroBattleInfo->m_ListHeroSkill->front()) {
        engine::Debug::LogError("HeroEditor: hero " + std::to_string(cacheHeroKey) +
                                " has no skill to take the battle pool from; not reloaded");
        return false;
    }
    BattleHero* hero = battleHero.get();
    if (!hero) {
        engine::Debug::LogError("HeroEditor: the unit is gone; not reloaded");
        return false;
    }
    DbManager& db = DbManager::GetInstance();
    // The hero tables are loaded here if they are still empty; a non-zero model count skips the
    // load.
    if (db.CountTotalHeroModel() == 0) {
        engine::Debug::Log("load db");
        db.LoadHeroesDb();
        db.LoadDbHeroes();
    }
    if (m_HeroBattleInfo->m_AnimationType == HeroAnimationType::SPINE_MIX_GEN)
        engine::Debug::Log("Reload gen weapon " + std::to_string(m_HeroBattleInfo->genWeapon));
    const std::optional<std::filesystem::path> path = FileOf(*m_HeroBattleInfo);
    if (!path) return false;
    const std::optional<std::string> text = ExportFolder::ReadText(*path);
    if (!text) return false;
    const std::optional<JSONClass> json = JSONClass::Parse(*text);
    if (!json) {
        engine::Debug::LogError("HeroEditor: " + path->string() + " holds no JSON object; not reloaded");
        return false;
    }
    auto info = std::make_shared<HeroBattleInfo>(*json);
    // Slot and team belong to the unit now in battle, so they are carried over from the current
    // description and override whatever the file gave.
    info->m_BattleSlotIndex = m_HeroBattleInfo->m_BattleSlotIndex;
    info->m_TeamId = m_HeroBattleInfo->m_TeamId;
    // The pool has to be set on the new skills before SetHeroInfo hands them to the unit. The
    // local Ref is taken while the old description is still bound.
    const engine::Ref<KvPool> pool = m_HeroBattleInfo->m_ListHeroSkill->front()->m_PoolBattleObject;
    for (const std::shared_ptr<BaseSkill>& skill : *info->m_ListHeroSkill)
        if (skill) skill->m_PoolBattleObject = pool;
    hero->SetHeroInfo(info);
    return true;
}
