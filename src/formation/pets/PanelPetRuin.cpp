/*
 * Shows a pet's three ruins and their stat bonuses, keeps the upgrade controls hidden until all
 * four passive skills are at 30, and handles the upgrade request and reply. SetPetModel chooses
 * between the lock and the cost display, then writes levels and bonuses in both cases. A click
 * just sends; ProcessKEvent puts the new level into the shared pet and redraws from it. Ruins are
 * numbered 1 to 3 inside the panel and 0 to 2 in messages, so the shift by one is made when
 * sending and when reading the reply.
 */
#include "formation/pets/PanelPetRuin.h"

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "formation/pets/ButtonPetSkillInfo.h"
#include "formation/pets/PetReply.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/SpineObject.h"
#include "requests/DataSender.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

// Numbers the buttons by their place in m_LstButtonRuin, so the list must already be filled, in
// ruin order, when this runs.
void PanelPetRuin::Awake() {
    MonoEventHandler::Awake();
    engine::Ref<PanelPetRuin> self(this);
    for (size_t i = 0; i < m_LstButtonRuin.size(); ++i) {
        auto& button = m_LstButtonRuin[i];
        if (!button) continue;
        button->m_RuinId = static_cast<int>(i) + 1;
        button->m_RuinSelectCb = [self](int id) {
            if (self) self->ButtonRuinSelected(id);
        };
    }
}

void PanelPetRuin::Start() {
    MonoEventHandler::Start();
    StartCoroutine(LoadEffect());
}

engine::Routine PanelPetRuin::LoadEffect() {
    co_await engine::NextFrame{};
    if (!m_SpineEffectUp) co_return;
    m_SpineEffectUp->LoadSpine("Spine/Misc2/Upgrade_item1");
    m_SpineEffectUp->SetScale(1.25f, 0.6f);
}

// No pet counts as closed, and a single skill at 29 is enough to keep the ruins shut.
bool PanelPetRuin::RuinsOpen() const {
    if (!m_PetModel) return false;
    for (int s = 1; s <= 4; ++s)
        if (m_PetModel->GetSkillLevel(s) < 30) return false;
    return true;
}

void PanelPetRuin::SetPetModel(std::shared_ptr<PetModel> pet) {
    m_PetModel = std::move(pet);
    if (!m_PetModel) return;
    // The open branch leaves the cost, maximum and button states to ShowUpgradeRequirement,
    // reached through ButtonRuinSelected; the locked branch has to hide all three itself because
    // that path is skipped.
    if (RuinsOpen()) {
        SetActive(m_GoBoxRuinLock, false);
        ButtonRuinSelected(1);
    } else {
        SetActive(m_GoBoxRuinLock, true);
        SetActive(m_GoBoxMaxLevel, false);
        SetActive(m_GoBoxUpgradeCost, false);
        SetActive(m_GoBtnUpgrade, false);
    }
    UpdateBuffStatus(m_PetModel);
}

void PanelPetRuin::ButtonRuinSelected(int ruinId) {
    for (const auto& button : m_LstButtonRuin)
        if (button) SetActive(button->m_GoSelection, button->m_RuinId == ruinId);
    m_RuinIdSelected = ruinId;
    // A locked pet can still have its selection moved, but filling in the costs would switch the
    // upgrade controls back on.
    if (RuinsOpen()) ShowUpgradeRequirement(ruinId);
}

