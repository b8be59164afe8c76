/*
 * Declares a card that draws one pet and a scene that spreads the pet list over several such
 * cards. The scene holds the list and the page state, while a card shares just the model it shows.
 * Cards are reused from page to page, so whatever a card displays has to be set again in SetData.
 */
#pragma once
// The pet scene "MonsterScene": every released pet, three cards a page; a card activates its pet
// (361), previews it, or opens the pet popup of an owned one.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class DotIndicator;
class PetModel;

class CellPet : public engine::Behaviour {
public:
    void SetData(std::shared_ptr<PetModel> petModel);
    void ButtonActivateClick();
    void ButtonDetailClick();
    void ButtonPreviewClick();
    void MonsterClick();

    engine::Ref<engine::SceneObject> m_GoButtonActivate;
    engine::Ref<engine::SceneObject> m_GoButtonDetail;
    // Parent of the pet's figure; SetData removes all its children before adding a new one.
    engine::Ref<engine::SceneObject> m_TfModel;
    engine::Ref<engine::Text> m_TextCostActivate;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_PetPower;
    engine::Ref<engine::Image> m_ImageBgrPet;
    engine::Ref<engine::Image> m_ImageFrame;
    std::shared_ptr<PetModel> m_PetModel;
    int PetID = -1;
    int m_CurrentTier = 1;
};

class MonsterScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "MonsterScene";
    // LoadPage multiplies by this to find a page's first pet, so m_LstGoBoxMonster should not hold
    // more cards than this.
    static constexpr int MONSTER_PER_PAGE = 3;
    static constexpr int ACTION_PET_LIST = 360;
    static constexpr int ACTION_PET_ACTIVATE = 361;

    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadListPet(std::vector<std::shared_ptr<PetModel>> list);
    // Pages count from 0, and a negative page is not allowed because the index is computed
    // unsigned.
    void LoadPage(int page);
    void UpdateArrows();
    void ButtonNextClick();
    void ButtonPrevClick();
    void ButtonHelpClick();
    void ButtonBackClick();

    engine::Ref<DotIndicator> m_DotIndicator;
    engine::Ref<engine::SceneObject> m_GoButtonPrev;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::SceneObject> m_GoBoxPet;
    engine::Ref<engine::SceneObject> m_GoPointHideBoxPet;
    // Where the box rests when shown, read once in Start.
    engine::Vec2 m_PointShowBoxPet;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoBoxMonster;
    std::vector<std::shared_ptr<PetModel>> m_LstPetModel;
    // Stays 1 until the first list arrives and becomes 0 for an empty list.
    int m_TotalPage = 1;
    int m_CurrentPageIdx = 0;

private:
    void HideCards();
};
