#pragma once
// The developer editor a battle unit carries in developer builds: one SkillEditor per editable skill of
// the unit's description, saving the tuned description as a JSON file of the export folder and
// reloading a saved one onto the unit. Both end in a rebuild of the unit, which binds the editor again.
// The commands are also named receivers ("saveHeroJson", "ReloadHeroInfo", "addSkill", "removeSkill").
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class BaseSkill;
class BattleHero;
class HeroBattleInfo;
class SkillEditor;

class HeroEditor : public engine::Behaviour {
public:
    // Fills the developer hook that BattleHero::SetHeroInfo calls: the unit's editor (added on first
    // use) is bound to the new description.
    static void RegisterHook();
    // The file a description is saved to and reloaded from: "Heroes/<key>.txt", or for a gene-mixed
    // cat "GenWeapon/<weapon gene>.txt", under the export folder.
    static std::optional<std::filesystem::path> FileOf(const HeroBattleInfo& info);

    engine::Ref<BattleHero> battleHero;
    std::shared_ptr<HeroBattleInfo> m_HeroBattleInfo;
    int cacheHeroKey = 0;
    // Parallel to the description's skills; null for a skill that is not editable.
    std::vector<engine::Ref<SkillEditor>> mSkills;

    void Awake() override;

    void initData(std::shared_ptr<HeroBattleInfo> info, BattleHero* hero);
    SkillEditor* addSkill(std::shared_ptr<BaseSkill> mSkill);
    SkillEditor* addSkill();
    void removeSkill();
    // False (logged, nothing changed) when a skill has no editor or the unit is gone; a failing write
    // comes after the rebuild and also gives false.
    bool saveHeroJson();
    // False (logged, nothing changed) without a current skill, a readable file or a unit.
    bool ReloadHeroInfo();
};
