#pragma once
// A hero skill as widgets show it: the skill button (pressed: the description box shows the skill,
// until release or, when the owner asks, until the box is clicked), the description box, and the skill
// row of the enemy hero popup.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "heroes/SkillInfo.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class ToggleScript;

class BoxSkillDesc : public engine::Behaviour {
public:
    void SetSkillData(const SkillInfo& info);
    void SetSkillData(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                      const std::string& desc);
    // Hides the box.
    void OnClick();

    engine::Ref<engine::Image> m_ImgSkillIcon;
    engine::Ref<engine::SceneObject> m_ImgSkillWild;
    engine::Ref<engine::Text> m_TextSkillName;
    engine::Ref<engine::Text> m_TextSkillDesc;
    engine::Ref<engine::Text> m_ClassWild;
    engine::Ref<engine::SceneObject> m_GoClassWild;
};

class ButtonSkillInfo : public engine::Behaviour,
                        public engine::PointerDownReceiver,
                        public engine::PointerUpReceiver {
public:
    void SetSkillInfo(const SkillInfo& info, bool isSetMatGray);
    // Button i shows skill i with the shared box kept open on release, adjusted first; buttons past the
    // list or whose skill has no record hide.
    static void FillButtons(const std::vector<engine::Ref<engine::SceneObject>>& buttons,
                            const std::vector<std::optional<SkillInfo>>& skills,
                            const engine::Ref<engine::SceneObject>& box,
                            const std::function<void(SkillInfo&)>& adjust);
    void ShowPanelSkillDesc(const SkillInfo& info);
    void HidePanelSkillDesc();
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    std::optional<SkillInfo> m_SkillInfo;
    engine::Ref<ToggleScript> m_ToggleScript;
    engine::Ref<engine::Image> m_ImageIconOff;          // may be absent
    engine::Ref<engine::SceneObject> m_GoImageWild;     // may be absent
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;  // may be absent
    bool m_HideBoxSkillDescWhenRelease = true;
};

class SkillInfor : public engine::Behaviour {
public:
    void SetSkillInfo(const SkillInfo& info);

    engine::Ref<engine::Image> m_IconSkill;         // may be absent
    engine::Ref<engine::SceneObject> m_GoIconWild;  // may be absent
    engine::Ref<engine::Text> m_TextSkillDetail;
    engine::Ref<engine::Text> m_TextNameSkill;
    std::optional<SkillInfo> m_SkillInfo;
};
