#pragma once
// The trial opponent's popup: who they are, their team with its health, the stage reward, and for the
// current stage the battle button that opens the line-up with the trial heroes.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BraveTrialStageInfoNew;
class HeroModel;
class HeroesLineup;
class PetHeadUI;
class PlayerAvatar;

class PopupBravePlayerNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupBravePlayerNew";
    static constexpr int kTeamSize = 6;

    static PopupBravePlayerNew* ShowUp(std::shared_ptr<BraveTrialStageInfoNew> stage, bool showButtonBattle);
    static void RegisterTemplate();

    void SetStageInfo(std::shared_ptr<BraveTrialStageInfoNew> stage, bool showButtonBattle);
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
    std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> lstMonter;
    int m_MonsterPower = 0;
    std::shared_ptr<BraveTrialStageInfoNew> m_StageInfo;
};
