/*
 * Holds the wired scene nodes and the hero between the preview request and its reply; ShowUp is
 * the way in, and it returns null when the popup could not be created.
 */
#pragma once
// The stats a tier-up brings (from the preview 239) and the skill it unlocks.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ButtonSkillInfo;
class HeroModel;

class PopupHeroUpTierResult : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroUpTierResult";

    static PopupHeroUpTierResult* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    void LoadUpgradeResult(std::shared_ptr<HeroModel> hm);
    void ButtonCloseClick() { ClosePopup(); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_GoBoxSkill;
    engine::Ref<engine::Text> m_TextLevelNow;
    engine::Ref<engine::Text> m_TextAtkNow;
    engine::Ref<engine::Text> m_TextHpNow;
    engine::Ref<engine::Text> m_TextArmorNow;
    engine::Ref<engine::Text> m_TextSpeedNow;
    engine::Ref<ButtonSkillInfo> m_ButtonSkillUnlock;
    // Shared ownership keeps the hero alive while the reply is awaited. Null until
    // LoadUpgradeResult gets a hero, and the reply is ignored until then.
    std::shared_ptr<HeroModel> m_HeroModel;
};
