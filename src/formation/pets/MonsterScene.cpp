/*
 * Runs a paged list of pets from the server's replies. Start requests the list, and the reply
 * reaches ProcessKEvent, which passes it to LoadListPet and from there to the cards through
 * LoadPage. A card sends its own activation request, and the reply to it makes the scene request
 * the whole list again, so the cards change with the fresh list and not on the tap. The list, the
 * page count and the page index must agree, so LoadListPet corrects the index before it draws.
 */
#include "formation/pets/MonsterScene.h"

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "formation/PetModel.h"
#include "formation/pets/PetList.h"
#include "formation/pets/PetReply.h"
#include "formation/pets/PopupPet.h"
#include "formation/pets/PopupPetPreview.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupHelp.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/DotIndicator.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

}  // namespace

// ---- Card

void CellPet::SetData(std::shared_ptr<PetModel> petModel) {
    m_PetModel = std::move(petModel);
    // With a null model the card keeps its old look, but its buttons no longer send or open
    // anything.
    if (!m_PetModel) return;
    const PetModel& pet = *m_PetModel;
    PetID = pet.m_PetId;
    if (m_TextCostActivate) m_TextCostActivate->SetText(std::to_string(pet.m_CostActivate));
    if (m_TextName) m_TextName->SetText(pet.m_PetName);
    if (m_PetPower) m_PetPower->SetText(std::to_string(pet.m_Power));
    // Exactly one of the two buttons is meant to show: activation until the pet is activated,
    // detail from then on.
    SetActive(m_GoButtonActivate, !pet.m_Activated);
    SetActive(m_GoButtonDetail, pet.m_Activated);
    m_CurrentTier = pet.m_Tier;
    if (m_TfModel) {
        // Cards are refilled on every page change, so the former figure has to go first or the
        // figures would pile up.
        CanvasHelper::ClearChild(m_TfModel.get());
        if (auto figure = ResourceHelper::LoadPetPrefab(pet.m_PetId, 1))
            engine::Instantiate(figure, m_TfModel.get());
    }
    if (m_ImageBgrPet) m_ImageBgrPet->SetSprite(ResourceHelper::LoadPetBackgroundSprite(pet.m_PetId, 1));
}

void CellPet::ButtonActivateClick() {
    engine::Debug::Log("----- active monster");
    if (m_PetModel)
        if (auto* sender = Sender()) sender->PetActivate(m_PetModel->m_PetId);
}

void CellPet::ButtonDetailClick() {
    if (!m_PetModel) return;
    engine::Debug::Log("----- show monster detail:" + std::to_string(m_PetModel->m_PetId));
    // The callback does nothing but is still callable; calling an empty std::function would throw.
    if (PopupPet* popup = PopupPet::ShowUp(m_PetModel)) popup->m_PopupCloseCb = [](int) {};
}

void CellPet::ButtonPreviewClick() {
    if (m_PetModel) PopupPetPreview::ShowUp(m_PetModel);
}

void CellPet::MonsterClick() { ButtonPreviewClick(); }

// ---- Scene

void MonsterScene::Start() {
    BaseScene::Start();
    HideCards();
    if (m_GoBoxPet) {
        // The resting place is read before the box is moved to its hiding point. Read afterwards,
        // it would make the slide in ProcessKEvent end where the box is hidden.
        m_PointShowBoxPet = m_GoBoxPet->transform()->anchoredPosition();
        if (m_GoPointHideBoxPet)
            m_GoBoxPet->transform()->SetAnchoredPosition(
                m_GoPointHideBoxPet->transform()->anchoredPosition());
    }
    m_CurrentPageIdx = 0;
    if (m_DataSender) m_DataSender->PetRequestList();
    LoadCurrentTutorial();
}

void MonsterScene::HideCards() {
    for (auto& card : m_LstGoBoxMonster) SetActive(card, false);
}

void MonsterScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == ACTION_PET_LIST) {
        std::optional<PetList::List> catalogue = PetList::ReadIntoInventory(data);
        // A reply that yields no list leaves the cards and the page as they were.
        if (!catalogue) return;
        HideCards();
        LoadListPet(std::move(*catalogue));
        // The slide starts on each list reply, so also after an activation, when the box may
        // already be in place.
        if (m_GoBoxPet)
            engine::tween::AnchoredMove(m_GoBoxPet->transform(), m_PointShowBoxPet, 0.7f)
                .SetEase(engine::Ease::OutBack);
    } else if (eventId == ACTION_PET_ACTIVATE) {
        // The reward is applied only if the reply holds numbers, but the list is requested again
        // in either case.
        if (auto numbers = PetReply::Numbers(data)) PetReply::ApplyReward(*numbers, 1);
        if (m_DataSender) m_DataSender->PetRequestList();
    }
}

void MonsterScene::LoadListPet(std::vector<std::shared_ptr<PetModel>> list) {
    m_LstPetModel = std::move(list);
    const int count = static_cast<int>(m_LstPetModel.size());
    // The division rounds up: 7 pets give (7 + 3 - 1) / 3 = 3 pages, 6 give 2 and none give 0.
    m_TotalPage = (count + MONSTER_PER_PAGE - 1) / MONSTER_PER_PAGE;
    // A later list keeps the page shown (the last one when the list got shorter), its dot lit.
    if (m_CurrentPageIdx >= m_TotalPage) m_CurrentPageIdx = m_TotalPage > 0 ? m_TotalPage - 1 : 0;
    if (m_DotIndicator) {
        m_DotIndicator->SetNumDot(m_TotalPage);
        if (m_TotalPage > 0) m_DotIndicator->SetActiveIndex(m_CurrentPageIdx);
    }
    LoadPage(m_CurrentPageIdx);
    UpdateArrows();
}

void MonsterScene::LoadPage(int page) {
    for (size_t i = 0; i < m_LstGoBoxMonster.size(); ++i) {
        // Card 2 on page 1 shows pet 1 x 3 + 2 = 5. With 7 pets, page 2 starts at index 6, so its
        // first card is filled and the other two are hidden. A fourth card would repeat the first
        // pet of the next page.
        const size_t index = static_cast<size_t>(page) * MONSTER_PER_PAGE + i;
        auto& card = m_LstGoBoxMonster[i];
        if (!card) continue;
        if (index < m_LstPetModel.size()) {
            card->SetActive(true);
            if (auto* cell = card->Get<CellPet>()) cell->SetData(m_LstPetModel[index]);
        } else {
            card->SetActive(false);
        }
    }
}

void MonsterScene::UpdateArrows() {
    SetActive(m_GoButtonPrev, m_CurrentPageIdx > 0);
    // An empty list has 0 pages, and 0 < -1 is false, so both arrows are hidden.
    SetActive(m_GoButtonNext, m_CurrentPageIdx < m_TotalPage - 1);
}

void MonsterScene::ButtonNextClick() {
    if (m_LstPetModel.empty()) return;
    // On the last page the index stays put, and the same page is simply drawn again.
    if (m_CurrentPageIdx < m_TotalPage - 1) {
        ++m_CurrentPageIdx;
        if (m_DotIndicator) m_DotIndicator->SetActiveIndex(m_CurrentPageIdx);
    }
    UpdateArrows();
    LoadPage(m_CurrentPageIdx);
}

void MonsterScene::ButtonPrevClick() {
    if (m_LstPetModel.empty()) return;
    if (m_CurrentPageIdx > 0) {
        --m_CurrentPageIdx;
        if (m_DotIndicator) m_DotIndicator->SetActiveIndex(m_CurrentPageIdx);
    }
    UpdateArrows();
    LoadPage(m_CurrentPageIdx);
}

void MonsterScene::ButtonHelpClick() { PopupHelp::showYourselfWithKey("help_pet"); }

void MonsterScene::ButtonBackClick() { Utils::LoadHome2Scene(PopupId::PopupNone); }
