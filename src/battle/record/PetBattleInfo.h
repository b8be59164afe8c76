#pragma once
// How a pet is drawn in battle (m_SpineId names its art) and the one skill it performs from slot 6.
// The JSON form is the row of "db_battle_pets":
//   {"pet_id", "spine_id", "name", "jumpout_after_skill", "force_duration_skill", "skill": skill object}
// ("skill" only when the pet has one). A table loader makes one per row with PetBattleInfo(JSONClass).
#include <memory>
#include <string>

#include "battle/JSONClass.h"

class BaseSkill;

class PetBattleInfo {
public:
    PetBattleInfo();
    PetBattleInfo(int petId, int spineId);
    explicit PetBattleInfo(const JSONClass& jsonObject);
    ~PetBattleInfo();
    // Member-wise: a copy shares the skill object (ShallowClone).
    PetBattleInfo(const PetBattleInfo&);
    PetBattleInfo& operator=(const PetBattleInfo&);

    int m_PetId = 0;
    int m_SpineId = 0;
    std::string m_PetName;
    std::shared_ptr<BaseSkill> m_Skill;
    int m_TeamId = -1;
    float m_RageMax = 1000;
    float m_Rage = 500;
    bool m_JumpOutAfterSkill = true;
    float m_ForceDuratinSkill = -1;  // below 0: the default skill time

    std::shared_ptr<PetBattleInfo> ShallowClone() const { return std::make_shared<PetBattleInfo>(*this); }
    void ImportFromJSONObject(const JSONClass& jsonObj);
    JSONClass ToJSONObject() const;
};