void PanelPetRuin::UpdateBuffStatus(const std::shared_ptr<PetModel>& pet) {
    if (!pet) return;
    engine::Debug::Log("--- Pet ruin 1 level:" + std::to_string(pet->m_Ruin1Level));
    // Levels reach the buttons when the list holds exactly three entries, which keeps the index r
    // - 1 in range.
    if (m_LstButtonRuin.size() == 3) {
        for (int r = 1; r <= 3; ++r)
            if (m_LstButtonRuin[r - 1]) m_LstButtonRuin[r - 1]->SetLevel(pet->GetRuinLevel(r));
    }
    auto scale = DbManager::GetInstance().GetRuinScaleForPet(pet->m_PetId);
    if (!scale) {
        engine::Debug::LogError("------ NULL RUIN SCALE -----");
        SetText(m_TextBuffHp, "+0");
        SetText(m_TextBuffAttack, "+0");
        SetText(m_TextBuffSpeed, "+0");
        return;
    }
    // Each bonus is scale times level, widened to 64 bits before multiplying so that the product
    // does not overflow int: scale 50 at level 3 shows "+150". Ruin 1 feeds HP, ruin 2 attack,
    // ruin 3 speed.
    SetText(m_TextBuffHp, "+" + std::to_string(static_cast<int64_t>(scale->m_HpScale) * pet->m_Ruin1Level));
    SetText(m_TextBuffAttack,
            "+" + std::to_string(static_cast<int64_t>(scale->m_AttackScale) * pet->m_Ruin2Level));
    SetText(m_TextBuffSpeed,
            "+" + std::to_string(static_cast<int64_t>(scale->m_SpeedScale) * pet->m_Ruin3Level));
}

void PanelPetRuin::ShowUpgradeRequirement(int ruinId) {
    if (!m_PetModel) return;
    const int level = ruinId == 1   ? m_PetModel->m_Ruin1Level
                      : ruinId == 2 ? m_PetModel->m_Ruin2Level
                                    : m_PetModel->m_Ruin3Level;
    engine::Debug::Log("--------- Check up requirment for ruin: " + std::to_string(ruinId));
    if (level >= ButtonPetRuin::LEVEL_MAX) {
        SetActive(m_GoBoxMaxLevel, true);
        SetActive(m_GoBoxUpgradeCost, false);
        SetActive(m_GoBtnUpgrade, false);
        return;
    }
    // Looked up by the level already reached, as the price of the next step.
    auto row = DbManager::GetInstance().GetPetRuinUpgradeRequirement(level);
    if (!row) {
        SetText(m_TextGoldUpgradeCost, "0");
        SetText(m_TextChaosUpgradeCost, "0");
        return;
    }
    SetActive(m_GoBoxMaxLevel, false);
    SetActive(m_GoBoxUpgradeCost, true);
    SetActive(m_GoBtnUpgrade, true);
    SetText(m_TextGoldUpgradeCost, std::to_string(row->m_Gold));
    SetText(m_TextChaosUpgradeCost, std::to_string(row->m_ChaosStone));
    if (m_WarningGoldSkill) m_WarningGoldSkill->SetValueRequire(row->m_Gold);
    if (m_WarningChaosStone) m_WarningChaosStone->SetValueRequire(row->m_ChaosStone);
}

void PanelPetRuin::ButtonUpgradeClick() {
    if (!m_PetModel) return;
    engine::Debug::Log("----- Up ruin id: " + std::to_string(m_RuinIdSelected));
    // The message counts ruins from 0, so ruin 3 is sent as 2.
    if (m_DataSender) m_DataSender->PetUpgradeRuin(m_PetModel->m_PetId, m_RuinIdSelected - 1);
}

void PanelPetRuin::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != ACTION_UPGRADE_RUIN || !m_PetModel) return;
    auto numbers = PetReply::Numbers(data);
    if (!numbers) return;
    PetReply::ApplyReward(*numbers, 3);
    std::string line = "--- Upgrade ruin data";
    for (int64_t n : *numbers) line += " " + std::to_string(n);
    engine::Debug::Log(line);
    // Position 1 holds the ruin counted from 0 and position 2 its new level: 2 and 5 there set
    // ruin 3 to level 5.
    const int index = static_cast<int>(PetReply::At(*numbers, 1));
    m_PetModel->SetRuinLevel(index + 1, static_cast<int>(PetReply::At(*numbers, 2)));
    ShowUpgradeRequirement(index + 1);
    UpdateBuffStatus(m_PetModel);
    if (m_SpineEffectUp) m_SpineEffectUp->PlayAnimationOnce("Cast", "");
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge_2");
}
