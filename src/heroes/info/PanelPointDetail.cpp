/*
 * Shows a hero's thirteen stats in a panel that starts hidden. BuildPanel lays out one caption and
 * one value text per row of kRows and links each value text into m_TextPoints by row index.
 * LoadHeroPoint later fills those texts by the same index, so the row order and the two value
 * arrays must stay in step.
 */
#include "heroes/info/PanelPointDetail.h"

#include <cstdio>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "shop/store/StoreTemplates.h"
#include "state/models/HeroModel.h"

namespace {

// One row per stat, in the order of m_TextPoints.
struct StatRow {
    // Suffix of the row's object names, so it must be unique: "Hp" gives LabelHp and TextHp.
    const char* name;
    const char* label;
};
// Too many rows fail to compile, but one too few leaves a null name, from which BuildPanel would
// construct a std::string.
constexpr std::array<StatRow, PanelPointDetail::kStatCount> kRows{{
    {"Attack", "LBL_ATTACK"},
    {"Hp", "LBL_BLOOD"},
    {"Armor", "LBL_DEFENCE"},
    {"Speed", "LBL_SPEED"},
    {"SkillDamage", "LBL_SKILL_DAMAGE"},
    {"Precision", "LBL_EXACTLY"},
    {"Block", "LBL_BLOCK"},
    {"Crit", "LBL_CRITICAL"},
    {"CritDamage", "LBL_CRITICAL_DAMAGE"},
    {"ArmorBreak", "LBL_DEFENSE_3"},
    {"ControlImmune", "LBL_IMMUNITY_AGAINST"},
    {"ReduceDamage", "LBL_REDUCTION_DAMAGE"},
    {"HolyDamage", "LBL_TRUE_DAMAGE"},
}};

// A stored 125 becomes "12.5%".
std::string Tenths(float stored) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(stored) / 10.0);
    return buffer;
}

}  // namespace

void PanelPointDetail::LoadHeroPoint(const HeroModel& model) {
    const std::array<float, kStatCount - 4> tenths{
        model.mp_SkillDamage,   model.mp_Precision,    model.mp_Block,
        model.mp_Crit,          model.mp_CritDamage,   model.mp_ArmorBreak,
        model.mp_ControlImmune, model.mp_ReduceDamage, model.mp_HolyDamage};
    const std::array<int64_t, 4> whole{model.mp_Attack, model.mp_Hp, model.mp_Armor, model.mp_Speed};
    // Indexes 0 to 3 read whole and the rest read tenths shifted by four: i = 4 takes tenths[0],
    // skill damage, and i = 12 takes tenths[8], holy damage.
    for (size_t i = 0; i < kStatCount; ++i) {
        if (!m_TextPoints[i]) continue;
        m_TextPoints[i]->SetText(i < whole.size() ? std::to_string(whole[i])
                                                  : Tenths(tenths[i - whole.size()]));
    }
}

void PanelPointDetail::ButtonCloseClick() { sceneObject()->SetActive(false); }

void PanelPointDetail::BuildPanel(engine::TreeBuilder& b, const std::string& at) {
    using namespace DialogTemplates;
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    const std::string name = at.substr(at.rfind('/') + 1);
    b.Child(name, [&](engine::TreeBuilder& p) {
        Centred(p, {0, 0}, {620, 560});
        p.Active(false);
        p.Add<engine::Image>().Add<PanelPointDetail>();
        for (size_t i = 0; i < kStatCount; ++i) {
            // Rows run from y = 240 down to 240 - 38 * 12 = -216, inside the panel's half height
            // of 280.
            const float y = 240.f - 38.f * static_cast<float>(i);
            const std::string row = kRows[i].name;
            TextChild(p, "Label" + row, {-120, y}, {320, 34}, 22);
            TextChild(p, "Text" + row, {180, y}, {200, 34}, 22);
            StoreTemplates::Caption(p, at + "/Label" + row, kRows[i].label);
            // i is captured by value because the loop variable is gone if the link runs later.
            p.Link(at + "/Text" + row, [self = p.object(), i](engine::SceneObject* target) {
                auto* panel = self->Get<PanelPointDetail>();
                auto* text = target->Get<engine::Text>();
                if (!panel || !text) return false;
                panel->m_TextPoints[i] = engine::Ref<engine::Text>(text);
                return true;
            });
        }
        ButtonChild(p, "ButtonClose", {280, 250}, {48, 48});
        FrameTemplates::BindClick(p, at + "/ButtonClose", &PanelPointDetail::ButtonCloseClick);
    });
}
