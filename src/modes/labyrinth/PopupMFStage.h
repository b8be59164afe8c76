#pragma once
// An enemy slot's team; its battle group opens the line-up popup, whose confirm sends 611.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFSlotData.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroesFormation;
class HeroModel;
class MFHeroHead;
class PetHeadUI;

class PopupMFStage : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFStage";
    static constexpr int kHeadPlaces = 6;

    static void RegisterTemplate();
    // Under the canvas of the scene; the battle group shows only when showAction. The caller sets m_CloseCb.
    static PopupMFStage* ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);

    void Awake() override;
    void SetStageInfo(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);
    void ButtonBattleClick();
    void ButtonCloseClick();
    // Saves the line-up and sends 611 for the slot.
    void OnLineUpConfirmed(const HeroesFormation& formation);

    std::vector<engine::Ref<MFHeroHead>> m_ListHeroHead;
    engine::Ref<PetHeadUI> m_PetHeadUI;
    engine::Ref<engine::SceneObject> m_TransformRewards;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::SceneObject> m_GroupAction;
    engine::Ref<engine::SceneObject> m_GoHeads;
    std::function<void()> m_CloseCb;
    std::vector<std::shared_ptr<HeroModel>> lstMonter;
    std::shared_ptr<MFSlotData> _mfSlotData;
    int64_t m_MonsterPower = 0;
};
