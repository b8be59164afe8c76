#pragma once
// The VIP benefit pages: one VIP level of the static VIP table at a time, its one-time and daily
// rewards and the seven benefit lines, with arrows between the levels.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine
class BenefitObject;

class PanelBenefit : public engine::Behaviour {
public:
    static constexpr const char* kValueColor = "#9B492A";

    // Level 0 shows the page of level 1, a level past the table the last page (an entry point of the
    // Lua layer).
    void InitPanel(int levelVIP);
    void FillData();
    std::string FormInfoTextBenefit() const;
    void NextClick();
    void PrevClick();

    std::shared_ptr<BenefitObject> benefitObj;
    std::shared_ptr<const engine::Template> m_ItemTemplate;
    int currLevelVIP = 1;
    engine::Ref<engine::Text> m_TitleBonus, m_TitleDailyBonus, m_ContentText, m_CurrLvlVIP;
    engine::Ref<engine::SceneObject> m_GroupBonus, m_GroupDailyBonus, m_PrevBtn, m_NextBtn;
    engine::Ref<engine::SceneObject> m_PanelContent, m_PanelBonus, m_PanelDailyBonus;
};
