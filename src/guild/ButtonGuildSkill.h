#pragma once
// One place of the guild skill board: its icon on (learned or levelled) or off (locked), and for a
// normal skill its level out of the maximum. A tap opens the upgrade popup, or toasts when locked.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/GuildSkillData.h"

namespace engine {
class Image;
class Text;
class TreeBuilder;
}  // namespace engine

class ButtonGuildSkill : public engine::Behaviour {
public:
    static constexpr const char* kAtlas = "GuildSkill";
    static constexpr const char* kLockedToast = "Skill not unlock!!";

    // The button's parts under b, wired from the template root (path ends in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void InitData(const GuildSkillData& data);
    // Loads both icons of the place's icon row and shows exactly one of them.
    void SetImageOnOff(bool isOn, int index);
    void ButtonClick();

    engine::Ref<engine::Image> m_ImageOn;
    engine::Ref<engine::Image> m_ImageOff;
    engine::Ref<engine::Text> m_TextLevel;
    // Empty until the skill list gives the button a record: a locked place.
    std::optional<GuildSkillData> m_GuildSkilLData;
    bool m_IsOn = false;
};
