/*
 * Shows one pet in a popup with level, buff and ruin tabs, and sends the player's upgrade, evolve
 * and rebirth requests. The popup hands a single shared PetModel to its panels, so a change made
 * by one is seen by the others. Button clicks only send requests; the model, the inventory and the
 * view change when the reply arrives in ProcessKEvent. The level panel applies level and tier
 * replies, while the popup redraws the figure after an evolve and resets everything after a
 * rebirth.
 */
#include "formation/pets/PopupPet.h"

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "formation/PetModel.h"
#include "formation/pets/PanelPetBuff.h"
#include "formation/pets/PanelPetRuin.h"
#include "formation/pets/PetReply.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/HorizontalSlotPoint.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabManager.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/MiscData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/SkillModel.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

engine::Vec2 AnchoredOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->transform()->anchoredPosition() : engine::Vec2{};
}

}  // namespace

// ---- Level tab

void PanelPetLevel::Start() {
    MonoEventHandler::Start();
    StartCoroutine(LoadEffect());
}

engine::Routine PanelPetLevel::LoadEffect() {
    // The effect loads one frame after Start, and the null check comes after the wait so that it
    // tests the field as it is then.
    co_await engine::NextFrame{};
    if (!m_SpineEffectUp) co_return;
    m_SpineEffectUp->LoadSpine("Spine/Misc2/Upgrade_item1");
    m_SpineEffectUp->SetScale(1.4f, 1.05f);
}

// The model is stored before the redraw because SetTierAndLevel reads the skill id from it. A null
// pet leaves the last shown values in place.
void PanelPetLevel::SetPetModel(std::shared_ptr<PetModel> pet) {
    m_PetModel = std::move(pet);
    if (m_PetModel) SetTierAndLevel(m_PetModel->m_Tier, m_PetModel->m_Level);
}

// Redraws the tab from the given numbers, but takes the active skill from m_PetModel, so callers
// update the model as well.
void PanelPetLevel::SetTierAndLevel(int tier, int level) {
    engine::Debug::Log("-------- Pet level/tier: " + std::to_string(level) + "/" + std::to_string(tier));
    if (m_SlotTier) m_SlotTier->SetPoint(tier, PetModel::MAX_TIER);
    const int cap = PetModel::GetMaxLevel(tier);
    if (m_TextLevel)
        m_TextLevel->SetText("<size=25>" + std::to_string(level) + "</size>/" + std::to_string(cap));
    // The cost row is looked up by the current level, not the next one, and may be null.
    auto row = DbManager::GetInstance().GetPetLevelUpgradeRequirement(level);
    // There are three states: below the cap the pet can level up, at the cap of a lower tier it
    // can evolve, and at the cap of MAX_TIER it is finished. A level above the cap counts as being
    // at it.
    const bool evolvable = level >= cap && tier < PetModel::MAX_TIER;
    const bool atMax = level >= cap && !evolvable;
    if (m_GoBoxUpgradeCost && m_GoBoxMaxLevel) {
        m_GoBoxUpgradeCost->SetActive(!atMax);
        m_GoBoxMaxLevel->SetActive(atMax);
        SetActive(m_GoButtonUpLevel, level < cap);
        SetActive(m_GoBtnUpTier, evolvable);
        if (!atMax) {
            // Without a cost row the labels show -1, while the warnings below get a requirement of
            // 0.
            int64_t soul = -1, gold = -1;
            if (row) {
                soul = evolvable ? row->m_TierPetSoul : row->m_PetSoul;
                gold = evolvable ? row->m_TierGold : row->m_Gold;
            }
            if (m_TextSoulUpgradeCost) m_TextSoulUpgradeCost->SetText(std::to_string(soul));
            if (m_TextGoldUpgradeCost) m_TextGoldUpgradeCost->SetText(std::to_string(gold));
            if (m_WarningMonsterSoul) m_WarningMonsterSoul->SetValueRequire(row ? soul : 0);
            if (m_WarningGoldLevel) m_WarningGoldLevel->SetValueRequire(row ? gold : 0);
        }
    }
    // This also runs when either box is missing, so the evolve button still follows the state.
    SetActive(m_GoBtnUpTier, evolvable);
    if (m_TextActiveSkillDesc && m_PetModel) {
        // Skill rows are read as consecutive ids, one per level: level 1 uses m_ActiveSkillId
        // itself and level 5 uses m_ActiveSkillId + 4.
        auto skill = DbManager::GetInstance().GetSkillModel(m_PetModel->m_ActiveSkillId + level - 1);
        m_TextActiveSkillDesc->SetText(skill ? skill->m_SkillDesc : "Error skill");
    }
}

