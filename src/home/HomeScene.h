#pragma once
// The town home ("HomeScene"): the town scroller with its building buttons, the player's avatar and a
// few header buttons. It keeps the town's scroll position across visits, refreshes the red dots on
// resume, answers the guild status (427) and the avatar and frame changes, and locks what a running
// tutorial of this scene does not use.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class BonusOnlineController;
class PanelHomeBottom;
class PanelHomeLeft;
class PanelHomeMenu;
class PanelHomeTopRight;
class ParallaxLayerMng;
class SpineDecorObject;
class PlayerAvatar;

class HomeScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "HomeScene";
    static constexpr const char* kLayoutPath = "Prefabs/Home/HomeScene";
    static constexpr float kNeverScrolled = -9999.f;
    static constexpr float kPositionSavePeriod = 0.5f;
    // The tutorial that leaves the town usable.
    static constexpr int kTutorialFreeTown = 36;

    static engine::Vec2 LastPositionMainLayer;
    static engine::Ref<HomeScene> Instance;

    static void RegisterScene();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadCurrentTutorial();
    void SetUpUIForTutorial(int tutId);
    void TurnOffAllUI();
    // The town's follow-up of a finished tutorial text.
    void TutorialTextCompleted(int tutId);
    void VipClick() {}
    void ButtonAddGemClick();
    void ButtonAddGoldClick();
    void AvatarClick();
    void ButtonCheckInClick();

    engine::Ref<ParallaxLayerMng> m_ParalaxLayerMng;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Button> m_GoButtonCheckIn;
    engine::Ref<engine::Button> m_GoButtonVip;
    engine::Ref<engine::Button> m_GoButtonPurchaseGem;
    engine::Ref<engine::Button> m_GoButtonBuyGold;
    std::vector<engine::Ref<engine::Button>> m_LstHomeBuldingButton;
    engine::Ref<engine::SceneObject> m_VIP;
    engine::Ref<engine::Text> m_TextVIP;
    engine::Ref<PanelHomeMenu> m_PanelHomeMenu;
    engine::Ref<PanelHomeBottom> m_PanelHomeBottom;
    engine::Ref<PanelHomeLeft> m_PanelHomeLeft;
    engine::Ref<PanelHomeTopRight> m_PanelHomeTopRight;
    std::vector<engine::Ref<SpineDecorObject>> m_LstDecorAnim;
    engine::Ref<engine::SceneObject> m_GoNotifyFusing;
    engine::Ref<BonusOnlineController> bonusOnline;
    bool m_OnTutorial = false;

private:
    engine::Routine PlayDecorations();
    void ShowFusionDot();
    void AfterRename(const std::string& newName);
};
