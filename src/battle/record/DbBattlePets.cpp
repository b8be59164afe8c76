/*
 * Builds the built-in pet table from constant rows and serves copies of its entries. The
 * constructor runs InitDb, which makes the three skills first and then the pets that point at
 * them. GetInstance creates the table on demand and arranges for its release at engine shutdown.
 */
#include "battle/record/DbBattlePets.h"

#include <array>
#include <string>

#include "battle/record/PetBattleInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace {

// Returned by reference so that GetInstance can fill the pointer and ResetInstance can empty it.
std::unique_ptr<DbBattlePets>& Instance() {
    static std::unique_ptr<DbBattlePets> instance;
    return instance;
}

constexpr const char* kPetArtRoot = "_Pack/PetKestrow/";

// One cast effect. The path is relative to kPetArtRoot, whereas the sound path is given in full.
struct PetEffectRow {
    const char* path;
    const char* animation;
    float delay;
    float offsetX, offsetY;
    float scale;
    const char* sound;
};

// The two cast effects (cut-scene, then the hit) of the three built-in pet skills A, B and C.
constexpr std::array<std::array<PetEffectRow, 2>, 3> kPetSkills = {{
    {{{"Pet_4/CutScene/Cutscene_4", "Idle", 0, -1, 2, 0.6f, "_Pack/Sounds/1quat"},
      {"Pet_4/Skill/Skill_4", "Hit", 1, -1.5f, 0, 0.6f, "_Pack/Sounds/1chemm"}}},
    {{{"Pet_5/CutScene/Cutscene_5", "Idle", 0, -1, 2, 0.6f, "_Pack/Sounds/1quat"},
      {"Pet_5/Skill/Skill_5", "Cast", 2, 2.3f, -0.9f, 0.8f, "_Pack/Sounds/1bomb"}}},
    {{{"Pet_6/CutScene/Cutscene_6", "Idle", 0, -1, 2, 0.6f, "_Pack/Sounds/1quat"},
      {"Pet_6/Skill/Skill_6", "cutsceen2", 2, 0.5f, -0.3f, 0.6f, "_Pack/Sounds/1set"}}},
}};

struct PetRow {
    int petId;
    int spineId;
    const char* name;
    // InitDb uses this unchecked, so it must stay below kPetSkills.size(), that is 0 to 2 now.
    int skill;  // index into kPetSkills
};

constexpr std::array kPets = {
    PetRow{1, 1, "Bách Độc Xa", 0},
    PetRow{2, 2, "", 1},
    PetRow{3, 3, "", 2},
    PetRow{4, 4, "", 0},
    PetRow{5, 5, "", 1},
    PetRow{6, 6, "", 2},
    PetRow{7, 7, "", 2},
};

constexpr int kPetEffectLayerOffset = 9999;

std::shared_ptr<BaseSkill> MakePetSkill(const std::array<PetEffectRow, 2>& effects) {
    auto skill = std::make_shared<SkillAoe>("", 0, false, false);
    for (const PetEffectRow& row : effects) {
        // The root and row path are joined here, giving for example
        // "_Pack/PetKestrow/Pet_4/Skill/Skill_4". Rows are added in array order, cut-scene first.
        skill->AddCastEffect(std::make_shared<EffectInfo>(
            std::string(kPetArtRoot) + row.path, "", "", row.animation, kPetEffectLayerOffset,
            engine::Vec2{row.offsetX, row.offsetY}, row.delay, row.scale, false, row.sound));
    }
    // Set for the skill as a whole, apart from each row's own delay.
    skill->m_DelayBattleEffect = 2;
    return skill;
}

}  // namespace

DbBattlePets& DbBattlePets::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        // The static initializer runs once per process, so a table made again after ResetInstance
        // does not register a second hook.
        static const bool registered = [] {
            engine::RegisterShutdownHook([] { ResetInstance(); });
            return true;
        }();
        (void)registered;
        instance = std::make_unique<DbBattlePets>();
    }
    return *instance;
}

// Any list set by a loader goes too; the next GetInstance starts from the built-in entries.
void DbBattlePets::ResetInstance() { Instance().reset(); }

DbBattlePets::DbBattlePets() { InitDb(); }

void DbBattlePets::InitDb() {
    std::array<std::shared_ptr<BaseSkill>, kPetSkills.size()> skills;
    for (size_t i = 0; i < kPetSkills.size(); ++i) skills[i] = MakePetSkill(kPetSkills[i]);
    // Clearing first keeps a repeated call from doubling the entries, and it also discards a
    // loaded list.
    m_LstPetInfo.clear();
    for (const PetRow& row : kPets) {
        auto pet = std::make_shared<PetBattleInfo>(row.petId, row.spineId);
        pet->m_PetName = row.name;
        // Pets with the same index share one skill object: pets 1 and 4 both hold skill 0, so a
        // change made through one shows in the other.
        pet->m_Skill = skills[static_cast<size_t>(row.skill)];
        m_LstPetInfo.push_back(std::move(pet));
    }
}

std::shared_ptr<PetBattleInfo> DbBattlePets::GetPetInfo(int petId, bool warningIfNoSpine) const {
    for (const auto& pet : m_LstPetInfo) {
        if (pet && pet->m_PetId == petId) return pet->ShallowClone();
    }
    // The flag decides only whether the miss is logged; the result is null in both cases.
    if (warningIfNoSpine) engine::Debug::LogError("---- Found no spine for Pet :" + std::to_string(petId));
    return nullptr;
}
