#pragma once
// The older trial's opponent popup: as the current trial's, with a fixed title, the pet head always
// shown, and a battle that opens the saved brave line-up alone.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BraveTrialStageInfo;
class HeroesLineup;
class PetHeadUI;
class PlayerAvatar;

class PopupBravePlayer : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupBravePlayer";
    static constexpr const char* kNoPetSprite = "Images/Common/icon_gear";

    static PopupBravePlayer* ShowUp(std::shared_ptr<BraveTrialStageInfo> stage, bool showButtonBattle);
    static void RegisterTemplate();

    void SetStageInfo(std::shared_ptr<BraveTrialStageInfo> stage, bool showButtonBattle);
    void ButtonBattleClick();
    void ButtonCloseClick();

    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextGuildname;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<HeroesLineup> m_HeroesLineup;
    engine::Ref<engine::SceneObject> m_TransformRewards;
    engine::Ref<engine::SceneObject> m_TransformImageBgr;
    engine::Ref<engine::SceneObject> m_GoButtonBattle;
    engine::Ref<PetHeadUI> m_GoPetHead;
    engine::Ref<engine::Text> m_TextTitle;
    std::shared_ptr<BraveTrialStageInfo> m_StageInfo;
};
