/*
 * Declares the picker popup and the cell it repeats for each pet. The popup holds the list, the
 * chosen id and the refused ids, while a cell holds one pet and its own permission flag. Both have
 * a callback named m_PetSelectedCb: the cell's passes a tap up at once, and the popup's fires only
 * on confirmation.
 */
#pragma once
// The pet picker of a team: every released pet, the owned ones usable unless another team has them;
// confirming reports (pet id, tier), or (-1, 1) when nothing is chosen.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class ScrollView;
class SceneObject;
class Template;
class Text;
}  // namespace engine
class PetModel;

class CellPetSelection : public engine::Behaviour {
public:
    static constexpr const char* kToastNotActivated = "This nyanraku was not activated";
    static constexpr const char* kToastInOtherLineup = "This nyanraku is in other lineup";

    void SetData(std::shared_ptr<PetModel> pet);
    void SetAllowSelected(bool allow);
    void SetSelected(bool selected);
    bool IsSelected() const;
    void OnClick();

    engine::Ref<engine::Image> m_ImagePet;
    engine::Ref<engine::Text> m_TextName;
    std::shared_ptr<PetModel> m_PetModel;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::SceneObject> m_GoBlackVeil;
    engine::Ref<engine::SceneObject> m_GoNA;
    engine::Ref<engine::Image> m_ImageBgrPet;
    engine::Ref<engine::SceneObject> m_TfModel;
    engine::Ref<engine::SceneObject> m_GoFrameGolden;
    engine::Ref<engine::SceneObject> m_GoFrameSteel;
    // Receives the pet's id when the cell becomes ticked and -1 when it is unticked. While it is
    // empty, a tap changes nothing.
    std::function<void(int)> m_PetSelectedCb;
    bool m_AllowSelected = true;
};

class PopupSelectPet : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupSelectPet";

    // The list is already loaded when this returns. The result can be null, so test it before
    // setting m_PetSelectedCb on it.
    static PopupSelectPet* ShowUp(int selectedPetId,
                                  std::optional<std::vector<int>> lstPetIdNotAllowToSelect);

    void Start() override;
    void SetSelectedPet(int selectedPetId, std::optional<std::vector<int>> lstPetIdNotAllowToSelect);
    void LoadListPet(std::vector<std::shared_ptr<PetModel>> list);
    void OnPetSelected(int petId);
    void ButtonSelectClick();
    void ButtonCloseClick() { ClosePopup(); }

    static constexpr const char* kCellTemplatePath = "Prefabs/Misc/CellPetSelection";

    // The cell template.
    std::shared_ptr<const engine::Template> m_CellPrefab;
    engine::Ref<engine::ScrollView> m_ScrollView;
    engine::Ref<engine::SceneObject> m_TransformContent;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoCell;
    int m_SelectedPetId = -1;
    std::optional<std::vector<int>> m_LstPetIdNotAllowSelect;
    std::function<void(int, int)> m_PetSelectedCb;
    // Each cell shares its record with this list, so a change to a pet here is also seen by its
    // cell, though the visuals change only on SetData.
    std::vector<std::shared_ptr<PetModel>> m_LstPetModel;
};
