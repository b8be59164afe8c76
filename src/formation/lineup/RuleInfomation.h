#pragma once
// What a line-up rule allows: the heroes its hero rule lists (greyed when banned) and one icon per
// faction and per class, greyed when the rule excludes it.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class HeroesFormationRule;

class RuleInfomation : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupRuleInfomation";
    static constexpr const char* kTextBanned = "Cấm";
    static constexpr const char* kTextAllowed = "Được dùng";
    static constexpr float kIconSize = 52;

    // Null (logged) without a rule.
    static RuleInfomation* ShowUp(std::shared_ptr<HeroesFormationRule> rule);
    static void RegisterTemplate();

    void SetRule(std::shared_ptr<HeroesFormationRule> rule);
    void ButtonCloseClick() { ClosePopup(); }

    std::shared_ptr<HeroesFormationRule> m_Rule;
    engine::Ref<engine::SceneObject> m_GridHeroes;
    engine::Ref<engine::SceneObject> m_BoxFaction;
    engine::Ref<engine::SceneObject> m_BoxClass;
    engine::Ref<engine::Text> m_TextBanned;
    engine::Ref<engine::Text> m_TextAllowed;

private:
    void FillHeroes();
};
