/*
 * Writes each unit's battle attributes into the frames of a panel. SetBattleData pairs frames with
 * units by position, one list per team, and each frame pairs its text fields with the lines of
 * PointLines in the same way. Both pairings go by index, so the order of the lists in the template
 * decides what appears where.
 */
#include "battle/ui/PanelDebugPoint.h"

#include <cmath>
#include <cstdint>

#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"

namespace {

// Stored in tenths of a percent.
std::string Percent(float stored) { return Utils::FormatFloat(stored / 10.f, 1) + "%"; }

}  // namespace

// The first four are whole numbers, the rest percentages stored in tenths: 255 reads "25.5%". A
// line inserted in the middle shifts the later ones to other text fields.
std::vector<std::string> FrameHeroPoint::PointLines(const HeroBattleInfo& h) {
    return {
        "Hp: " + Utils::FormatThreeDot(HeroBattleInfo::WholeOf(h.m_Hp)),
        "Atk: " + Utils::FormatThreeDot(h.mp_Attack),
        "Arm: " + Utils::FormatThreeDot(h.mp_Armor),
        "Spd: " + Utils::FormatThreeDot(h.mp_Speed),
        "SklDmg: " + Percent(h.mp_SkillDamage),
        "Pre: " + Percent(h.mp_Precision),
        "Blk: " + Percent(h.mp_Block),
        "Crit: " + Percent(h.mp_Crit),
        "CritDmg: " + Percent(h.mp_CritDamage),
        "ArmBrk: " + Percent(h.mp_ArmorBreak),
        "CCImn: " + Percent(h.mp_ControlImmune),
        "Reduce: " + Percent(h.mp_ReduceDamage),
        "Holy: " + Percent(h.mp_HolyDamage),
    };
}

void FrameHeroPoint::SetHero(const HeroBattleInfo& heroInfo) {
    if (m_TextHeroName)
        m_TextHeroName->SetText("Team " + std::to_string(heroInfo.m_TeamId) + " - " +
                                std::to_string(heroInfo.m_BattleSlotIndex));
    const std::vector<std::string> lines = PointLines(heroInfo);
    // The fields set the count: with 15 fields the last two show "_", and with 10 the last three
    // lines are left out.
    for (size_t i = 0; i < m_ListTextPoint.size(); ++i)
        if (m_ListTextPoint[i]) m_ListTextPoint[i]->SetText(i < lines.size() ? lines[i] : "_");
}

void PanelDebugPoint::SetBattleData(const BattleData& battleData) {
    auto fill = [](const std::vector<engine::Ref<engine::SceneObject>>& frames,
                   const std::vector<std::shared_ptr<HeroBattleInfo>>& heroes) {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!frames[i]) continue;
            // The index is tested before the access, as a team may have fewer units than frames.
            // Frames without a unit are hidden, and units beyond the last frame are not shown.
            const bool has = i < heroes.size() && heroes[i];
            frames[i]->SetActive(has);
            if (!has) continue;
            if (auto* frame = frames[i]->Get<FrameHeroPoint>()) frame->SetHero(*heroes[i]);
        }
    };
    fill(m_ListGoPointTeam1, battleData.m_LstHeroInfo_T1);
    fill(m_ListGoPointTeam2, battleData.m_LstHeroInfo_T2);
}

void PanelDebugPoint::ShowPanel() { sceneObject()->SetActive(true); }
void PanelDebugPoint::HidePanel() { sceneObject()->SetActive(false); }
