#pragma once
// A pet's passive skill as its tabs and the preview show it: the record, its button (pressed: the
// shared description box shows it until the finger lifts), the box itself and one buff line of a sum.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ToggleScript;

class PetSkillInfo {
public:
    PetSkillInfo() = default;
    PetSkillInfo(int petId, int skillIconId, int skillLevel, std::string skillName, std::string skillDesc)
        : m_Actived(skillLevel > 0),
          m_SkillName(std::move(skillName)),
          m_SkillDesc(std::move(skillDesc)),
          m_SkillIconId(skillIconId),
          m_PetId(petId),
          m_SkillLevel(skillLevel) {}

    bool m_Actived = false;
    std::string m_SkillName;
    std::string m_SkillDesc;
    int m_SkillIconId = 0;
    int m_PetId = 0;
    int m_SkillLevel = 0;
};

class BoxPetSkillDesc : public engine::Behaviour {
public:
    // Nothing without a record; the icon only when its sprite exists.
    void SetSkillData(const PetSkillInfo* skillInfo);

    engine::Ref<engine::Image> m_ImgSkillIcon;
    engine::Ref<engine::Text> m_TextSkillName;
    engine::Ref<engine::Text> m_TextSkillDesc;
};

class ButtonPetSkillInfo : public engine::Behaviour,
                           public engine::PointerDownReceiver,
                           public engine::PointerUpReceiver {
public:
    void SetSkillInfo(const PetSkillInfo& skillInfo);
    void SetSelected(bool selected);
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    bool HasSkillInfo() const { return m_HasInfo; }

    PetSkillInfo m_PetSkillInfo;
    engine::Ref<ToggleScript> m_ToggleScript;
    engine::Ref<engine::Image> m_ImageIconOff;
    engine::Ref<engine::SceneObject> m_GoLevel;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;
    engine::Ref<engine::SceneObject> m_GoSelection;
    int m_SkillId = 0;
    std::function<void(int)> m_SkillSelectCb;

private:
    bool m_HasInfo = false;
};

class CellPetAuraPoint : public engine::Behaviour {
public:
    // icon: a sprite of the atlas "HeroInfo".
    void SetData(const std::string& iconName, const std::string& auraName, const std::string& strValue);

    engine::Ref<engine::Text> m_TextAuraName;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::Image> m_Icon;
};

class ButtonPetRuin : public engine::Behaviour {
public:
    static constexpr int LEVEL_MAX = 60;

    // "{level}/60".
    void SetLevel(int level);
    void OnClick();
    void SetSelected(bool selected);

    engine::Ref<engine::Image> m_ImageRuin;
    engine::Ref<engine::SceneObject> m_GoSelection;
    engine::Ref<engine::Text> m_TextLevel;
    int m_RuinId = 0;
    std::function<void(int)> m_RuinSelectCb;
};
