/*
 * Shows the guild skill board from one server reply. Start requests the status; ProcessKEvent
 * takes the countdown from the reply's first number, turns the rest into records and hands them to
 * the buttons by position. Records mix the reply's levels with the static tables. MainRecord and
 * NormalRecord are also used by the upgrade popup, whose own status request leads back to the same
 * event here.
 */
#include "guild/PopupGuildSkill.h"

#include <string>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "guild/ButtonGuildSkill.h"
#include "guild/GuildTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/models/SkillModel.h"

namespace {

constexpr engine::Vec2 kContentSize{900, 640};
constexpr int kColumns = 4;

// Path of a place below Content, used to build the prefix for ButtonGuildSkill::Build; the child
// itself is created without the "Skills/" part.
std::string ButtonName(int index) { return "Skills/ButtonGuildSkill" + std::to_string(index); }

}  // namespace

PopupGuildSkill* PopupGuildSkill::ShowUp() { return ShowPopup<PopupGuildSkill>(kTemplatePath); }

void PopupGuildSkill::Start() {
    BasePopup::Start();
    // The buttons get no records until the reply to this request arrives.
    if (m_DataSender) m_DataSender->GuildSkillStatus();
}

void PopupGuildSkill::OnDisable() {
    BasePopup::OnDisable();
    Utils::ResetInforHero();
}

void PopupGuildSkill::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_SKILL_STATUS) return;
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that cannot be parsed leaves the countdown and the board as they were.
    if (!v) return;
    const auto& numbers = v->aLong();
    if (m_TextCountDown)
        m_TextCountDown->SetCountdownTime(numbers.empty() ? 0 : static_cast<int>(numbers[0]), kResetPrefix);
    m_ListGuildSkillData = BuildSkillList(numbers);
    ShowSkills();
}

// Looks the row up by index alone, and the level is the caller's, not the table's. The type is set
// before the lookup, so a place without a row still counts as a main skill. Without withCosts, the
// costs keep the values the constructor gave them; the upgrade popup can do that because it hides
// the price of a main skill from level 1 on.
GuildSkillData PopupGuildSkill::MainRecord(int skillIndex, int level, bool withCosts) {
    GuildSkillData record(skillIndex, level);
    record.m_GuildSkillType = GuildSkillType::MAIN;
    const DbManager& db = DbManager::GetInstance();
    if (auto row = db.GetGuildSkillDataByIndex(skillIndex)) {
        record.m_SkillIndex = row->m_SkillIndex;
        if (withCosts) {
            record.m_CostSpirit = row->m_CostSpirit;
            record.m_CostPromotion = row->m_CostPromotion;
        }
        if (auto skill = db.GetSkillByGuildSKillId(row->m_SkillId)) {
            record.m_SkillName = skill->m_SkillName;
            record.m_SkilLDesc = skill->m_SkillDesc;
        }
    }
    return record;
}

// Normal skills have a row per level, so the whole row is returned, its value and cost already
// right for that level.
GuildSkillData PopupGuildSkill::NormalRecord(int skillIndex, int level) {
    if (auto row = DbManager::GetInstance().GetGuildSkillDataByIndexAndLevel(skillIndex, level)) return *row;
    return GuildSkillData(skillIndex, level);
}

std::vector<GuildSkillData> PopupGuildSkill::BuildSkillList(const std::vector<int64_t>& aLong) {
    std::vector<GuildSkillData> list;
    const DbManager& db = DbManager::GetInstance();
    // Starts at 1 because entry 0 is the countdown. A reply of {3600, 5, 2} gives place 0 level 5
    // and place 1 level 2; an empty reply gives an empty list.
    for (size_t k = 1; k < aLong.size(); ++k) {
        const int index = static_cast<int>(k - 1);
        const int level = static_cast<int>(aLong[k]);
        // Tested before the main places, so a locked main place also gets this short record, with
        // no more than its maximum level from the table.
        if (level == GuildSkillData::kLocked) {
            GuildSkillData record(index, GuildSkillData::kLocked);
            if (auto row = db.GetGuildSkillDataByIndex(index)) record.m_SkillMaxLevel = row->m_SkillMaxLevel;
            list.push_back(std::move(record));
        } else if (GuildSkillData::IsMainIndex(index)) {
            list.push_back(MainRecord(index, level, true));
        } else {
            list.push_back(NormalRecord(index, level));
        }
    }
    return list;
}