void PanelPetLevel::ButtonUpLevelClick() {
    if (m_PetModel && m_DataSender) m_DataSender->PetUpgradeLevel(m_PetModel->m_PetId);
}

void PanelPetLevel::ButtonUpTierClick() {
    if (m_PetModel && m_DataSender) m_DataSender->PetEvolve(m_PetModel->m_PetId);
}

void PanelPetLevel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if ((eventId != ACTION_UPGRADE_LEVEL && eventId != ACTION_EVOLVE) || !m_PetModel) return;
    auto numbers = PetReply::Numbers(data);
    // An unreadable reply leaves the model and the inventory as they were.
    if (!numbers) return;
    PetReply::ApplyReward(*numbers, 2);
    PetModel& pet = *m_PetModel;
    if (eventId == ACTION_UPGRADE_LEVEL) {
        // Number 1 of the reply is the resulting level, or the resulting tier for an evolve, not
        // an increment.
        pet.m_Level = static_cast<int>(PetReply::At(*numbers, 1));
        SetTierAndLevel(pet.m_Tier, pet.m_Level);
        PlayerInventory::GetInstance().UpdatePetLevel(pet.m_PetId, pet.m_Level);
        if (m_SpineEffectUp) m_SpineEffectUp->PlayAnimationOnce("Cast", "");
        SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge_2");
        return;
    }
    const int tier = static_cast<int>(PetReply::At(*numbers, 1));
    PlayerInventory::GetInstance().UpdatePetTier(pet.m_PetId, tier);
    // The tier must be stored before the redraw, since the level cap and the choice of button
    // depend on it. The level itself is kept.
    pet.m_Tier = tier;
    SetTierAndLevel(pet.m_Tier, pet.m_Level);
    // Reaching a tier from 2 up opens the skill of the same number at level 1. For example, at
    // tier 2 a skill 2 of level 0 becomes 1, while one already at level 3 stays at 3.
    if (tier >= 2 && tier <= PetModel::MAX_TIER && pet.GetSkillLevel(tier) <= 0) pet.SetSkillLevel(tier, 1);
    SoundManager::GetInstance().PlaySound("_Sfx/upgrade_big");
}

// ---- Popup

PopupPet* PopupPet::ShowUp(std::shared_ptr<PetModel> petModel) {
    PopupPet* popup = ShowPopup<PopupPet>(kTemplatePath);
    if (popup) popup->SetPetModel(std::move(petModel));
    return popup;
}

void PopupPet::Start() {
    BasePopup::Start();
    if (m_TabManager) {
        m_TabManager->m_Listener = InterfaceRef<ITabListener>(this);
        if (!MiscData::m_PetRuinOn) m_TabManager->HideTabButton({2});
    }
    // Called directly so that the right panel shows even without a tab manager.
    OnTabActive(0, TAB_BUTTON_LEVEL);
    if (m_TabManager) m_TabManager->SetTabActive(TAB_BUTTON_LEVEL);
    // Slide both boxes in from their hidden places.
    for (auto [box, hidden] :
         {std::pair{m_GoBoxSpine, m_GoPointHideBoxSpine}, std::pair{m_GoBoxInfo, m_GoPointHideBoxInfo}}) {
        if (!box || !hidden) continue;
        // The laid-out position has to be read first, because the next line moves the box to its
        // hidden place and the tween needs the original as its target.
        const engine::Vec2 shown = AnchoredOf(box);
        box->transform()->SetAnchoredPosition(AnchoredOf(hidden));
        engine::tween::AnchoredMove(box->transform(), shown, 0.2f).SetEase(engine::Ease::Linear);
    }
    if (m_SpinePetUpTier) {
        m_SpinePetUpTier->LoadSpine("Spine/PetUpTier/Pet_up");
        m_SpinePetUpTier->SetScale(0.9f, 0.9f);
    }
    SoundManager::GetInstance().PlaySound("_Sfx/window_bang");
}

