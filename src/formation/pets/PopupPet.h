/*
 * Declares the popup for one pet and the level panel it hosts beside the buff and ruin panels.
 * PopupPet and PanelPetLevel each keep a shared_ptr to a PetModel, so when both point to the same
 * record, a write through one is seen by the other and by the code that passed it in. Tab switches
 * reach the popup through ITabListener, while both classes take events as an id with raw bytes
 * through their own ProcessKEvent.
 */
#pragma once
// The pet popup of an owned pet: level and evolution (362, 363), passive skills, ruins, and rebirth
// (365). The popup and its tabs change the catalogue record they were given in place.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
// Forward declarations are enough because the members below name these types only through Ref and
// shared_ptr. Code that reaches into them needs the full headers.
class AutoWarningResource;
class HorizontalSlotPoint;
class PanelPetBuff;
class PanelPetRuin;
class PetModel;
class SpineObject;
class TabManager;

class PanelPetLevel : public MonoEventHandler {
public:
    static constexpr int ACTION_UPGRADE_LEVEL = 362;
    static constexpr int ACTION_EVOLVE = 363;

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetPetModel(std::shared_ptr<PetModel> pet);
    void SetTierAndLevel(int tier, int level);
    void ButtonUpLevelClick();
    void ButtonUpTierClick();

    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextTierCaption;
    engine::Ref<engine::Text> m_TextGoldUpgradeCost;
    engine::Ref<engine::Text> m_TextSoulUpgradeCost;
    engine::Ref<HorizontalSlotPoint> m_SlotTier;
    engine::Ref<engine::SceneObject> m_GoBoxMaxLevel;
    engine::Ref<engine::SceneObject> m_GoBoxUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoBtnUpTier;
    engine::Ref<engine::SceneObject> m_GoButtonUpLevel;
    // Null until a pet is assigned. As a shared owner, the panel keeps the record alive for as
    // long as it holds it.
    std::shared_ptr<PetModel> m_PetModel;
    engine::Ref<engine::Text> m_TextActiveSkillDesc;
    engine::Ref<SpineObject> m_SpineEffectUp;
    engine::Ref<AutoWarningResource> m_WarningGoldLevel;
    engine::Ref<AutoWarningResource> m_WarningMonsterSoul;

private:
    engine::Routine LoadEffect();
};

class PopupPet : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupPet";
    // The tab button ids count from 1, so they can't serve directly as zero-based indexes.
    static constexpr int TAB_BUTTON_LEVEL = 1;
    static constexpr int TAB_BUTTON_BUFF = 2;
    static constexpr int TAB_BUTTON_RUIN = 3;
    static constexpr int ACTION_REBIRTH = 365;

    static PopupPet* ShowUp(std::shared_ptr<PetModel> petModel);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void SetPetModel(std::shared_ptr<PetModel> petModel);
    // The pet's figure and background; they depend on the pet only.
    void LoadPetSpine(int petId, int petTier);
    void ButtonRebirthClick();
    void ButtonCloseClick();

    engine::Ref<PanelPetLevel> m_PanelLevel;
    engine::Ref<PanelPetBuff> m_PanelBuff;
    engine::Ref<PanelPetRuin> m_PanelRuin;
    engine::Ref<engine::SceneObject> m_GoBoxSpine;
    engine::Ref<engine::SceneObject> m_GoBoxInfo;
    engine::Ref<engine::SceneObject> m_GoPointHideBoxSpine;
    engine::Ref<engine::SceneObject> m_GoPointHideBoxInfo;
    engine::Ref<engine::SceneObject> m_TfModel;
    engine::Ref<engine::Image> m_ImageBgrPet;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::Text> m_TextPetName;
    engine::Ref<SpineObject> m_SpinePetUpTier;
    std::shared_ptr<PetModel> m_PetModel;
    // Empty unless someone assigns it. Calling an empty std::function throws, so test it before
    // the call.
    std::function<void(int)> m_PopupCloseCb;
};
