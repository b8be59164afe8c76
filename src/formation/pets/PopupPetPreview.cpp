/*
 * Fills a preview popup for a pet at fixed levels, without reading the level the pet record holds.
 * ShowUp creates the popup and passes the pet on, and SetPetModel writes the title, the active
 * skill text and the skill buttons. Awake has to run before SetPetModel, since the button list
 * that SetPetModel walks is empty until then.
 */
#include "formation/pets/PopupPetPreview.h"

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "formation/pets/ButtonPetSkillInfo.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/models/SkillModel.h"

namespace {
constexpr int kPreviewLevel = 180;
constexpr int kPreviewSkillLevel = 30;
}  // namespace

PopupPetPreview* PopupPetPreview::ShowUp(std::shared_ptr<PetModel> petModel) {
    PopupPetPreview* popup = ShowPopup<PopupPetPreview>(kTemplatePath);
    if (popup) popup->SetPetModel(std::move(petModel));
    return popup;
}

void PopupPetPreview::Awake() {
    BasePopup::Awake();
    // The order here fixes the numbering. An unset button keeps its place as an empty entry, so
    // without m_ButtonSkill2 the third button still gets skill 3.
    m_LstButtonSkill = {m_ButtonSkill1, m_ButtonSkill2, m_ButtonSkill3, m_ButtonSkill4};
    for (size_t i = 0; i < m_LstButtonSkill.size(); ++i) {
        if (!m_LstButtonSkill[i]) continue;
        m_LstButtonSkill[i]->m_SkillId = static_cast<int>(i) + 1;
        m_LstButtonSkill[i]->m_GoBoxSkillDesc = m_GoBoxSkillDesc;
        m_LstButtonSkill[i]->SetSelected(false);
    }
    if (m_GoBoxSkillDesc) m_GoBoxSkillDesc->SetActive(false);
}

void PopupPetPreview::SetPetModel(std::shared_ptr<PetModel> pet) {
    m_PetModel = std::move(pet);
    if (!m_PetModel) return;
    if (m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("LBL_PREVIEW") + " " + m_PetModel->m_PetName);
    // Active skill ids run on from the level 1 id, hence the minus one: a first id of 1001 gives
    // 1001 + 180 - 1 = 1180.
    const int skillId = m_PetModel->m_ActiveSkillId + kPreviewLevel - 1;
    auto skill = DbManager::GetInstance().GetSkillModel(skillId);
    engine::Debug::Log("SkillID = " + std::to_string(skillId) + (skill ? " " + skill->m_SkillName : " none"));
    // As the level tab shows a missing record.
    if (m_TextActiveSkillDesc) m_TextActiveSkillDesc->SetText(skill ? skill->m_SkillDesc : "Error skill");
    for (size_t i = 0; i < m_LstButtonSkill.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        auto& button = m_LstButtonSkill[i];
        if (!button) continue;
        const std::string desc =
            m_PetModel->GetPassiveBuffDescription(n - 1, kPreviewSkillLevel).GetStringDescription();
        button->SetSkillInfo(PetSkillInfo(m_PetModel->m_PetId, n, kPreviewSkillLevel, "", desc));
    }
}