void PopupGuildSkill::ShowSkills() {
    for (size_t k = 0; k < m_ListButtonGuildSkill.size(); ++k) {
        ButtonGuildSkill* button = m_ListButtonGuildSkill[k].get();
        if (!button) continue;
        // A reply shorter than the board leaves the rest locked.
        button->InitData(k < m_ListGuildSkillData.size()
                             ? m_ListGuildSkillData[k]
                             : GuildSkillData(static_cast<int>(k), GuildSkillData::kLocked));
    }
}

void PopupGuildSkill::TestData() {
    m_ListGuildSkillData.clear();
    const int sampleLevels[] = {1, 10, 15};
    int normal = 0;
    for (int i = 0; i < GuildSkillData::kSkillCount; ++i) {
        GuildSkillData record(i, GuildSkillData::kLocked);
        const bool main = GuildSkillData::IsMainIndex(i);
        record.m_SkillMaxLevel = main ? 0 : 30;
        // The counter moves only when a level is handed out, so the first three normal places get
        // 1, 10 and 15, and the check keeps it inside the array.
        if (!main && normal < 3) record.m_SkillLevel = sampleLevels[normal++];
        m_ListGuildSkillData.push_back(record);
    }
    ShowSkills();
}

void PopupGuildSkill::ButtonHelpClick() { PopupHelp::showYourselfWithKey("help_guild_skill"); }

void PopupGuildSkill::ButtonCloseClick() { ClosePopup(); }

void PopupGuildSkill::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildSkill>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildSkill::m_TextCountDown, "Content/TextCountDown");
            b.Link("Content/Skills", [](engine::SceneObject* skills) {
                auto* popup = skills->FindInParents<PopupGuildSkill>();
                if (!popup) return false;
                // Emptied first, so linking again does not append a second set of buttons.
                popup->m_ListButtonGuildSkill.clear();
                for (int i = 0; i < GuildSkillData::kSkillCount; ++i) {
                    engine::SceneObject* go = skills->FindChild("ButtonGuildSkill" + std::to_string(i));
                    // A missing button still takes up an entry, as null. Skipping it would shift
                    // the later buttons onto the wrong records; ShowSkills passes over the null
                    // instead.
                    popup->m_ListButtonGuildSkill.emplace_back(go ? go->Get<ButtonGuildSkill>() : nullptr);
                }
                return true;
            });
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupGuildSkill::ButtonHelpClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildSkill::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_SKILL");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 290}, {600, 44}, 30);
            c.Child("TextCountDown", [](engine::TreeBuilder& t) {
                Centred(t, {0, 245}, {500, 36});
                t.Add<engine::Text>([](engine::Text& text) {
                     text.SetFontSize(22);
                     text.SetAlignment(engine::TextAnchor::MiddleCenter);
                     text.SetRaycastTarget(false);
                 }).Add<TextCountdown>();
                // The path starts at the popup's root, although this builder stands on the child
                // itself.
                t.Ref(&TextCountdown::m_TextTime, "Content/TextCountDown");
            });
            c.Child("Skills", [](engine::TreeBuilder& s) {
                Centred(s, {0, -30}, {800, 480});
                for (int i = 0; i < GuildSkillData::kSkillCount; ++i) {
                    // Fills the grid row by row. Place 6 is column 2, row 1, so x = -300 + 400 =
                    // 100 and y = 180 - 120 = 60; place 15 ends at 300, -180.
                    const float x = -300.f + 200.f * static_cast<float>(i % kColumns);
                    const float y = 180.f - 120.f * static_cast<float>(i / kColumns);
                    s.Child("ButtonGuildSkill" + std::to_string(i), [i, x, y](engine::TreeBuilder& bt) {
                        Centred(bt, {x, y}, {120, 110});
                        ButtonGuildSkill::Build(bt, "Content/" + ButtonName(i) + "/");
                    });
                }
            });
            GuildTemplates::GlyphButton(c, "ButtonHelp", {-410, 290}, {50, 50}, Faces::kHelp);
            GuildTemplates::GlyphButton(c, "ButtonClose", {420, 290}, {56, 56}, Faces::kClose);
        });
}
