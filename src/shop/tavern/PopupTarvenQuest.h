#pragma once
// A tavern quest opened from the board: its rank, reward and time, one hero slot and one requirement
// badge per requirement. A waiting quest takes heroes by hand (the hero picker) or by auto-fill and
// starts once every badge is ticked and every slot is filled; a started quest shows its heroes.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine
class GameItem;
class HeroModel;
class SlotHeroQuest;
class TarvenQuestInfo;
class TarvenQuestRequirementUI;
class TarvenQuestStar;
class TextCountdown;

class PopupTarvenQuest : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tarven/PopupTarvenQuest";
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    static void RegisterTemplate();
    static PopupTarvenQuest* ShowUp(int timeCountDownInSec, std::shared_ptr<TarvenQuestInfo> questInfo);

    void SetQuestInfo(int timeCountDown, std::shared_ptr<TarvenQuestInfo> questInfo);
    void OnQuestSlotClick(SlotHeroQuest* slot);
    void CheckHeroSatisfiyRequirement();
    void ButtonRemoveHeroClick();
    void ButtonAutoFillClick();
    void ButtonStartQuestClick();
    void ButtonHelpClick();
    void ButtonCloseClick();

    // The player's sorted heroes less those on any quest of the board (none when no board is open) and
    // those in this popup's filled slots, the slot skipped excepted.
    HeroList AvailableHeroes(const SlotHeroQuest* skipped) const;

    engine::Ref<engine::SceneObject> m_TransformBody;
    engine::Ref<engine::SceneObject> m_TransformGroupSlot;
    engine::Ref<engine::SceneObject> m_TransformGroupRequirement;
    engine::Ref<GameItem> m_GameItemUI;
    engine::Ref<engine::SceneObject> m_GoGroupAction;
    engine::Ref<TarvenQuestStar> m_QuestStar;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::Button> m_BtnAuto;
    engine::Ref<engine::Button> m_BtnStart;
    std::shared_ptr<TarvenQuestInfo> m_QuestInfo;
    std::vector<engine::Ref<SlotHeroQuest>> m_LstGoSlotQuest;
    std::vector<engine::Ref<TarvenQuestRequirementUI>> m_LstGoRequirement;

private:
    void FillSlot(SlotHeroQuest* slot, std::shared_ptr<HeroModel> hero);
};
