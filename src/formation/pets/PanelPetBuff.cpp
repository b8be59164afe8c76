/*
 * Shows a pet's four passive skills, lists the summed buffs of the open ones and carries the
 * upgrade request and its reply. A pet enters through SetPetModel, which refreshes the buttons
 * first and then selects skill 1, because the cost display reads the skill info that the refresh
 * stored on each button. A click on upgrade just sends a request; the level changes when the reply
 * event reaches ProcessKEvent, which writes it into the shared PetModel and redraws from there.
 * Awake has to run before a pet is set, since it fills the button list that lookups go through.
 */
#include "formation/pets/PanelPetBuff.h"

#include <algorithm>

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "formation/pets/ButtonPetSkillInfo.h"
#include "formation/pets/PanelPetRuin.h"
#include "formation/pets/PetReply.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/SpineObject.h"
#include "requests/DataSender.h"

namespace {

// PanelPetRuin::RuinsOpen tests the same limit as a literal 30, so the two have to change
// together.
constexpr int kMaxSkillLevel = 30;

bool AllSkillsMax(const PetModel& pet) {
    for (int s = 1; s <= 4; ++s)
        if (pet.GetSkillLevel(s) < kMaxSkillLevel) return false;
    return true;
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Skill n's gold and chaos-stone costs in a passive-upgrade row.
std::pair<int, int> SkillCost(const UpgradePetPassiveData& row, int skillId) {
    // The default branch serves skill 4 and would also take any other id; the ids passed in come
    // from the buttons, which Awake numbers 1 to 4.
    switch (skillId) {
        case 1:
            return {row.m_GoldSkill1, row.m_PetChaosSkill1};
        case 2:
            return {row.m_GoldSkill2, row.m_PetChaosSkill2};
        case 3:
            return {row.m_GoldSkill3, row.m_PetChaosSkill3};
        default:
            return {row.m_GoldSkill4, row.m_PetChaosSkill4};
    }
}

}  // namespace

void PanelPetBuff::Awake() {
    MonoEventHandler::Awake();
    m_LstButtonSkill = {m_ButtonSkill1, m_ButtonSkill2, m_ButtonSkill3, m_ButtonSkill4};
    // The callbacks capture this Ref and test it before each call instead of holding the bare this
    // pointer.
    engine::Ref<PanelPetBuff> self(this);
    for (size_t i = 0; i < m_LstButtonSkill.size(); ++i) {
        auto& button = m_LstButtonSkill[i];
        if (!button) continue;
        // List position 0 becomes skill 1, the numbering used by the selection, the request and
        // the reply.
        button->m_SkillId = static_cast<int>(i) + 1;
        button->m_GoBoxSkillDesc = m_GoBoxSkillDesc;
        button->m_SkillSelectCb = [self](int id) {
            if (self) self->ButtonSkillSelected(id);
        };
    }
    SetActive(m_GoBoxSkillDesc, false);
}

void PanelPetBuff::Start() {
    MonoEventHandler::Start();
    StartCoroutine(LoadEffect());
}

engine::Routine PanelPetBuff::LoadEffect() {
    co_await engine::NextFrame{};
    if (!m_SpineEffectUp) co_return;
    m_SpineEffectUp->LoadSpine(kEffectPath);
    m_SpineEffectUp->SetScale(1.42f, 0.9f);
}

// Searches by the stored id and skips unbound buttons; an unknown id gives nullptr, which
// ShowUpgradeRequirement accepts.
ButtonPetSkillInfo* PanelPetBuff::ButtonOf(int skillId) const {
    for (const auto& button : m_LstButtonSkill)
        if (button && button->m_SkillId == skillId) return button.get();
    return nullptr;
}

void PanelPetBuff::SetPetModel(std::shared_ptr<PetModel> pet) {
    m_PetModel = std::move(pet);
    UpdateSkillStatus(m_PetModel);
    ButtonSkillSelected(1);
}

void PanelPetBuff::UpdateSkillStatus(const std::shared_ptr<PetModel>& pet) {
    if (!pet) return;
    m_PetModel = pet;
    PetBuffDescription sum;
    for (int n = 1; n <= 4; ++n) {
        // Skills count from 1 here, but the passive descriptions are indexed from 0: a closed
        // skill 3 (level 0) asks for index 2 at level 1.
        const int level = pet->GetSkillLevel(n);
        // A closed skill describes what its first level would grant.
        const PetBuffDescription description = pet->GetPassiveBuffDescription(n - 1, std::max(level, 1));
        if (auto* button = ButtonOf(n))
            button->SetSkillInfo(
                PetSkillInfo(pet->m_PetId, n, level, "", description.GetStringDescription()));
        // With levels 5, 0, 0, 0 just skill 1 enters the sum, although all four buttons received a
        // description.
        if (level > 0) sum.AddHtbBuffData(description.m_HtbBuff);
    }
    // The lines of the previous refresh go first; otherwise each refresh would add its lines below
    // the old ones.
    for (auto& cell : m_LstCell)
        if (cell) engine::Destroy(cell.get());
    m_LstCell.clear();
    if (m_TransformGridAura && m_PrefabCellAuraPoint) {
        for (const auto& [key, value] : sum.m_HtbBuff) {
            engine::SceneObject* cell = engine::Instantiate(m_PrefabCellAuraPoint, m_TransformGridAura.get());
            cell->SetActive(true);
            if (auto* line = cell->Get<CellPetAuraPoint>())
                line->SetData(PetBuffDescription::GetIconForPetAuraKey(key),
                              PetBuffDescription::GetNameForPetAuraKey(key),
                              PetBuffDescription::GetStringPointAuraForPet(key, value));
            m_LstCell.emplace_back(cell);
        }
    }
    if (m_TextBuffSum) m_TextBuffSum->SetText("");
}

// An id that no button carries clears every selection mark but leaves m_SkillIdSelected at its
// last value.
void PanelPetBuff::ButtonSkillSelected(int skillId) {
    for (const auto& button : m_LstButtonSkill) {
        if (!button) continue;
        const bool selected = button->m_SkillId == skillId;
        SetActive(button->m_GoSelection, selected);
        if (selected) {
            m_SkillIdSelected = skillId;
            ShowUpgradeRequirement(button.get());
        }
    }
}

// Leaves one of three boxes visible: the tier requirement at level 0, the cost from 1 to 29, the
// maximum notice from 30.
void PanelPetBuff::ShowUpgradeRequirement(ButtonPetSkillInfo* button) {
    if (!button || !button->HasSkillInfo()) return;
    const int level = button->m_PetSkillInfo.m_SkillLevel;
    if (level <= 0) {
        SetActive(m_GoBoxMaxLevel, false);
        SetActive(m_GoBoxUpgradeCost, false);
        SetActive(m_GoBoxRequireTier, true);
        if (m_TextRequireTier) {
            std::string text = I2LanguagesHelper::GetTranslation("MISC_2_PET_REQUIRE_TIER");
            const auto at = text.find("{0}");
            // Replaces the three characters of the placeholder with the skill's number, so skill 3
            // puts "3" there; a translation without the placeholder is shown unchanged.
            if (at != std::string::npos) text.replace(at, 3, std::to_string(button->m_SkillId));
            m_TextRequireTier->SetText(text);
        }
        return;
    }
    if (level > kMaxSkillLevel - 1) {
        SetActive(m_GoBoxMaxLevel, true);
        SetActive(m_GoBoxUpgradeCost, false);
        SetActive(m_GoBoxRequireTier, false);
        return;
    }
    SetActive(m_GoBoxMaxLevel, false);
    SetActive(m_GoBoxUpgradeCost, true);
    SetActive(m_GoBoxRequireTier, false);
    // The row is looked up by the current level, so a skill at 12 shows what row 12 asks for the
    // step to 13.
    auto row = DbManager::GetInstance().GetPetPassiveUpgradeRequirement(level);
    if (!row) return;
    const auto [gold, chaos] = SkillCost(*row, button->m_SkillId);
    if (m_TextGoldUpgradeCost) m_TextGoldUpgradeCost->SetText(std::to_string(gold));
    if (m_TextChaosUpgradeCost) m_TextChaosUpgradeCost->SetText(std::to_string(chaos));
    if (m_WarningGoldSkill) m_WarningGoldSkill->SetValueRequire(gold);
    if (m_WarningChaosStone) m_WarningChaosStone->SetValueRequire(chaos);
}

void PanelPetBuff::ButtonUpSkillClick() {
    if (!m_PetModel) return;
    engine::Debug::Log("----- Up skill id: " + std::to_string(m_SkillIdSelected));
    if (m_DataSender) m_DataSender->PetUpgradeSkill(m_PetModel->m_PetId, m_SkillIdSelected);
}

// Reads the reply as skill id at position 1, new level at position 2 and reward from position 3
// on. Numbers 2 and 8 in the first two places set skill 2 to level 8.
void PanelPetBuff::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != ACTION_UPGRADE_SKILL || !m_PetModel) return;
    auto numbers = PetReply::Numbers(data);
    if (!numbers) return;
    PetReply::ApplyReward(*numbers, 3);
    const int skill = static_cast<int>(PetReply::At(*numbers, 1));
    m_PetModel->SetSkillLevel(skill, static_cast<int>(PetReply::At(*numbers, 2)));
    UpdateSkillStatus(m_PetModel);
    // Reaching 30 in the last skill opens the ruins: they are set to level 1 locally, then the
    // ruin panel gets the pet again so that it repeats its lock test.
    if (AllSkillsMax(*m_PetModel)) {
        for (int r = 1; r <= 3; ++r) m_PetModel->SetRuinLevel(r, 1);
        if (m_PanelRuin) m_PanelRuin->SetPetModel(m_PetModel);
    }
    // Redraws the selected skill, which may differ from the upgraded one if the player tapped
    // another button before the reply came.
    ShowUpgradeRequirement(ButtonOf(m_SkillIdSelected));
    if (m_SpineEffectUp) m_SpineEffectUp->PlayAnimationOnce("Cast", "");
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge_2");
}
