/*
 * Lets the player pick one pet from a list of cells and reports the choice when it is confirmed.
 * SetSelectedPet overlays the owned pets' values on catalogue clones, sorts them and has
 * LoadListPet build a cell for each. A tap runs from CellPetSelection::OnClick through the cell's
 * callback to OnPetSelected, which stores the id and sets the ticks again. The id -1 stands for no
 * choice throughout.
 */
#include "formation/pets/PopupSelectPet.h"

#include <algorithm>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "formation/pets/PetList.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/Toast.h"
#include "state/items/PlayerInventory.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// ---- Cell

void CellPetSelection::SetData(std::shared_ptr<PetModel> pet) {
    m_PetModel = std::move(pet);
    if (!m_PetModel) return;
    const PetModel& p = *m_PetModel;
    if (m_TextName) m_TextName->SetText(p.m_PetName);
    if (m_ImagePet) m_ImagePet->SetSprite(ResourceHelper::LoadPetSprite(p.m_PetId, p.m_Tier));
    if (m_TfModel) {
        // The cell can be filled again, and without this the new figure would be added beside the
        // old one.
        CanvasHelper::ClearChild(m_TfModel.get());
        if (auto figure = ResourceHelper::LoadPetPrefab(p.m_PetId, 1))
            engine::Instantiate(figure, m_TfModel.get());
    }
    if (m_ImageBgrPet) m_ImageBgrPet->SetSprite(ResourceHelper::LoadPetBackgroundSprite(p.m_PetId, 1));
    if (m_ImagePet) m_ImagePet->SetMaterial(p.m_Activated ? nullptr : ResourceHelper::LoadMaterialGray());
    SetActive(m_GoFrameGolden, p.m_Activated);
    SetActive(m_GoFrameSteel, !p.m_Activated);
    SetActive(m_GoBlackVeil, !p.m_Activated);
}

void CellPetSelection::SetAllowSelected(bool allow) {
    m_AllowSelected = allow;
    SetActive(m_GoNA, !allow);
}

void CellPetSelection::SetSelected(bool selected) { SetActive(m_GoCheck, selected); }

// The tick object's active flag is the only record of the selection. A cell without that object
// therefore reads as not selected.
bool CellPetSelection::IsSelected() const { return m_GoCheck && m_GoCheck->activeSelf(); }

void CellPetSelection::OnClick() {
    if (!m_PetModel) return;
    // This test comes first, so a pet that is both not activated and refused shows the activation
    // message.
    if (!m_PetModel->m_Activated) {
        Toast::ShowToast(kToastNotActivated);
        return;
    }
    if (!m_AllowSelected) {
        Toast::ShowToast(kToastInOtherLineup);
        return;
    }
    if (!m_PetSelectedCb) return;
    // A tap on the ticked cell clears it. With pet 7 ticked, tapping 7 reports -1, while tapping 9
    // reports 9 and OnPetSelected then unticks 7.
    if (IsSelected()) {
        SetSelected(false);
        m_PetSelectedCb(-1);
    } else {
        SetSelected(true);
        m_PetSelectedCb(m_PetModel->m_PetId);
    }
}

// ---- Picker

PopupSelectPet* PopupSelectPet::ShowUp(int selectedPetId,
                                       std::optional<std::vector<int>> lstPetIdNotAllowToSelect) {
    PopupSelectPet* popup = ShowPopup<PopupSelectPet>(kTemplatePath);
    if (popup) popup->SetSelectedPet(selectedPetId, std::move(lstPetIdNotAllowToSelect));
    return popup;
}

void PopupSelectPet::Start() {
    BasePopup::Start();
    // The list's background neither draws nor takes touches.
    if (m_ScrollView)
        if (auto* image = m_ScrollView->sceneObject()->Get<engine::Image>()) image->SetEnabled(false);
}

void PopupSelectPet::SetSelectedPet(int selectedPetId,
                                    std::optional<std::vector<int>> lstPetIdNotAllowToSelect) {
    m_SelectedPetId = selectedPetId;
    m_LstPetIdNotAllowSelect = std::move(lstPetIdNotAllowToSelect);
    // The loop below writes to these records, so they have to be clones; otherwise one player's
    // ownership would end up in the catalogue itself.
    PetList::List pets = PetList::CatalogueClones();
    for (auto& pet : pets) {
        if (auto owned = PlayerInventory::GetInstance().GetPetModel(pet->m_PetId)) {
            pet->m_Activated = true;
            pet->m_Level = owned->m_Level;
            pet->m_Tier = owned->m_Tier;
        }
    }
    // Sorting follows the overlay so that it sees the owned state, level and tier rather than the
    // catalogue values.
    PetList::SortForDisplay(pets);
    LoadListPet(std::move(pets));
}

void PopupSelectPet::LoadListPet(std::vector<std::shared_ptr<PetModel>> list) {
    m_LstPetModel = std::move(list);
    // Cells of an earlier call are removed first, or a second call would append a second set.
    for (auto& cell : m_LstGoCell)
        if (cell) engine::Destroy(cell.get());
    m_LstGoCell.clear();
    if (!m_CellPrefab || !m_TransformContent) return;
    // The callbacks hold a Ref and test it before use; a raw this would dangle if a cell's
    // callback ran after the popup was gone.
    engine::Ref<PopupSelectPet> self(this);
    for (const auto& pet : m_LstPetModel) {
        engine::SceneObject* go = engine::Instantiate(m_CellPrefab, m_TransformContent.get());
        go->SetActive(true);
        if (auto* cell = go->Get<CellPetSelection>()) {
            cell->m_PetSelectedCb = [self](int petId) {
                if (self) self->OnPetSelected(petId);
            };
            cell->SetData(pet);
            // No list and an empty list act alike: neither refuses a pet.
            const bool refused = m_LstPetIdNotAllowSelect &&
                                 std::find(m_LstPetIdNotAllowSelect->begin(), m_LstPetIdNotAllowSelect->end(),
                                           pet->m_PetId) != m_LstPetIdNotAllowSelect->end();
            cell->SetAllowSelected(!refused);
            cell->SetSelected(pet->m_PetId == m_SelectedPetId);
        }
        m_LstGoCell.emplace_back(go);
    }
}

void PopupSelectPet::OnPetSelected(int petId) {
    m_SelectedPetId = petId;
    for (auto& go : m_LstGoCell) {
        if (!go) continue;
        if (auto* cell = go->Get<CellPetSelection>())
            cell->SetSelected(cell->m_PetModel && cell->m_PetModel->m_PetId == petId);
    }
}

void PopupSelectPet::ButtonSelectClick() {
    if (m_PetSelectedCb) {
        // The tier is looked up by id among the listed pets, so pet 7 at tier 3 is reported as (7,
        // 3). An id that isn't listed keeps tier 1.
        int tier = 1;
        for (const auto& pet : m_LstPetModel)
            if (pet->m_PetId == m_SelectedPetId) tier = pet->m_Tier;
        m_PetSelectedCb(m_SelectedPetId, tier);
    }
    // Destruction comes last, so the callback runs while the popup and its list still exist.
    engine::Destroy(sceneObject());
}
