/*
 * Declares the preview popup, which shares ownership of the pet it shows and reaches its skill
 * buttons both by name and through a list.
 */
#pragma once
// A pet at its best: the active skill of level 180 and the four passive skills at level 30.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ButtonPetSkillInfo;
class PetModel;

class PopupPetPreview : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupPetPreview";

    static PopupPetPreview* ShowUp(std::shared_ptr<PetModel> petModel);

    void Awake() override;
    void SetPetModel(std::shared_ptr<PetModel> pet);
    void ButtonCloseClick() { ClosePopup(); }

    std::shared_ptr<PetModel> m_PetModel;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextActiveSkillDesc;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill1;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill2;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill3;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill4;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;
    // Filled by Awake from the four members above, in that order, so index 0 is skill 1. Entries
    // may be empty and need a test before use.
    std::vector<engine::Ref<ButtonPetSkillInfo>> m_LstButtonSkill;
};
