#pragma once
// The guild skill board: sixteen places (normal skills bought with spirit, main skills at 3, 7, 11 and
// 15 learned with promotion stones) read from 836, with the time until the skills reset.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildSkillData.h"

class ButtonGuildSkill;
class TextCountdown;

class PopupGuildSkill : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildSkill";
    static constexpr const char* kResetPrefix = "Time reset: ";

    static PopupGuildSkill* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    // The heroes' details follow the skills, which change their stats.
    void OnDisable() override;
    // 836: the countdown and the board.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // One record per level of the reply (aLong[1 + i] for place i), from the static table.
    static std::vector<GuildSkillData> BuildSkillList(const std::vector<int64_t>& aLong);
    // The record of a main place at that level: the table's costs, the skill model's name and text.
    static GuildSkillData MainRecord(int skillIndex, int level, bool withCosts);
    // The record of a normal place at that level (the table's row; the short record without one).
    static GuildSkillData NormalRecord(int skillIndex, int level);
    // Button k shows record k; buttons past the list show a locked place.
    void ShowSkills();
    // Sample records for layout work.
    void TestData();

    void ButtonHelpClick();
    void ButtonCloseClick();

    std::vector<engine::Ref<ButtonGuildSkill>> m_ListButtonGuildSkill;
    std::vector<GuildSkillData> m_ListGuildSkillData;
    engine::Ref<TextCountdown> m_TextCountDown;
};
