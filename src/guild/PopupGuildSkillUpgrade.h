#pragma once
// One guild skill with its upgrade: a normal skill's current and next bonus and its spirit price (or
// its maximum), a main skill's promotion-stone price while it is not learned.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildSkillData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AutoWarningResource;
class SpineObject;

class PopupGuildSkillUpgrade : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildSkillUpgrade";
    static constexpr float kBlockSeconds = 0.6f;

    static PopupGuildSkillUpgrade* ShowUp(const GuildSkillData& data);
    static void RegisterTemplate();

    void Init(const GuildSkillData& data);
    // 837 and 838: the reward, the record at its new level, the cast effect and a fresh 836.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void UpgradeNormalSkill();
    void UpgradeMainSkill();
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_TextSkillName;
    engine::Ref<engine::Text> m_TextSkillLevel;
    engine::Ref<engine::Image> m_ImageSkill;
    engine::Ref<engine::Text> m_TextSkillDesc;
    engine::Ref<engine::Text> m_TextCurrentSkillValue;
    engine::Ref<engine::Text> m_TextNextSkillValue;
    engine::Ref<engine::Text> m_TextValueMainSkill;
    engine::Ref<engine::Text> m_TextValueMaxLevel;
    engine::Ref<engine::SceneObject> m_BoxButtonAndField;
    engine::Ref<engine::SceneObject> m_BoxNormalSkill;
    engine::Ref<engine::SceneObject> m_BoxMainSkill;
    engine::Ref<engine::SceneObject> m_BoxMaxLevel;
    engine::Ref<engine::Image> m_ImageCostType;
    engine::Ref<engine::Text> m_TextCostUpgrade;
    engine::Ref<SpineObject> m_SpineUpgrade;
    engine::Ref<AutoWarningResource> m_AutoWarningResources;
    engine::Ref<engine::Button> m_ButtonUpgrade;
    GuildSkillData m_GuildSkillData;

private:
    void SetNameAndSprite(const GuildSkillData& data);
    void InitMain(const GuildSkillData& data);
    void InitNormal(const GuildSkillData& data);
    void OnUpgraded(int eventId, const engine::Bytes* data);
};