// Also called after a rebirth with the same model, to redraw every panel. With null, the old
// contents stay on screen but the actions that need a pet do nothing.
void PopupPet::SetPetModel(std::shared_ptr<PetModel> petModel) {
    m_PetModel = std::move(petModel);
    if (!m_PetModel) return;
    if (m_TextPetName) m_TextPetName->SetText(m_PetModel->m_PetName);
    if (m_PanelLevel) m_PanelLevel->SetPetModel(m_PetModel);
    if (m_PanelBuff) {
        m_PanelBuff->m_PetModel = m_PetModel;
        m_PanelBuff->UpdateSkillStatus(m_PetModel);
        m_PanelBuff->ButtonSkillSelected(1);
    }
    if (m_PanelRuin) m_PanelRuin->SetPetModel(m_PetModel);
    LoadPetSpine(m_PetModel->m_PetId, m_PetModel->m_Tier);
}

void PopupPet::OnTabActive(int, int buttonTabId) {
    const bool buff = buttonTabId == TAB_BUTTON_BUFF;
    const bool level = buttonTabId == TAB_BUTTON_LEVEL;
    if (m_PanelBuff) m_PanelBuff->sceneObject()->SetActive(buff);
    if (m_PanelLevel) m_PanelLevel->sceneObject()->SetActive(level);
    // Any tab id other than buff and level shows the ruin panel.
    if (m_PanelRuin) m_PanelRuin->sceneObject()->SetActive(!buff && !level);
    // Evolving on the level tab can open a skill without telling the buff panel, so its state is
    // read again each time the tab opens.
    if (buff && m_PanelBuff && m_PetModel) {
        m_PanelBuff->UpdateSkillStatus(m_PetModel);
        m_PanelBuff->ButtonSkillSelected(1);
    }
}

// The tier is ignored: figure and background are loaded with a fixed 1. Old children are cleared
// first so that figures don't pile up.
void PopupPet::LoadPetSpine(int petId, int) {
    if (m_TfModel) {
        CanvasHelper::ClearChild(m_TfModel.get());
        if (auto figure = ResourceHelper::LoadPetPrefab(petId, 1))
            engine::Instantiate(figure, m_TfModel.get());
    }
    if (m_ImageBgrPet) m_ImageBgrPet->SetSprite(ResourceHelper::LoadPetBackgroundSprite(petId, 1));
}

void PopupPet::ButtonRebirthClick() {
    if (!m_PetModel) return;
    // The answer comes later, so the callback tests the popup before using it and keeps its own
    // copy of the pet id.
    engine::Ref<PopupPet> self(this);
    const int petId = m_PetModel->m_PetId;
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MSG_POPUP_PET_REBIRTH"),
                         I2LanguagesHelper::GetTranslation("MISC_2_POPUP_PET_LBL_REBIRTH"),
                         [self, petId] {
                             if (self && self->m_DataSender) self->m_DataSender->PetRebirth(petId);
                         },
                         I2LanguagesHelper::GetTranslation("ACTION_NO"), {});
}

void PopupPet::ButtonCloseClick() {
    // The callback runs before the popup closes and is skipped without a pet; the list request
    // does not depend on one.
    if (m_PopupCloseCb && m_PetModel) m_PopupCloseCb(m_PetModel->m_PetId);
    if (m_DataSender) m_DataSender->PetRequestList();
    ClosePopup();
}

void PopupPet::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (!m_PetModel) return;
    if (eventId == ACTION_REBIRTH) {
        auto numbers = PetReply::Numbers(data);
        if (!numbers) return;
        auto bonus = BonusModel::ParseBonusReceived(*numbers, true);
        PopupShowGameItems::ShowUp(I2LanguagesHelper::GetTranslation("LBL_RETURN"),
                                   bonus->ToListModelObject(false));
        // The reset comes before the inventory updates, which copy the tier and level from the
        // model.
        m_PetModel->ResetToNewBornState();
        SoundManager::GetInstance().PlaySound("_Sfx/hero_altar");
        PlayerInventory::GetInstance().UpdatePetTier(m_PetModel->m_PetId, m_PetModel->m_Tier);
        PlayerInventory::GetInstance().UpdatePetLevel(m_PetModel->m_PetId, m_PetModel->m_Level);
        SetPetModel(m_PetModel);
    } else if (eventId == PanelPetLevel::ACTION_EVOLVE) {
        if (m_SpinePetUpTier) m_SpinePetUpTier->PlayAnimationOnce("Cast", "");
        auto numbers = PetReply::Numbers(data);
        // The redraw happens even if the reply can't be read, using the current pet's id in place
        // of number 0.
        LoadPetSpine(numbers ? static_cast<int>(PetReply::At(*numbers, 0)) : m_PetModel->m_PetId,
                     m_PetModel->m_Tier);
    }
}
